// The windows' texts under the desktop's fonts: whatever font the desktop gives the program, or
// its kinds of controls, every window looks the same and every text reads whole; the scale ratio
// reads whole between its spin buttons, or visibly shortened, and its tooltip and name give it
// whole; a number wider than its box shows its leading digits whenever the box has no focus.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>
#include <map>

#include "tests/ui/desktoptesting.h"
#include "tests/ui/wholetexts.h"
#include "toolkit/commandbutton.h"
#include "toolkit/fonts.h"
#include "toolkit/linebox.h"
#include "toolkit/shownlabel.h"
#include "toolkit/spinbutton.h"
#include "toolkit/textfit.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// Measures the texts in the program's windows and compares pictures of the windows pixel by pixel.
// initTestCase takes reference pictures under the font the program starts with; each row of the
// font test then sets another font, makes the windows anew and holds them against the references.
// The controls are measured as well, so a text cut off alike in both pictures is still found. The
// other tests build their own main window for the ratio between the spin buttons and for numbers
// too long for their boxes. Application fonts outlive a test, so cleanup must restore the first
// one.
const QStringList kWindows{u"Form1"_s, u"Form2"_s, u"Form3"_s,
                           u"Form4"_s, u"Form5"_s, u"AboutBox"_s};

QImage Picture(QWidget& window) {
  // A blinking caret or a focus frame would make two pictures of the same window differ.
  if (QApplication::focusWidget() != nullptr) QApplication::focusWidget()->clearFocus();
  return Grab(window);
}

// Each window's picture, and the start-up window's once more with its start button.
std::map<QString, QImage> Pictures(AllWindows& all) {
  std::map<QString, QImage> pictures;
  for (const QString& window : kWindows) pictures[window] = Picture(all.Window(window));
  // The ticks come after the loop, so that "AboutBox" holds the window before them. They are not
  // undone: the box stays in its later state for the caller, and sameWindowsUnderAnyDesktopFont
  // measures it a second time there.
  for (int tick = 0; tick < 5; ++tick) all.aboutBox->CountdownTick();
  pictures[u"AboutBox, started"_s] = Picture(*all.aboutBox);
  return pictures;
}

// The columns of the picture, within the rows, where something other than white is painted.
std::vector<bool> InkColumns(const QImage& image, const QRect& device) {
  // Index 0 stands for device.left(): with a left edge at 40, ink in column 43 sets entry 3. The
  // pale edge pixels of smoothed text count as ink too, since nothing but pure white is clear.
  std::vector<bool> ink(static_cast<std::size_t>(device.width()), false);
  for (int x = device.left(); x <= device.right(); ++x) {
    for (int y = device.top(); y <= device.bottom(); ++y) {
      if (image.pixel(x, y) != qRgb(255, 255, 255))
        ink[static_cast<std::size_t>(x - device.left())] = true;
    }
  }
  return ink;
}

}  // namespace

class TestDesktopFonts : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void sameWindowsUnderAnyDesktopFont_data();
  void sameWindowsUnderAnyDesktopFont();
  void scaleRatioReadsWholeOrShortened_data();
  void scaleRatioReadsWholeOrShortened();
  void numbersShowTheirLeadingDigits_data();
  void numbersShowTheirLeadingDigits();
  void selectionComesBackWithTheWindow();

 private:
  QFont desktopFont;
  // The references, taken once in initTestCase and keyed by the names Pictures gives; not changed
  // afterwards.
  std::map<QString, QImage> ownPictures;
};

void TestDesktopFonts::initTestCase() {
  // On a system without Liberation Sans, the face that stands in for "MS Sans Serif".
  const QString standIn = qEnvironmentVariable("TARVELO_SANS_STAND_IN");
  if (!standIn.isEmpty()) {
    QCOMPARE(QFontInfo(NamedFont(u"MS Sans Serif"_s, 12)).family(), standIn);
  }
  desktopFont = QApplication::font();
  AllWindows all;
  QVERIFY(all.exposed);
  ownPictures = Pictures(all);
}

void TestDesktopFonts::cleanup() {
  QApplication::setFont(desktopFont);
  // Fonts for single kinds of control are set apart from the program's font. These are the five
  // kinds that sameWindowsUnderAnyDesktopFont sets, so the two lists have to agree.
  for (const char* kind : {"QPushButton", "QLineEdit", "QLabel", "QCheckBox", "QRadioButton"}) {
    QApplication::setFont(desktopFont, kind);
  }
  // Windows waiting for deleteLater could otherwise live on into the next test, as no event loop
  // is sure to run in between.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDesktopFonts::sameWindowsUnderAnyDesktopFont_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<double>("points");
  QTest::addColumn<bool>("byKindOfControl");  // as a theme gives buttons, boxes and labels a font
  QTest::newRow("GNOME's Cantarell 11") << u"Cantarell"_s << 11.0 << false;
  QTest::newRow("DejaVu Sans 10") << u"DejaVu Sans"_s << 10.0 << false;
  QTest::newRow("Liberation Sans 12") << u"Liberation Sans"_s << 12.0 << false;
  QTest::newRow("Cantarell 11 for each kind of control") << u"Cantarell"_s << 11.0 << true;
}

void TestDesktopFonts::sameWindowsUnderAnyDesktopFont() {
  QFETCH(QString, family);
  QFETCH(double, points);
  QFETCH(bool, byKindOfControl);
  QFont desktop(family);
  desktop.setPointSizeF(points);
  // Without the family the system would put another in its place and the row would test that one.
  // The skip ends this row and leaves the others to run.
  if (!QFontDatabase::families().contains(family)) QSKIP("the font is not installed here");
  QCOMPARE(QFontInfo(desktop).family(), family);
  if (byKindOfControl) {
    for (const char* kind : {"QPushButton", "QLineEdit", "QLabel", "QCheckBox", "QRadioButton"}) {
      QApplication::setFont(desktop, kind);
    }
  } else {
    QApplication::setFont(desktop);
  }
  // Made after the font is set, so that the windows meet it as they are built.
  AllWindows all;
  QVERIFY(all.exposed);
  QStringList problems;
  // Measured before Pictures, whose ticks change the about box; the line after the pictures
  // measures it once more in that state.
  for (const QString& window : kWindows) problems << NotWholeIn(all.Window(window));
  const std::map<QString, QImage> pictures = Pictures(all);
  problems << NotWholeIn(*all.aboutBox);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
  for (const auto& [window, picture] : pictures) {
    QVERIFY2(picture == ownPictures.at(window), qPrintable(window));
  }
}

void TestDesktopFonts::scaleRatioReadsWholeOrShortened_data() {
  QTest::addColumn<int>("from");  // where the arrows start, the rest set before the window shows
  QTest::addColumn<int>("units");
  QTest::addColumn<int>("cm");
  QTest::addColumn<bool>("unitsWhole");
  QTest::addColumn<bool>("cmWhole");
  QTest::addColumn<bool>("backToOne");  // then the up arrows back to 1 : 1
  QTest::newRow("1 : 1") << 1 << 1 << 1 << true << true << false;
  QTest::newRow("100 : 10") << 1 << 100 << 10 << true << true << false;
  QTest::newRow("999 : 99") << 1 << 999 << 99 << true << true << false;
  QTest::newRow("250 : 250") << 1 << 250 << 250 << true << true << false;
  QTest::newRow("250 : 100") << 1 << 250 << 100 << true << true << false;
  QTest::newRow("1234 : 1234") << 1 << 1234 << 1234 << true << true << false;
  QTest::newRow("1234 : 1234, then back to 1 : 1") << 1200 << 1234 << 1234 << true << true << true;
  QTest::newRow("123456 : 123456, both shortened")
      << 123450 << 123456 << 123456 << false << false << false;
}

void TestDesktopFonts::scaleRatioReadsWholeOrShortened() {
  QFETCH(int, from);
  QFETCH(int, units);
  QFETCH(int, cm);
  QFETCH(bool, unitsWhole);
  QFETCH(bool, cmWhole);
  QFETCH(bool, backToOne);
  ProgramState program;
  program.Scale.ScaleUnits = std::to_string(std::min(from, units));
  program.Scale.ScaleCm = std::to_string(std::min(from, cm));
  MainWindow form1(program);
  form1.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form1));
  auto* unitsSpin = Find<SpinButton>(form1, form1::kScaleUnitsSpin);
  auto* cmSpin = Find<SpinButton>(form1, form1::kScaleCmSpin);
  const QRect cmSpinPlace(512, 64, 17, 25);  // 7680, 960 twips; 255 x 375
  // The down arrows raise the values; a wider ratio on the way leaves nothing behind.
  for (int step = std::min(from, units); step < units; ++step) emit unitsSpin->SpinDown();
  for (int step = std::min(from, cm); step < cm; ++step) emit cmSpin->SpinDown();
  // SpinButton1 moves right for a wide ratio, never past the panel's buttons.
  QVERIFY(cmSpin->geometry().right() <= Find(form1, form1::kAccuracy)->geometry().right());
  QCOMPARE(cmSpin->y(), cmSpinPlace.y());
  if (backToOne) {
    program.Scale.ScaleUnits = "2";
    program.Scale.ScaleCm = "2";
    emit unitsSpin->SpinUp();
    emit cmSpin->SpinUp();
    units = cm = 1;
  }
  if (std::max(units, cm) < 10) QCOMPARE(cmSpin->geometry(), cmSpinPlace);

  const QString unitsText = QString::number(units);
  const QString cmText = QString::number(cm);
  const QString phrase = u"Scale %1 : %2"_s.arg(unitsText, cmText);
  const std::array<ShownTextLabel*, 3> parts{Find<ShownTextLabel>(form1, form1::kScaleUnits),
                                             Find<ShownTextLabel>(form1, form1::kRatioColon),
                                             Find<ShownTextLabel>(form1, form1::kScaleCm)};
  QCOMPARE(parts[0]->text(), unitsText);
  QCOMPARE(parts[2]->text(), cmText);
  for (const char* name :
       {form1::kScaleCaption, form1::kScaleUnits, form1::kRatioColon, form1::kScaleCm}) {
    QWidget* label = Find(form1, name);
    QCOMPARE(label->toolTip(), phrase);
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), phrase);
  }

  // Whole, or each number its leading digits and an ellipsis where the others are left out.
  QCOMPARE(parts[1]->ShownText(), u":"_s);
  for (auto [number, whole] : {std::pair{parts[0], unitsWhole}, std::pair{parts[2], cmWhole}}) {
    const QString shown = number->ShownText();
    if (whole) {
      QCOMPARE(shown, number->text());
    } else {
      QVERIFY2(shown.endsWith(u'\u2026') && number->text().startsWith(shown.chopped(1)),
               qPrintable(shown));
    }
  }
  for (ShownTextLabel* part : parts) {
    QVERIFY(part->font().pointSizeF() >= kSmallestPoints);
    QVERIFY(part->font().pointSizeF() <= 12.0);
    QVERIFY(part->isVisible());
  }

  // What the window shows between the spin buttons is the three texts painted whole, each apart
  // from the next, with a clear column beside each spin button.
  const QRect between(QPoint(unitsSpin->geometry().right() + 1, unitsSpin->y()),
                      QPoint(cmSpin->x() - 1, unitsSpin->geometry().bottom()));
  for (ShownTextLabel* part : parts) QVERIFY(between.contains(part->geometry()));
  const QImage picture = Picture(form1);
  QImage painted(picture.size(), QImage::Format_RGB32);
  painted.setDevicePixelRatio(picture.devicePixelRatio());
  painted.fill(Qt::white);
  std::vector<std::vector<bool>> inkOfParts;
  const QRect device = OnImage(picture, between);
  for (ShownTextLabel* part : parts) {
    QImage alone(picture.size(), QImage::Format_RGB32);
    alone.setDevicePixelRatio(picture.devicePixelRatio());
    alone.fill(Qt::white);
    for (QImage* image : {&painted, &alone}) {
      QPainter painter(image);
      painter.setFont(part->font());
      painter.setPen(Qt::black);
      const QPoint corner = part->pos() + part->LineCorner();
      painter.drawText(QPointF(corner.x(), corner.y() + QFontMetricsF(part->font()).ascent()),
                       part->ShownText());
    }
    inkOfParts.push_back(InkColumns(alone, device));
  }
  QVERIFY(picture.copy(device) == painted.copy(device));
  const std::vector<bool> ink = InkColumns(picture, device);
  QVERIFY2(!ink.front() && !ink.back(), "no clear column beside a spin button");
  for (std::size_t part = 1; part < inkOfParts.size(); ++part) {
    const auto& left = inkOfParts[part - 1];
    const auto& right = inkOfParts[part];
    const auto leftEnd = std::find(left.rbegin(), left.rend(), true).base() - left.begin();
    const auto rightStart = std::find(right.begin(), right.end(), true) - right.begin();
    QVERIFY2(rightStart > leftEnd, qPrintable(u"part %1 touches the one before"_s.arg(part)));
  }
}

namespace {

// The box as a box of its kind shows its text from the start, the focus never in it.
bool ShowsItsStart(QLineEdit& box) {
  auto* fresh = new LineBox(box.parentWidget());
  fresh->setGeometry(box.geometry());
  fresh->setPalette(box.palette());
  fresh->setFont(box.font());
  fresh->setReadOnly(box.isReadOnly());
  fresh->setText(box.text());
  // Setting the text leaves the cursor at its end, which scrolls a long text; home(false) brings
  // the start into view without selecting.
  fresh->home(false);
  fresh->show();
  const bool same = Grab(box) == Grab(*fresh);
  delete fresh;
  return same;
}

const QString kLongX = u"-12345678901234567890.125"_s;
const QString kLongY = u"-98765432109876543210.5"_s;

}  // namespace

void TestDesktopFonts::numbersShowTheirLeadingDigits_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("box");
  QTest::newRow("main X1") << u"Form1"_s << QString::fromLatin1(form1::kX1);
  QTest::newRow("main Y1") << u"Form1"_s << QString::fromLatin1(form1::kY1);
  QTest::newRow("main X2") << u"Form1"_s << QString::fromLatin1(form1::kX2);
  QTest::newRow("main Y2") << u"Form1"_s << QString::fromLatin1(form1::kY2);
  QTest::newRow("key-in X1") << u"Form5"_s << QString::fromLatin1(form5::kX1);
  QTest::newRow("key-in Y1") << u"Form5"_s << QString::fromLatin1(form5::kY1);
  QTest::newRow("key-in X2") << u"Form5"_s << QString::fromLatin1(form5::kX2);
  QTest::newRow("key-in Y2") << u"Form5"_s << QString::fromLatin1(form5::kY2);
}

void TestDesktopFonts::numbersShowTheirLeadingDigits() {
  QFETCH(QString, window);
  QFETCH(QString, box);
  ProgramState program;
  MainWindow form1(program);
  form1.show();
  QVERIFY(Activate(form1));
  QVERIFY(KeyIn(form1, 1, kLongX, kLongY));
  QVERIFY(KeyIn(form1, 2, kLongY, kLongX));
  QWidget* keyIn = FindWindow("Form5");
  QVERIFY(keyIn != nullptr);
  QWidget& shown = window == u"Form1" ? static_cast<QWidget&>(form1) : *keyIn;
  QVERIFY(Activate(shown));
  // By Tab through the four boxes, as a user reads them one after the other, and on.
  QWidget* first = Find(shown, window == u"Form1" ? form1::kShowGrid : form5::kX1);
  first->setFocus(Qt::TabFocusReason);
  // Tab goes on until a push button has the focus, so each box on the way has had it and lost it.
  // The window must be active here, or focusWidget() would be null.
  do {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  } while (qobject_cast<QPushButton*>(QApplication::focusWidget()) == nullptr);
  auto* number = Find<QLineEdit>(shown, qPrintable(box));
  QVERIFY(!number->hasFocus());
  QVERIFY2(number->text() == kLongX || number->text() == kLongY, qPrintable(number->text()));
  QVERIFY(ShowsItsStart(*number));
}

void TestDesktopFonts::selectionComesBackWithTheWindow() {
  ProgramState program;
  MainWindow form1(program);
  form1.show();
  QVERIFY(KeyIn(form1, 1, kLongX, kLongY));
  QWidget* keyIn = FindWindow("Form5");
  QVERIFY(keyIn != nullptr && Activate(*keyIn));
  auto* x1 = Find<QLineEdit>(*keyIn, form5::kX1);
  x1->setFocus(Qt::MouseFocusReason);
  x1->end(false);
  // The cursor moves from 25 back to 19 and the anchor stays at the end, which selects the last
  // six characters.
  x1->cursorBackward(true, 6);
  QCOMPARE(x1->selectedText(), u"90.125"_s);
  // Another window comes to the front: the box shows its start; back here, the selection is back.
  QVERIFY(Activate(form1));
  QVERIFY(!x1->hasFocus());
  QVERIFY(ShowsItsStart(*x1));
  QVERIFY(Activate(*keyIn));
  QTRY_VERIFY_WITH_TIMEOUT(x1->hasFocus(), 5000);
  QCOMPARE(x1->selectedText(), u"90.125"_s);
  // Position 19 again, 25 - 6: the selection is back with its direction, the cursor at its front.
  QCOMPARE(x1->cursorPosition(), kLongX.size() - 6);
}

QTEST_MAIN(TestDesktopFonts)
#include "test_desktopfonts.moc"
