// The main window with the real model and secondary windows behind it, driven through pointer,
// key and button events and checked by its texts and by the pixels of its picture.
#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QClipboard>
#include <QExposeEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <cmath>
#include <map>
#include <memory>

#include "mainwindow/mainwindow.h"
#include "messagecatcher.h"
#include "model/linecommands.h"
#include "model/pointentry.h"
#include "picture/figurepixels.h"
#include "pointerevents.h"
#include "tests/ui/windowtesting.h"
#include "toolkit/fonts.h"
#include "toolkit/messagebox.h"
#include "toolkit/spinbutton.h"
#include "toolkit/units.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using tarvelo::test::ClickPointer;
using tarvelo::test::CmToWindow;
using tarvelo::test::MessageCatcher;
using tarvelo::test::MovePointer;
using namespace tarvelo::test;

// Moves and presses on the main window's own surface, at positions in centimetres.
void Move(QWidget& form, double xCm, double yCm) {
  tarvelo::test::MoveOnSurface(form, CmToWindow(xCm, yCm));
}

void Press(QWidget& form, double xCm, double yCm, Qt::MouseButton button = Qt::LeftButton) {
  tarvelo::test::PressOnSurface(form, CmToWindow(xCm, yCm), button);
}

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// The device pixel a position in centimetres falls on.
QPoint Pixel(const QImage& picture, double xCm, double yCm) {
  const double ratio = picture.devicePixelRatio();
  return {static_cast<int>(std::lround(units::CmToPixels(xCm) * ratio)),
          static_cast<int>(std::lround(units::CmToPixels(yCm) * ratio))};
}

QRect Around(QPoint centre, int reach) {
  return {centre.x() - reach, centre.y() - reach, 2 * reach + 1, 2 * reach + 1};
}

// A marker is a circle 0.125 cm across: about 5 pixels at 96 dots per inch, plus its pen.
constexpr int kMarkerReach = 4;

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void layout_data();
  void layout();
  void windowFrame();
  void focusOrderFollowsTheTabIndex();
  void firstShowingShowsOnlyTheAxes();

  void readout_data();
  void readout();
  void readoutFollowsTheSecondPointThenStops();
  void readoutFailureStopsTheMoveAndTheProgramGoesOn_data();
  void readoutFailureStopsTheMoveAndTheProgramGoesOn();

  void press_data();
  void press();
  void secondAndThirdPress();
  void pressOnAControlPlacesNoPoint_data();
  void pressOnAControlPlacesNoPoint();
  void rightPressThroughTheWindowPlacesAPointAndOpensNoMenu();
  void plottingAreaTooltipNamesTheKeys();

  void spinArrows_data();
  void spinArrows();
  void spinKeys();

  void tabWalkPlacesBothPointsFromTheBoxes();
  void leavingABoxAfterResetStopsAtTheEmptyText();
  void focusInAnotherWindowLeavesNoBox();
  void lockedBoxesCanBeCopiedNotTyped();

  void gridDrawnAndErasedLeavesTheAxesWhole();
  void spaceBarTicksShowGridAtStart();
  void reset_data();
  void reset();
  void resetAfterLeavingX1LeavesTheSecondMarker();
  void resetErasesOnlyTheLastLine();

  void segmentsAreCutToThePicture_data();
  void segmentsAreCutToThePicture();
  void levelAndUprightSegmentsPaintAsThePen_data();
  void levelAndUprightSegmentsPaintAsThePen();
  void windowSystemRepaintRebuildsThePicture_data();
  void windowSystemRepaintRebuildsThePicture();
  void grabShowsLeftovers();
  void windowShowsThePictureAfterEachCommand();
  void commandAsksForOneRepaint_data();
  void commandAsksForOneRepaint();
  void repaintDuringFailedDrawSkipsTheUnreadLine();
  void messageShowsTheBoxesAsTheCompletedStepsLeftThem();
  void drawCommandsRouteToTheModel();

 private:
  QImage Picture() const;
  QWidget& Control(const char* name) const;
  QPointF CentreOf(const char* name) const;
  void Click(const char* name);
  void ClickArrow(const char* spin, bool up);
  void TickShowGrid();
  bool ChooseAccuracy(int digits);
  void SetScale(int unitsDownClicks, int cmDownClicks);
  bool Activate(QWidget& window);
  // Hidden and shown again; true once the window system's expose has rebuilt the picture.
  bool ShowAgain();
  bool KeyIn(int point, const char* x, const char* y);
  QRgb Fore() const { return form->palette().color(QPalette::WindowText).rgb(); }
  const PlotState& State() const { return programState.Plot; }
  QString BoxText(const char* name) const;
  QRect Changes(const QImage& before, const QImage& after) const;

  ProgramState programState;
  std::unique_ptr<MainWindow> form;
  QImage initialPicture;
};

void TestMainWindow::init() {
  programState = ProgramState{};
  form = std::make_unique<MainWindow>(programState);
  form->show();
  QVERIFY(Activate(*form));
  initialPicture = Picture();
}

void TestMainWindow::cleanup() {
  form.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QImage TestMainWindow::Picture() const {
  return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel of the window's own surface that differs (the
// controls, which grab() paints too, left out); empty when the pictures agree.
QRect TestMainWindow::Changes(const QImage& before, const QImage& after) const {
  QRegion controls;
  for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The secondary windows belong to the main window but are windows of their own.
    if (control->isWindow()) continue;
    controls |= control->geometry();
  }
  QRect changed;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y) && !controls.contains(QPoint(x, y))) {
        changed |= QRect(x, y, 1, 1);
      }
    }
  }
  return changed;
}

QWidget& TestMainWindow::Control(const char* name) const {
  auto* control = form->findChild<QWidget*>(QString::fromLatin1(name));
  QTEST_ASSERT(control != nullptr);
  return *control;
}

QPointF TestMainWindow::CentreOf(const char* name) const {
  return QRectF(Control(name).geometry()).center();
}

QString TestMainWindow::BoxText(const char* name) const {
  return qobject_cast<QLineEdit*>(&Control(name))->text();
}

// A pointer click where the control lies, found by the window as the window system would.
void TestMainWindow::Click(const char* name) {
  ClickPointer(*form, CentreOf(name));
}

void TestMainWindow::ClickArrow(const char* spin, bool up) {
  const QRect place = Control(spin).geometry();
  const double y = place.top() + place.height() * (up ? 0.25 : 0.75);
  ClickPointer(*form, QPointF(place.center().x(), y));
}

void TestMainWindow::TickShowGrid() {
  // A check box takes clicks on its box and caption only.
  const QRect place = Control(form1::kShowGrid).geometry();
  ClickPointer(*form, QPointF(place.left() + place.height() / 2.0, place.center().y()));
}

bool TestMainWindow::ShowAgain() {
  QSignalSpy rebuilt(form.get(), &MainWindow::PictureRebuilt);
  form->hide();
  form->show();
  return !rebuilt.isEmpty() || rebuilt.wait(2000);
}

bool TestMainWindow::Activate(QWidget& window) {
  window.activateWindow();
  // An owned tool window counts as active while its owner is; wait for the window itself.
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// Through the accuracy window, as the user chooses: "Accuracy", the option, "OK".
bool TestMainWindow::ChooseAccuracy(int digits) {
  if (!test::ChooseAccuracy(*form, digits)) {
    return false;
  }
  auto* held = Find<QLineEdit>(*FindWindow("Form2"), form2::kDigits);
  return held->text() == QString::number(digits) && Activate(*form);
}

// Through the key-in window: "Key in X,Y values", the two texts, "Set X1,Y1" or "Set X2,Y2".
bool TestMainWindow::KeyIn(int point, const char* x, const char* y) {
  return test::KeyIn(*form, point, QString::fromLatin1(x), QString::fromLatin1(y)) &&
         Activate(*form);
}

void TestMainWindow::SetScale(int unitsDownClicks, int cmDownClicks) {
  for (int click = 0; click < unitsDownClicks; ++click) {
    ClickArrow(form1::kScaleUnitsSpin, false);
  }
  for (int click = 0; click < cmDownClicks; ++click) {
    ClickArrow(form1::kScaleCmSpin, false);
  }
}

void TestMainWindow::layout_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("pixels");  // twips / 15
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("panelFont");  // "MS Sans Serif" 12 pt, else the window's font
  QTest::addColumn<bool>("white");
  QTest::addColumn<QString>("accessibleName");

  QTest::newRow("Show Grid") << u"Check1"_s << QRect(392, 0, 153, 20) << u"Show Grid"_s << true
                             << true << u""_s;
  QTest::newRow("Scale caption, the ratio's phrase")
      << u"Label3"_s << QRect(392, 64, 49, 25) << u"Scale"_s << true << true << u"Scale 1 : 1"_s;
  QTest::newRow("ScaleUnits spin")
      << u"SpinButton2"_s << QRect(456, 64, 17, 25) << u""_s << false << false
      << u"Scale units: down arrow increases, up arrow decreases"_s;
  QTest::newRow("ScaleCm spin") << u"SpinButton1"_s << QRect(512, 64, 17, 25) << u""_s << false
                                << false
                                << u"Scale centimetres: down arrow increases, up arrow decreases"_s;
  QTest::newRow("X1 caption") << u"Label9"_s << QRect(400, 136, 49, 25) << u"X1"_s << true << true
                              << u""_s;
  QTest::newRow("X1 box") << u"Text1"_s << QRect(456, 136, 89, 25) << u"0"_s << false << true
                          << u"X1"_s;
  QTest::newRow("Y2 caption") << u"Label12"_s << QRect(400, 232, 49, 25) << u"Y2"_s << true << true
                              << u""_s;
  QTest::newRow("Y2 box") << u"Text4"_s << QRect(456, 232, 89, 25) << u"0"_s << false << true
                          << u"Y2"_s;
  QTest::newRow("Draw") << u"Command2"_s << QRect(392, 272, 81, 33) << u"Draw"_s << false << true
                        << u""_s;
  QTest::newRow("Key in") << u"Command6"_s << QRect(472, 272, 81, 33) << u"Key in X,Y values"_s
                          << false << false << u""_s;
  QTest::newRow("Reset") << u"Command3"_s << QRect(392, 304, 81, 33) << u"Reset"_s << false << true
                         << u""_s;
  QTest::newRow("Find Gradient") << u"Command5"_s << QRect(392, 336, 81, 33) << u"Find Gradient"_s
                                 << false << false << u""_s;
  QTest::newRow("Find Equation") << u"Command1"_s << QRect(472, 336, 81, 33) << u"Find Equation"_s
                                 << false << true << u""_s;
}

void TestMainWindow::layout() {
  QFETCH(QString, name);
  QFETCH(QRect, pixels);
  QFETCH(QString, text);
  QFETCH(bool, panelFont);
  QFETCH(bool, white);
  QFETCH(QString, accessibleName);

  QWidget& control = Control(qPrintable(name));
  QCOMPARE(control.geometry(), pixels);
  QVERIFY(control.testAttribute(Qt::WA_NoMousePropagation));
  if (auto* label = qobject_cast<QLabel*>(&control)) {
    QCOMPARE(label->text(), text);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    QCOMPARE(button->text(), text);
    if (auto* push = qobject_cast<QPushButton*>(button)) {
      QVERIFY(!push->isDefault() && !push->autoDefault());
    }
  } else if (auto* box = qobject_cast<QLineEdit*>(&control)) {
    QCOMPARE(box->text(), text);
    QVERIFY(box->isReadOnly());
  }
  if (panelFont) {
    QCOMPARE(control.font().family(), NamedFont(QStringLiteral("MS Sans Serif"), 12).family());
    QCOMPARE(control.font().pointSizeF(), 12.0);
    QVERIFY(!control.font().bold() && !control.font().italic());
    const QString shown = QFontInfo(control.font()).family();
    QVERIFY2(shown == u"Liberation Sans" || shown == u"DejaVu Sans", qPrintable(shown));
  } else {
    QCOMPARE(control.font(), form->font());
  }
  QCOMPARE(control.palette().color(control.backgroundRole()) == QColor(Qt::white), white);
  QCOMPARE(control.accessibleName(), accessibleName);
}

void TestMainWindow::windowFrame() {
  QCOMPARE(form->objectName(), QStringLiteral("Form1"));
  QCOMPARE(form->windowTitle(), QStringLiteral("Tarvelo"));
  QCOMPARE(form->size(), QSize(569, 381));
  QCOMPARE(form->minimumSize(), form->maximumSize());
  const Qt::WindowFlags flags = form->windowFlags();
  // The program's one task-bar entry, so that the window can be found again once covered.
  QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
  QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::white));
  QVERIFY(form->autoFillBackground());
  QVERIFY(form->hasMouseTracking());
  QCOMPARE(form->findChild<QObject*>(QLatin1String(form1::kXAxis))->metaObject()->className(),
           "tarvelo::AxisLine");
  QVERIFY(form->findChild<QObject*>(QLatin1String(form1::kYAxis)) != nullptr);

  QSignalSpy closed(form.get(), &MainWindow::Closed);
  QVERIFY(form->close());
  QCOMPARE(closed.count(), 1);
}

void TestMainWindow::focusOrderFollowsTheTabIndex() {
  using namespace form1;
  const QStringList order{kScaleCmSpin,  kScaleUnitsSpin, kX1,      kY1,           kX2,
                          kY2,           kDraw,           kReset,   kFindEquation, kAccuracy,
                          kFindGradient, kKeyIn,          kShowGrid};
  QCOMPARE(QApplication::focusWidget(), &Control(form1::kShowGrid));
  QStringList visited;
  for (int step = 0; step < order.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, order);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(form1::kKeyIn));
}

void TestMainWindow::firstShowingShowsOnlyTheAxes() {
  const QImage picture = initialPicture;
  const QRgb white = qRgb(255, 255, 255);
  const int axis = Pixel(picture, 5, 5).y();
  const int far = Pixel(picture, 10, 10).x();
  // Three pixels wide, centred on 5 cm, edge to edge of the plotting area.
  for (int along = 0; along < far; ++along) {
    for (int across = axis - 1; across <= axis + 1; ++across) {
      QCOMPARE(picture.pixel(along, across), Fore());
      QCOMPARE(picture.pixel(across, along), Fore());
    }
    if (along < axis - 4 || along > axis + 4) {
      QCOMPARE(picture.pixel(along, axis - 2), white);
      QCOMPARE(picture.pixel(along, axis + 2), white);
    }
  }
  QCOMPARE(picture.pixel(Pixel(picture, 2.5, 2.5)), white);
  QCOMPARE(picture.pixel(Pixel(picture, 0, 0)), white);
  QCOMPARE(State().PointCount, "0");
}

void TestMainWindow::readout_data() {
  QTest::addColumn<int>("digits");
  QTest::addColumn<int>("unitsDowns");
  QTest::addColumn<int>("cmDowns");
  QTest::addColumn<QPointF>("at");  // cm
  QTest::addColumn<QString>("x1");
  QTest::addColumn<QString>("y1");

  QTest::newRow("rounded to two decimals")
      << 2 << 0 << 0 << QPointF(3.4567, 7.891) << u"-1.54"_s << u"-2.89"_s;
  QTest::newRow("ties go to the even hundredth")
      << 2 << 0 << 0 << QPointF(4.875, 7.125) << u"-0.12"_s << u"-2.12"_s;
  QTest::newRow("just inside the right edge")
      << 2 << 0 << 0 << QPointF(9.999, 5) << u"5"_s << u"0"_s;
  QTest::newRow("the right edge itself reads nothing")
      << 2 << 0 << 0 << QPointF(10, 3) << u"0"_s << u"0"_s;
  QTest::newRow("one graph unit to three centimetres")
      << 2 << 0 << 2 << QPointF(3.4567, 7.891) << u"-0.51"_s << u"-0.96"_s;
  QTest::newRow("no decimals") << 0 << 0 << 0 << QPointF(3.4567, 7.891) << u"-2"_s << u"-3"_s;
  QTest::newRow("ten to one at the 16-bit limit")
      << 3 << 9 << 0 << QPointF(1.7232, 5) << u"-32.768"_s << u"0"_s;
}

void TestMainWindow::readout() {
  QFETCH(int, digits);
  QFETCH(int, unitsDowns);
  QFETCH(int, cmDowns);
  QFETCH(QPointF, at);
  QFETCH(QString, x1);
  QFETCH(QString, y1);

  if (digits != 2) {
    QVERIFY(ChooseAccuracy(digits));
  }
  SetScale(unitsDowns, cmDowns);
  const QImage before = Picture();

  Move(*form, at.x(), at.y());

  QCOMPARE(BoxText(form1::kX1), x1);
  QCOMPARE(BoxText(form1::kY1), y1);
  QCOMPARE(Text(State().X1), x1);
  QCOMPARE(BoxText(form1::kX2), QStringLiteral("0"));
  QCOMPARE(State().PointCount, "0");
  QCOMPARE(Changes(before, Picture()), QRect());
}

void TestMainWindow::readoutFollowsTheSecondPointThenStops() {
  Press(*form, 3.4567, 7.891);
  Move(*form, 6, 4);
  QCOMPARE(BoxText(form1::kX1), QStringLiteral("-1.54"));
  QCOMPARE(BoxText(form1::kX2), QStringLiteral("1"));
  QCOMPARE(BoxText(form1::kY2), QStringLiteral("1"));

  Press(*form, 6, 4);
  Move(*form, 2, 2);
  QCOMPARE(BoxText(form1::kX1), QStringLiteral("-1.54"));
  QCOMPARE(BoxText(form1::kX2), QStringLiteral("1"));
  QCOMPARE(BoxText(form1::kY2), QStringLiteral("1"));
}

void TestMainWindow::readoutFailureStopsTheMoveAndTheProgramGoesOn_data() {
  QTest::addColumn<QPointF>("failing");
  QTest::addColumn<QString>("x1");  // after the failing move
  QTest::addColumn<QString>("y1");

  // Graph x -32.8 x 1000 is beyond -32768.5: X1 is not written.
  QTest::newRow("x fails first") << QPointF(1.72, 5) << u"-32.768"_s << u"0"_s;
  // Graph y 33 fails after X1 has been written.
  QTest::newRow("y fails after x") << QPointF(5.5, 1.7) << u"5"_s << u"0"_s;
}

void TestMainWindow::readoutFailureStopsTheMoveAndTheProgramGoesOn() {
  QFETCH(QPointF, failing);
  QFETCH(QString, x1);
  QFETCH(QString, y1);

  QVERIFY(ChooseAccuracy(3));
  SetScale(9, 0);
  QCOMPARE(qobject_cast<QLabel*>(&Control(form1::kScaleUnits))->text(), QStringLiteral("10"));
  Move(*form, 1.7232, 5);
  QCOMPARE(BoxText(form1::kX1), QStringLiteral("-32.768"));

  Move(*form, failing.x(), failing.y());
  QCOMPARE(BoxText(form1::kX1), x1);
  QCOMPARE(BoxText(form1::kY1), y1);
  QCOMPARE(Text(State().X1), x1);

  // Still working: the next move reads out, the next press places a point.
  Move(*form, 5.1, 4.9);
  QCOMPARE(BoxText(form1::kX1), QStringLiteral("1"));
  QCOMPARE(BoxText(form1::kY1), QStringLiteral("1"));
  Press(*form, 1.72, 5);
  QCOMPARE(State().PointCount, "1");
  QCOMPARE(State().P1AreaX, "1.72");
  QCOMPARE(BoxText(form1::kX1), QStringLiteral("-32.8"));
}

void TestMainWindow::press_data() {
  QTest::addColumn<int>("digits");
  QTest::addColumn<int>("cmDowns");
  QTest::addColumn<QPointF>("at");
  QTest::addColumn<QString>("areaX");
  QTest::addColumn<QString>("areaY");
  QTest::addColumn<QString>("x1");
  QTest::addColumn<QString>("y1");

  QTest::newRow("one to one") << 2 << 0 << QPointF(3.4567, 7.891) << u"3.46"_s << u"7.89"_s
                              << u"-1.54"_s << u"-2.89"_s;
  QTest::newRow("one to three shows the whole quotient")
      << 2 << 2 << QPointF(3.4567, 7.891) << u"3.46"_s << u"7.89"_s << u"-0.513333333333333"_s
      << u"-0.963333333333333"_s;
  QTest::newRow("no decimals puts the marker on whole centimetres")
      << 0 << 0 << QPointF(3.4567, 7.891) << u"3"_s << u"8"_s << u"-2"_s << u"-3"_s;
  QTest::newRow("the subtraction's residue shows near the axes")
      << 2 << 0 << QPointF(5.01, 4.9) << u"5.01"_s << u"4.9"_s << u"0.00999999999999979"_s
      << u"0.0999999999999996"_s;
  QTest::newRow("ties go to the even whole product")
      << 2 << 0 << QPointF(4.875, 7.125) << u"4.88"_s << u"7.12"_s << u"-0.12"_s << u"-2.12"_s;
  QTest::newRow("bare part of the command panel")
      << 2 << 0 << QPointF(12.3, 3) << u"12.3"_s << u"3"_s << u"7.3"_s << u"2"_s;
}

void TestMainWindow::press() {
  QFETCH(int, digits);
  QFETCH(int, cmDowns);
  QFETCH(QPointF, at);
  QFETCH(QString, areaX);
  QFETCH(QString, areaY);
  QFETCH(QString, x1);
  QFETCH(QString, y1);

  if (digits != 2) {
    QVERIFY(ChooseAccuracy(digits));
  }
  SetScale(0, cmDowns);
  QWidget* focused = QApplication::focusWidget();
  const QImage before = Picture();

  Press(*form, at.x(), at.y());

  QCOMPARE(State().PointCount, "1");
  QCOMPARE(Text(State().P1AreaX), areaX);
  QCOMPARE(Text(State().P1AreaY), areaY);
  QCOMPARE(BoxText(form1::kX1), x1);
  QCOMPARE(BoxText(form1::kY1), y1);
  // A long number shows its leading digits.
  QCOMPARE(qobject_cast<QLineEdit*>(&Control(form1::kX1))->cursorPosition(), 0);
  // A press on the window's surface takes no focus.
  QCOMPARE(QApplication::focusWidget(), focused);
  // One small circle, around the stored position rather than the pointer.
  const QImage after = Picture();
  const QPoint centre = Pixel(after, areaX.toDouble(), areaY.toDouble());
  const QRect changed = Changes(before, after);
  QVERIFY(!changed.isEmpty());
  QVERIFY2(Around(centre, kMarkerReach).contains(changed),
           qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                          .arg(changed.x())
                          .arg(changed.y())
                          .arg(changed.width())
                          .arg(changed.height())));
}

void TestMainWindow::secondAndThirdPress() {
  Press(*form, 3, 7);
  const QImage one = Picture();
  Press(*form, 7, 3, Qt::RightButton);
  QCOMPARE(State().PointCount, "2");
  QCOMPARE(State().P2AreaX, "7");
  QCOMPARE(State().P2AreaY, "3");
  QCOMPARE(BoxText(form1::kX2), QStringLiteral("2"));
  QCOMPARE(BoxText(form1::kY2), QStringLiteral("2"));
  const QImage two = Picture();
  const QRect second = Changes(one, two);
  QVERIFY(!second.isEmpty());
  QVERIFY(Around(Pixel(two, 7, 3), kMarkerReach).contains(second));

  const PlotState kept = State();
  Press(*form, 8, 8, Qt::MiddleButton);
  QCOMPARE(State().PointCount, kept.PointCount);
  QCOMPARE(State().P1AreaX, kept.P1AreaX);
  QCOMPARE(State().P2AreaX, kept.P2AreaX);
  QCOMPARE(State().X2, kept.X2);
  QCOMPARE(Changes(two, Picture()), QRect());
}

void TestMainWindow::rightPressThroughTheWindowPlacesAPointAndOpensNoMenu() {
  // As the window system delivers it: the press, then the window's ask for a context menu.
  ClickPointer(*form, CmToWindow(3, 7), Qt::RightButton);
  // Whole pixels through the window: 3 cm is 113 pixels, 2.99 cm.
  QCOMPARE(State().PointCount, "1");
  QCOMPARE(State().P1AreaX, "2.99");
  QCOMPARE(BoxText(form1::kX1), QStringLiteral("-2.01"));
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
  ClickPointer(*form, CmToWindow(7, 3), Qt::RightButton);
  QCOMPARE(State().PointCount, "2");
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
  QVERIFY(!Control(form1::kX1).findChild<QMenu*>());
}

void TestMainWindow::plottingAreaTooltipNamesTheKeys() {
  // Shown when the pointer rests, as the desktop's tooltips are; near the panel too.
  MovePointer(*form, CmToWindow(9.5, 3));
  QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
  const QString tip = QToolTip::text();
  for (const char* key :
       {"Ctrl+Shift+C", "Ctrl+S", "Ctrl+P", "Shift+F10", "Menu", "Alt+H", "Alt+T", "Alt+D"}) {
    QVERIFY2(tip.contains(QLatin1String(key)), qPrintable(tip));
  }
  // Over the plotting area, never over the readout beside it, which goes on under the pointer.
  QWidget* label = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->inherits("QTipLabel") && window->isVisible()) label = window;
  }
  QVERIFY(label != nullptr);
  const int side = static_cast<int>(std::lround(units::CmToPixels(10)));
  QVERIFY2(label->geometry().right() < form->mapToGlobal(QPoint(side, 0)).x(),
           qPrintable(QStringLiteral("%1 %2").arg(label->geometry().right()).arg(side)));
  QVERIFY(label->geometry().left() >= form->mapToGlobal(QPoint(0, 0)).x());
  QCOMPARE(BoxText(form1::kX1), QStringLiteral("4.5"));
  // A press hides it and places the point.
  ClickPointer(*form, CmToWindow(9.5, 3));
  QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
  QCOMPARE(State().PointCount, "1");

  // Not over the bare command panel.
  const QPoint panel = CmToWindow(12.3, 9).toPoint();
  QHelpEvent help(QEvent::ToolTip, panel, form->mapToGlobal(panel));
  QApplication::sendEvent(form.get(), &help);
  QVERIFY(!QToolTip::isVisible());
}

void TestMainWindow::pressOnAControlPlacesNoPoint_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("Scale caption") << u"Label3"_s;
  QTest::newRow("ScaleUnits label") << u"Label2"_s;
  QTest::newRow("ratio colon") << u"Label13"_s;
  QTest::newRow("X1 caption") << u"Label9"_s;
  QTest::newRow("Y2 caption") << u"Label12"_s;
  QTest::newRow("X1 box") << u"Text1"_s;
  QTest::newRow("Show Grid") << u"Check1"_s;
  QTest::newRow("ScaleCm spin") << u"SpinButton1"_s;
  QTest::newRow("Draw") << u"Command2"_s;
}

void TestMainWindow::pressOnAControlPlacesNoPoint() {
  QFETCH(QString, control);
  // Counts the pointer events that reach the window's own handlers.
  class PointerCounter : public QObject {
   public:
    int moves = 0;
    int presses = 0;

   protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
      moves += event->type() == QEvent::MouseMove ? 1 : 0;
      presses += event->type() == QEvent::MouseButtonPress ? 1 : 0;
      return false;
    }
  } counter;
  form->installEventFilter(&counter);

  MovePointer(*form, CentreOf(qPrintable(control)));
  ClickPointer(*form, CentreOf(qPrintable(control)));
  QCOMPARE(counter.moves, 0);
  QCOMPARE(counter.presses, 0);
  QCOMPARE(State().PointCount, "0");
  QCOMPARE(State().P1AreaX, "0");

  // Beside the control, on the bare panel, the same press places the point.
  const QRect place = Control(qPrintable(control)).geometry();
  ClickPointer(*form, QPointF(place.left() - 3.5, place.top() - 3.5));
  QCOMPARE(counter.presses, 1);
  QCOMPARE(State().PointCount, "1");
}

void TestMainWindow::spinArrows_data() {
  QTest::addColumn<QString>("spin");
  // u, d: the up and down arrows clicked; U, D: the Up and Down keys; P, N: Page Up, Page Down
  QTest::addColumn<QString>("arrows");
  QTest::addColumn<QString>("units");
  QTest::addColumn<QString>("cm");

  QTest::newRow("ScaleCm up arrow stops at 1") << u"SpinButton1"_s << u"u"_s << u"1"_s << u"1"_s;
  QTest::newRow("ScaleCm down arrow increases") << u"SpinButton1"_s << u"d"_s << u"1"_s << u"2"_s;
  QTest::newRow("ScaleCm down then up") << u"SpinButton1"_s << u"du"_s << u"1"_s << u"1"_s;
  QTest::newRow("ScaleUnits up arrow stops at 1")
      << u"SpinButton2"_s << u"uu"_s << u"1"_s << u"1"_s;
  QTest::newRow("ScaleUnits nine to ten, no upper limit")
      << u"SpinButton2"_s << u"ddddddddd"_s << u"10"_s << u"1"_s;
  QTest::newRow("ScaleUnits three down, one up")
      << u"SpinButton2"_s << u"dddu"_s << u"3"_s << u"1"_s;
  QTest::newRow("ScaleUnits Page Down: ten up") << u"SpinButton2"_s << u"N"_s << u"11"_s << u"1"_s;
  QTest::newRow("ScaleUnits twice down, once up")
      << u"SpinButton2"_s << u"NNP"_s << u"11"_s << u"1"_s;
  QTest::newRow("ScaleUnits Page Up stops at 1") << u"SpinButton2"_s << u"P"_s << u"1"_s << u"1"_s;
  QTest::newRow("ScaleCm Page Down, then the Up key")
      << u"SpinButton1"_s << u"NU"_s << u"1"_s << u"10"_s;
  QTest::newRow("ScaleCm 15, Page Up: 5") << u"SpinButton1"_s << u"NDDDDP"_s << u"1"_s << u"5"_s;
  QTest::newRow("ScaleCm 5, Page Up: stops at 1")
      << u"SpinButton1"_s << u"dDDDP"_s << u"1"_s << u"1"_s;
}

void TestMainWindow::spinArrows() {
  QFETCH(QString, spin);
  QFETCH(QString, arrows);
  QFETCH(QString, units);
  QFETCH(QString, cm);

  Move(*form, 6, 4);
  QWidget& control = Control(qPrintable(spin));
  const std::map<QChar, Qt::Key> keys{
      {u'U', Qt::Key_Up}, {u'D', Qt::Key_Down}, {u'P', Qt::Key_PageUp}, {u'N', Qt::Key_PageDown}};
  for (const QChar arrow : arrows) {
    if (keys.contains(arrow)) {
      control.setFocus();
      QTest::keyClick(&control, keys.at(arrow));
    } else {
      ClickArrow(qPrintable(spin), arrow == u'u');
    }
  }
  QCOMPARE(qobject_cast<QLabel*>(&Control(form1::kScaleUnits))->text(), units);
  QCOMPARE(qobject_cast<QLabel*>(&Control(form1::kScaleCm))->text(), cm);
  // Nothing is converted again: the readout keeps the old ratio until the next move.
  QCOMPARE(BoxText(form1::kX1), QStringLiteral("1"));
  QCOMPARE(Changes(initialPicture, Picture()), QRect());
}

void TestMainWindow::spinKeys() {
  Control(form1::kScaleUnitsSpin).setFocus();
  QTest::keyClick(&Control(form1::kScaleUnitsSpin), Qt::Key_Down);
  QTest::keyClick(&Control(form1::kScaleUnitsSpin), Qt::Key_Down);
  QTest::keyClick(&Control(form1::kScaleUnitsSpin), Qt::Key_Up);
  QCOMPARE(qobject_cast<QLabel*>(&Control(form1::kScaleUnits))->text(), u"2"_s);
  QCOMPARE(qobject_cast<QLabel*>(&Control(form1::kScaleCm))->text(), u"1"_s);
}

void TestMainWindow::tabWalkPlacesBothPointsFromTheBoxes() {
  for (int step = 0; step < 7; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QCOMPARE(QApplication::focusWidget(), &Control(form1::kDraw));
  QCOMPARE(State().PointCount, "2");
  QCOMPARE(State().P1AreaX, "5");
  QCOMPARE(State().P1AreaY, "5");
  QCOMPARE(State().P2AreaX, "5");
  QCOMPARE(State().P2AreaY, "5");
  // No marker until the next repaint.
  QCOMPARE(Changes(initialPicture, Picture()), QRect());
}

void TestMainWindow::leavingABoxAfterResetStopsAtTheEmptyText() {
  Press(*form, 3, 7);
  Click(form1::kReset);
  QCOMPARE(BoxText(form1::kX1), QString());
  Click(form1::kX1);
  QCOMPARE(QApplication::focusWidget(), &Control(form1::kX1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(State().PointCount, "1");
  QCOMPARE(State().P1AreaX, "3");
  // The program goes on: the next press places point 2, the count being "1".
  Press(*form, 7, 3);
  QCOMPARE(State().PointCount, "2");
  QCOMPARE(BoxText(form1::kX2), QStringLiteral("2"));
}

void TestMainWindow::focusInAnotherWindowLeavesNoBox() {
  // The key-in window is opened first, so that going to it later takes no click on the panel.
  Click(form1::kKeyIn);
  QWidget* keyIn = FindWindow("Form5");
  QVERIFY(keyIn != nullptr && keyIn->isVisible());
  QVERIFY(Activate(*form));
  Click(form1::kX2);
  QCOMPARE(QApplication::focusWidget(), &Control(form1::kX2));
  QCOMPARE(State().PointCount, "0");

  QVERIFY(Activate(*keyIn));
  QCOMPARE(QApplication::focusWidget()->window(), keyIn);
  QVERIFY(Activate(*form));
  QCOMPARE(QApplication::focusWidget(), &Control(form1::kX2));
  QCOMPARE(State().PointCount, "0");

  // A message box takes the focus away as well, and gives it back.
  MessageCatcher catcher;
  QString focusWhileOpen;
  catcher.WhileOpen([&] { focusWhileOpen = QApplication::focusWidget()->window()->objectName(); });
  ShowMessageBox(form.get(), QStringLiteral("look"));
  QCOMPARE(catcher.messages.size(), 1);
  QVERIFY(focusWhileOpen != u"Form1");
  QVERIFY(Activate(*form));
  QCOMPARE(State().PointCount, "0");

  // Only another control of the main window leaves the box.
  Click(form1::kDraw);
  QCOMPARE(State().PointCount, "2");
  QCOMPARE(State().P2AreaX, "5");
}

void TestMainWindow::lockedBoxesCanBeCopiedNotTyped() {
  Move(*form, 3.4567, 7.891);
  Click(form1::kX1);
  auto& box = *qobject_cast<QLineEdit*>(&Control(form1::kX1));
  QTest::keyClicks(&box, "12");
  QTest::keyClick(&box, Qt::Key_Backspace);
  QCOMPARE(box.text(), QStringLiteral("-1.54"));
  QCOMPARE(State().X1, "-1.54");
  box.selectAll();
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-1.54"));
}

void TestMainWindow::gridDrawnAndErasedLeavesTheAxesWhole() {
  Press(*form, 3, 7);
  const QImage withMarker = Picture();

  TickShowGrid();
  QVERIFY(qobject_cast<QCheckBox*>(&Control(form1::kShowGrid))->isChecked());
  const QImage grid = Picture();
  for (int v = 0; v <= 10; ++v) {
    for (int cell = 0; cell < 10; ++cell) {
      QCOMPARE(grid.pixel(Pixel(grid, cell + 0.5, v)), Fore());
      QCOMPARE(grid.pixel(Pixel(grid, v, cell + 0.5)), Fore());
    }
  }
  QCOMPARE(grid.pixel(Pixel(grid, 2.5, 2.5)), qRgb(255, 255, 255));
  // The grid ends at the plotting area's edge.
  QCOMPARE(grid.pixel(Pixel(grid, 10.2, 3.0)), qRgb(255, 255, 255));

  TickShowGrid();
  QVERIFY(!qobject_cast<QCheckBox*>(&Control(form1::kShowGrid))->isChecked());
  // The white grid cut the axes and the marker; both are painted again, with no seam.
  QCOMPARE(Changes(withMarker, Picture()), QRect());
}

void TestMainWindow::spaceBarTicksShowGridAtStart() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QVERIFY(qobject_cast<QCheckBox*>(&Control(form1::kShowGrid))->isChecked());
  QCOMPARE(Picture().pixel(Pixel(initialPicture, 0.5, 1)), Fore());
}

void TestMainWindow::reset_data() {
  QTest::addColumn<bool>("gridShown");
  QTest::newRow("grid hidden") << false;
  QTest::newRow("grid shown") << true;
}

void TestMainWindow::reset() {
  QFETCH(bool, gridShown);
  if (gridShown) {
    TickShowGrid();
  }
  const QImage bare = Picture();
  // Two points and the line through them: Y = -1 X + 0 runs corner to corner, across the axes.
  Press(*form, 3, 3);
  Press(*form, 7, 7);
  Click(form1::kDraw);
  QCOMPARE(State().LineStatus, "drawn");
  QCOMPARE(State().LineLeftY, "0");
  QCOMPARE(State().LineRightY, "10");
  QVERIFY(Picture().pixel(Pixel(bare, 2, 2)) == Fore());

  Click(form1::kReset);

  for (const char* box : {form1::kX1, form1::kY1, form1::kX2, form1::kY2}) {
    QCOMPARE(BoxText(box), QString());
  }
  QCOMPARE(State().PointCount, "0");
  QCOMPARE(State().LineStatus, "Not drawn");
  QCOMPARE(State().P2AreaX, "7");
  QCOMPARE(State().LineRightY, "10");
  // Line and markers gone; grid and axes whole.
  QCOMPARE(Changes(bare, Picture()), QRect());
  // A later repaint draws neither line nor markers.
  QVERIFY(ShowAgain());
  QCOMPARE(Changes(bare, Picture()), QRect());
}

void TestMainWindow::resetAfterLeavingX1LeavesTheSecondMarker() {
  Press(*form, 3, 7);
  Press(*form, 7, 3);
  Click(form1::kX1);
  Click(form1::kReset);

  QCOMPARE(State().PointCount, "0");
  const QImage after = Picture();
  const QRect left = Changes(initialPicture, after);
  // Only the second circle stays on the screen.
  QVERIFY(!left.isEmpty());
  QVERIFY(Around(Pixel(after, 7, 3), kMarkerReach).contains(left));

  // Until the window system asks for the picture again.
  QVERIFY(ShowAgain());
  QCOMPARE(Changes(initialPicture, Picture()), QRect());
}

void TestMainWindow::resetErasesOnlyTheLastLine() {
  // Y = 0.5 X + 0.5 from (0, 7) to (10, 2); then Y = -1.5 X + 2.5 from (0, -5) to (10, 10).
  QVERIFY(KeyIn(1, "1", "1"));
  QVERIFY(KeyIn(2, "3", "2"));
  Click(form1::kDraw);
  QVERIFY(KeyIn(2, "3", "-2"));
  Click(form1::kDraw);
  QCOMPARE(State().LineLeftY, "-5");
  const QImage two = Picture();
  const auto touches = [this](const QImage& picture, double xCm, double yCm) {
    const QPoint at = Pixel(picture, xCm, yCm);
    for (int y = at.y() - 1; y <= at.y() + 1; ++y) {
      for (int x = at.x() - 1; x <= at.x() + 1; ++x) {
        if (picture.pixel(x, y) == Fore()) {
          return true;
        }
      }
    }
    return false;
  };
  QVERIFY(touches(two, 2, 6));
  QVERIFY(touches(two, 7, 5.5));

  Click(form1::kReset);
  const QImage after = Picture();
  QVERIFY(touches(after, 2, 6));
  QVERIFY(!touches(after, 7, 5.5));
}

void TestMainWindow::segmentsAreCutToThePicture_data() {
  QTest::addColumn<QPointF>("from");  // cm
  QTest::addColumn<QPointF>("to");
  QTest::addColumn<QPointF>("seenFrom");  // cm: the part that lies on the picture
  QTest::addColumn<QPointF>("seenTo");

  QTest::newRow("inside") << QPointF(1, 1) << QPointF(9, 9) << QPointF(1, 1) << QPointF(9, 9);
  QTest::newRow("a vertical segment far beyond both edges")
      << QPointF(5, -1e8) << QPointF(5, 3e7) << QPointF(5, 0) << QPointF(5, 10);
  QTest::newRow("a diagonal segment far beyond both corners")
      << QPointF(-1e8, -1e8) << QPointF(3e7, 3e7) << QPointF(0, 0) << QPointF(10, 10);
  QTest::newRow("far away and missing the picture")
      << QPointF(-1e8, 20) << QPointF(1e8, 20) << QPointF() << QPointF();
}

// A segment whose ends lie far outside is cut before its ends become whole pixels; uncut, they
// would not fit the pixel type and the segment would land anywhere.
void TestMainWindow::segmentsAreCutToThePicture() {
  QFETCH(QPointF, from);
  QFETCH(QPointF, to);
  QFETCH(QPointF, seenFrom);
  QFETCH(QPointF, seenTo);
  const int side = static_cast<int>(std::ceil(units::CmToPixels(10)));
  QImage picture(side + 1, side + 1, QImage::Format_RGB32);
  picture.fill(Qt::white);

  QPainter painter(&picture);
  const QRectF touched = PaintSegmentPixels(painter, picture.rect(), 1.0, from, to, 1, Qt::black);
  painter.end();

  int dark = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      dark += picture.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    }
  }
  if (seenFrom == seenTo) {
    QCOMPARE(dark, 0);
    QVERIFY(touched.isEmpty());
    return;
  }
  for (int step = 0; step <= 20; ++step) {
    const QPointF at = seenFrom + (seenTo - seenFrom) * (step / 20.0);
    const QPoint pixel = Pixel(picture, at.x(), at.y());
    QVERIFY2(picture.pixel(pixel) == qRgb(0, 0, 0),
             qPrintable(u"%1, %2 cm"_s.arg(at.x()).arg(at.y())));
  }
  // One pixel wide: about as many dark pixels as the seen part is long.
  QVERIFY(dark <= side + 2);
  QVERIFY(touched.intersects(QRectF(picture.rect())));
}

void TestMainWindow::levelAndUprightSegmentsPaintAsThePen_data() {
  QTest::addColumn<QPoint>("from");  // device pixels of a 40 x 40 picture
  QTest::addColumn<QPoint>("to");

  QTest::newRow("level, inside") << QPoint(9, 17) << QPoint(30, 17);
  QTest::newRow("upright, inside, drawn upwards") << QPoint(17, 30) << QPoint(17, 9);
  QTest::newRow("one pixel long") << QPoint(20, 20) << QPoint(21, 20);
  QTest::newRow("no length") << QPoint(20, 20) << QPoint(20, 20);
  QTest::newRow("on the left edge") << QPoint(0, 5) << QPoint(0, 35);
  QTest::newRow("on the bottom edge") << QPoint(5, 39) << QPoint(35, 39);
  QTest::newRow("near the top edge") << QPoint(4, 2) << QPoint(36, 2);
  QTest::newRow("its cap just past the left edge") << QPoint(1, 2) << QPoint(35, 2);
  QTest::newRow("near the right edge") << QPoint(36, 4) << QPoint(36, 30);
  QTest::newRow("across the left edge") << QPoint(-12, 20) << QPoint(25, 20);
  QTest::newRow("across the bottom edge") << QPoint(13, 25) << QPoint(13, 55);
  QTest::newRow("slanting") << QPoint(3, 4) << QPoint(31, 27);
}

// Level and upright segments take a quicker way to the picture than slanting ones; every pen
// width, on a 1x screen and a 2x one, must leave the very pixels the pen itself leaves.
void TestMainWindow::levelAndUprightSegmentsPaintAsThePen() {
  QFETCH(QPoint, from);
  QFETCH(QPoint, to);
  const double cmPerPixel = 1.0 / units::CmToPixels(1.0);
  for (const double ratio : {1.0, 2.0}) {
    for (int width = 1; width <= 4; ++width) {
      QImage painted(40, 40, QImage::Format_RGB32);
      painted.fill(Qt::white);
      QImage expected = painted;
      {
        QPainter painter(&painted);
        PaintSegmentPixels(painter, painted.rect(), ratio, QPointF(from) * cmPerPixel / ratio,
                           QPointF(to) * cmPerPixel / ratio, width, Qt::black);
      }
      {
        QPainter pen(&expected);
        pen.setPen(QPen(Qt::black, units::DevicePenWidth(width, ratio), Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
        pen.drawLine(from, to);
      }
      QVERIFY2(painted == expected, qPrintable(u"pen %1 at %2x"_s.arg(width).arg(ratio)));
    }
  }
}

void TestMainWindow::windowSystemRepaintRebuildsThePicture_data() {
  QTest::addColumn<QString>("repaint");
  QTest::newRow("shown again after being hidden") << u"show"_s;
  QTest::newRow("uncovered") << u"expose"_s;
  QTest::newRow("restored from minimised") << u"restore"_s;
}

void TestMainWindow::windowSystemRepaintRebuildsThePicture() {
  QFETCH(QString, repaint);
  // A leftover marker: point 1 placed, then set again through the key-in window.
  Press(*form, 3, 7);
  QVERIFY(KeyIn(1, "1", "1"));
  QCOMPARE(State().P1AreaX, "6");
  const QImage leftover = Picture();
  const QRect oldCircle = Around(Pixel(leftover, 3, 7), kMarkerReach);
  const QRect newCircle = Around(Pixel(leftover, 6, 4), kMarkerReach);
  QVERIFY(Changes(initialPicture, leftover).intersects(oldCircle));
  QVERIFY(Changes(initialPicture, leftover).intersects(newCircle));
  TickShowGrid();

  QSignalSpy rebuilds(form.get(), &MainWindow::PictureRebuilt);
  if (repaint == u"show") {
    form->hide();
    form->show();
  } else if (repaint == u"expose") {
    QExposeEvent uncovered{QRegion(form->rect())};
    QCoreApplication::sendEvent(form->windowHandle(), &uncovered);
  } else {
    form->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(form->isMinimized(), 2000);
    form->showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(!form->isMinimized(), 2000);
  }
  // Once, however many ways the window system tells of it.
  QTRY_VERIFY_WITH_TIMEOUT(!rebuilds.isEmpty(), 2000);
  QCoreApplication::processEvents();
  QCOMPARE(rebuilds.count(), 1);

  // Around the old place only the grid lines through it are left; the new circle and the grid
  // are painted.
  const QImage rebuilt = Picture();
  const QPoint oldCentre = Pixel(rebuilt, 3, 7);
  int newCirclePixels = 0;
  for (int y = oldCircle.top(); y <= oldCircle.bottom(); ++y) {
    for (int x = oldCircle.left(); x <= oldCircle.right(); ++x) {
      const bool onGrid = x == oldCentre.x() || y == oldCentre.y();
      QCOMPARE(rebuilt.pixel(x, y) == Fore(), onGrid);
    }
  }
  const QPoint newCentre = Pixel(rebuilt, 6, 4);
  for (int y = newCircle.top(); y <= newCircle.bottom(); ++y) {
    for (int x = newCircle.left(); x <= newCircle.right(); ++x) {
      const bool onGrid = x == newCentre.x() || y == newCentre.y();
      newCirclePixels += !onGrid && rebuilt.pixel(x, y) == Fore() ? 1 : 0;
    }
  }
  QVERIFY(newCirclePixels >= 8);
  QCOMPARE(rebuilt.pixel(Pixel(rebuilt, 2.5, 2.5)), qRgb(255, 255, 255));
}

void TestMainWindow::grabShowsLeftovers() {
  Press(*form, 3, 7);
  QVERIFY(KeyIn(1, "1", "1"));
  const QImage first = Picture();
  form->repaint();
  QCoreApplication::processEvents();
  const QImage second = Picture();
  QCOMPARE(Changes(first, second), QRect());
  QVERIFY(Changes(initialPicture, second).contains(Pixel(second, 3, 7)));
}

namespace {

// The regions the window's paint events ask for on its own surface; under its controls the
// window paints whenever they do.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget& watched) : window(watched) {
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // The owned secondary windows are windows of their own, not controls.
      if (!control->isWindow()) controls |= control->geometry();
    }
    window.installEventFilter(this);
  }
  ~PaintRecorder() override { window.removeEventFilter(this); }
  QList<QRegion> regions;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window && event->type() == QEvent::Paint) {
      const QRegion surface = static_cast<QPaintEvent*>(event)->region().subtracted(controls);
      if (!surface.isEmpty()) {
        regions.append(surface);
      }
    }
    return false;
  }

 private:
  QWidget& window;
  QRegion controls;
};

}  // namespace

// What the window system is given (the window's backing store) must be the picture after each
// command's repaint too, not only in grab(): a repaint's region comes in several pieces, cut by
// the controls beside the plotting area, and each is copied on its own.
void TestMainWindow::windowShowsThePictureAfterEachCommand() {
  // The window's own surface: the controls, which paint themselves, are blotted out.
  auto surface = [&](QImage image) {
    QPainter blot(&image);
    for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!control->isWindow()) blot.fillRect(control->geometry(), Qt::magenta);
    }
    return image;
  };
  auto onScreen = [&] {
    const auto* store = dynamic_cast<QImage*>(form->backingStore()->paintDevice());
    return store == nullptr
               ? QImage()
               : surface(store->copy(form->rect()).convertToFormat(QImage::Format_RGB32));
  };
  auto grabbed = [&] { return surface(Picture()); };
  QVERIFY(!onScreen().isNull());

  Press(*form, 3, 7);
  QTRY_COMPARE(onScreen(), grabbed());
  // Beside the plotting area, on the window's own surface: this marker's repaint lies beyond it.
  Press(*form, 10.6, 3.0);
  QTRY_COMPARE(onScreen(), grabbed());
  Click(form1::kDraw);
  QTRY_COMPARE(onScreen(), grabbed());
  TickShowGrid();
  QTRY_COMPARE(onScreen(), grabbed());
  TickShowGrid();
  QTRY_COMPARE(onScreen(), grabbed());
  // Reset erases both markers: its repaint comes in two pieces, the plotting area and beyond.
  Click(form1::kReset);
  QTRY_COMPARE(onScreen(), grabbed());
  QCOMPARE(State().PointCount, std::string("0"));
}

void TestMainWindow::commandAsksForOneRepaint_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<bool>("farMarker");  // point 1 keyed in at (12, 3), beside the boxes' captions
  QTest::addColumn<bool>("wholePlot");  // the command paints across the plotting area

  QTest::newRow("Show Grid ticked") << "tick" << false << true;
  QTest::newRow("Show Grid ticked, a marker beyond the plot") << "tick" << true << true;
  QTest::newRow("Show Grid unticked, a marker beyond the plot") << "untick" << true << true;
  QTest::newRow("a press: its marker alone") << "press" << false << false;
  QTest::newRow("Draw") << "draw" << false << true;
  QTest::newRow("Reset, a marker beyond the plot") << "reset" << true << true;
}

void TestMainWindow::commandAsksForOneRepaint() {
  QFETCH(QString, command);
  QFETCH(bool, farMarker);
  QFETCH(bool, wholePlot);
  if (farMarker) {
    QVERIFY(KeyIn(1, "7", "2"));
  } else {
    Press(*form, 3, 7);
  }
  // The press places the second point itself.
  if (command != u"press") {
    QVERIFY(KeyIn(2, "-3", "-2"));
  }
  if (command == u"untick") {
    TickShowGrid();
  }
  const QImage before = Picture();
  const QPoint pressedAt = Pixel(before, 8, 8);
  const QRect farCircle = Around(Pixel(before, 12, 3), kMarkerReach + 2);
  QCoreApplication::processEvents();

  PaintRecorder recorder(*form);
  if (command == u"tick" || command == u"untick") {
    TickShowGrid();
  } else if (command == u"press") {
    Press(*form, 8, 8);
  } else if (command == u"draw") {
    Click(form1::kDraw);
  } else {
    Click(form1::kReset);
  }
  QTRY_VERIFY_WITH_TIMEOUT(!recorder.regions.isEmpty(), 2000);
  QCoreApplication::processEvents();

  // One paint, and its region is one rectangle in the plotting area and one beyond it.
  QCOMPARE(recorder.regions.size(), 1);
  const QRect plotSide = QRect(QPoint(0, 0), Pixel(before, 10, 10)).adjusted(-4, -4, 4, 4);
  const QRegion asked = recorder.regions.front();
  const QRegion inPlot = asked.intersected(plotSide);
  const QRegion beyond = asked.subtracted(plotSide);
  QCOMPARE(asked, QRegion(inPlot.boundingRect()).united(beyond.boundingRect()));
  if (wholePlot) {
    QVERIFY(inPlot.contains(QRect(QPoint(1, 1), Pixel(before, 10, 10) - QPoint(1, 1))));
  } else {
    QVERIFY(Around(pressedAt, kMarkerReach + 2).contains(asked.boundingRect()));
  }
  // A far-off marker is repainted where it lies, not over the panel around it.
  if (farMarker && command != u"draw") {
    QVERIFY(!beyond.isEmpty());
    QVERIFY(farCircle.contains(beyond.boundingRect()));
  } else {
    QVERIFY(beyond.isEmpty());
  }
}

void TestMainWindow::repaintDuringFailedDrawSkipsTheUnreadLine() {
  TickShowGrid();
  // Point 1 at (3, 7); the readout takes X2 and Y2 to (3, 2), straight above it.
  Press(*form, 3, 7);
  Move(*form, 3, 2);
  // Through the boxes: leaving X2 and Y2 makes the count "2" with point 2 at (3, 2), unmarked.
  for (int step = 0; step < 6; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  const QImage before = Picture();
  MessageCatcher catcher;
  QString statusWhileOpen;
  catcher.WhileOpen([&] {
    statusWhileOpen = Text(State().LineStatus);
    // The window system repaints behind the box; "Label15" must not break the rebuild.
    QExposeEvent uncovered{QRegion(form->rect())};
    QCoreApplication::sendEvent(form->windowHandle(), &uncovered);
  });
  Click(form1::kDraw);

  QCOMPARE(catcher.messages.size(), 1);
  QCOMPARE(catcher.messages[0].text, QString::fromLatin1(kLineFailureMessage));
  QCOMPARE(catcher.messages[0].title, QStringLiteral("Tarvelo"));
  QCOMPARE(statusWhileOpen, QStringLiteral("drawn"));
  QCOMPARE(State().LineStatus, "Not drawn");
  QCOMPARE(State().LineLeftY, "Label15");
  // The rebuild ran to its end: past the unreadable line to the grid, with point 2's marker.
  const QImage after = Picture();
  const QRect rebuilt = Changes(before, after);
  QVERIFY(!rebuilt.isEmpty());
  QVERIFY(Around(Pixel(after, 3, 2), kMarkerReach).contains(rebuilt));
  QCOMPARE(after.pixel(Pixel(after, 0.5, 1)), Fore());
}

void TestMainWindow::messageShowsTheBoxesAsTheCompletedStepsLeftThem() {
  // Too large for single precision: the texts are written, then the marker fails.
  Click(form1::kKeyIn);
  QWidget& keyIn = *FindWindow("Form5");
  QVERIFY(keyIn.isVisible());
  auto* x = Find<QLineEdit>(keyIn, form5::kX1);
  auto* y = Find<QLineEdit>(keyIn, form5::kY1);
  QTest::keyClicks(x, "1e300");
  QTest::keyClicks(y, "2");
  MessageCatcher catcher;
  QString shownWhileOpen;
  catcher.WhileOpen([&] { shownWhileOpen = BoxText(form1::kX1); });
  ClickControl(keyIn, form5::kSetPoint1);

  QCOMPARE(catcher.messages.size(), 1);
  QCOMPARE(catcher.messages[0].text, QString::fromLatin1(kKeyInFailureMessage));
  QCOMPARE(shownWhileOpen, QStringLiteral("1e300"));
  QCOMPARE(State().PointCount, "1");
  QCOMPARE(BoxText(form1::kY1), QStringLiteral("2"));
  QCOMPARE(Changes(initialPicture, Picture()), QRect());
}

void TestMainWindow::drawCommandsRouteToTheModel() {
  MessageCatcher catcher;
  // (1, 1) and (3, 2) at 1 : 1.
  QVERIFY(KeyIn(1, "1", "1"));
  QVERIFY(KeyIn(2, "3", "2"));
  QCOMPARE(State().PointCount, "2");
  QCOMPARE(BoxText(form1::kX2), QStringLiteral("3"));

  Click(form1::kFindGradient);
  QWidget* gradient = FindWindow("Form4");
  QVERIFY(gradient != nullptr && gradient->isVisible());
  QCOMPARE(Find<QLabel>(*gradient, form4::kGradient)->text(), u"The Gradient is 0.5"_s);
  Click(form1::kFindEquation);
  QCOMPARE(Find<QLabel>(*FindWindow("Form3"), form3::kEquation)->text(), u"Y = 0.5 X + 0.5"_s);
  Click(form1::kDraw);
  QCOMPARE(State().LineLeftY, "7");
  QCOMPARE(State().LineRightY, "2");
  QCOMPARE(catcher.messages.size(), 0);
  // The line runs from (0, 7) to (10, 2).
  QCOMPARE(Picture().pixel(Pixel(initialPicture, 2, 6)), Fore());
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
