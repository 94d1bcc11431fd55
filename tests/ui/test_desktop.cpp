// The windows at the seam with the desktop: who owns each window, over which window a message
// stands, the keys the desktop's conventions promise, colours under any palette, texts that fit,
// a visible focus, and what a screen reader is told.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "mainwindow/mainwindow.h"
#include "startup/startupwindow.h"
#include "tests/ui/desktoptesting.h"
#include "tests/ui/messagecatcher.h"
#include "tests/ui/palettes.h"
#include "tests/ui/windowtesting.h"
#include "toolkit/commandbutton.h"
#include "toolkit/language.h"
#include "toolkit/spinbutton.h"
#include "toolkit/textfit.h"
#include "toolkit/units.h"
#include "windows/accuracywindow.h"
#include "windows/equationwindow.h"
#include "windows/gradientwindow.h"
#include "windows/keyinwindow.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// The text against what lies behind it: the most common colour of the box is the background,
// the colour that stands out most from it the ink.
double InkContrast(const QImage& image, const QRect& logical) {
  // Counts how often each colour occurs in the box, takes the most frequent as the background and
  // returns the strongest contrast of any colour in the box against it. The smoothed edges of
  // letters lie between ink and background, so the maximum is reached by the solid parts of the
  // strokes.
  const QRect box = OnImage(image, logical);
  std::map<QRgb, int> counts;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) ++counts[image.pixel(x, y)];
  }
  // An empty box gives 0, below any limit a caller sets, so it cannot pass for readable text.
  if (counts.empty()) return 0.0;
  const QRgb background =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  // 1 is the contrast of a colour with itself, and the result for a box of one colour, where no
  // text can be seen.
  double best = 1.0;
  for (const auto& [colour, count] : counts) best = std::max(best, Contrast(colour, background));
  return best;
}

// Where a control writes its text, clear of its frame and of a check box's indicator.
QRect TextBox(QWidget& control) {
  // Two systems of coordinates meet here: inside is worked out in the control's own, and onWindow
  // holds the control's place in its window, by which the result is shifted at the end.
  const QRect onWindow(control.mapTo(control.window(), QPoint(0, 0)), control.size());
  QRect inside = control.rect();
  // Tested first, because a CommandButton knows where its caption goes and the other cases would
  // not fit it.
  if (auto* button = qobject_cast<CommandButton*>(&control)) {
    inside = button->CaptionPlace();
  } else if (qobject_cast<QCheckBox*>(&control) != nullptr ||
             qobject_cast<QRadioButton*>(&control) != nullptr) {
    // The style works out the contents' place from the option, which initFrom fills with the
    // control's size and state. Leaving the indicator out keeps its dark outline from being taken
    // for the ink of the text.
    QStyleOptionButton option;
    option.initFrom(&control);
    const bool check = qobject_cast<QCheckBox*>(&control) != nullptr;
    inside = control.style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, &control);
  } else if (qobject_cast<QLineEdit*>(&control) != nullptr || qobject_cast<SpinButton*>(&control)) {
    // Three pixels less on each side: a box of 60 x 20 leaves 54 x 14.
    inside = control.rect().adjusted(3, 3, -3, -3);
  }
  // Cut to what the window shows. A control wholly outside it gives an empty rectangle, which
  // textsAndFiguresStandOut skips.
  return inside.translated(onWindow.topLeft()).intersected(control.window()->rect());
}

// An empty result means that the control writes nothing, and textsAndFiguresStandOut passes over
// it. A SpinButton has no text, so the word "arrows" is returned to have its arrows measured too
// and to name it in a failure.
QString ShownText(QWidget& control) {
  if (auto* label = qobject_cast<QLabel*>(&control)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) return button->text();
  if (auto* box = qobject_cast<QLineEdit*>(&control)) return box->text();
  if (qobject_cast<SpinButton*>(&control) != nullptr) return u"arrows"_s;
  return {};
}

}  // namespace

// The tests build their windows anew, through AllWindows or a MainWindow of their own, and change
// application-wide settings such as palette and style. A failed QVERIFY or QCOMPARE returns from
// the test at once, so whatever has to be undone is left to destructors, init or cleanup and not
// to the last lines of a test.
class TestDesktop : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each row. The palette belongs to the whole application, so without this a dark one
  // would carry over into the next test.
  void init() { UseDesktopPalette(u"light"_s); }
  // Objects given to deleteLater wait for the event loop, and between two rows nothing else makes
  // sure that it runs. Left alive, a window of one row could still be found by name in the next.
  void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  void ownedWindows_data();
  void ownedWindows();
  void messageStandsOverTheWindowThatAsked_data();
  void messageStandsOverTheWindowThatAsked();
  void windowsLieOnTheScreenAtTheirPlaces_data();
  void windowsLieOnTheScreenAtTheirPlaces();
  void enterPressesTheFocusedButton_data();
  void enterPressesTheFocusedButton();
  void startButtonTakesTheFocusAndTheCountdownStops();

  void textsAndFiguresStandOut_data();
  void textsAndFiguresStandOut();
  void focusIsAlwaysVisible_data();
  void focusIsAlwaysVisible();
  void focusFrameEnclosesEveryControl_data();
  void focusFrameEnclosesEveryControl();
  void indicatorsShowOnWhite_data();
  void indicatorsShowOnWhite();
  void longestTextsFit_data();
  void longestTextsFit();
  void buttonCaptionsFitTheirFrames();

  void windowsAsAScreenReaderSeesThem_data();
  void windowsAsAScreenReaderSeesThem();
  void controlNamesForAScreenReader_data();
  void controlNamesForAScreenReader();
};

void TestDesktop::ownedWindows_data() {
  QTest::addColumn<QString>("window");
  QTest::newRow("accuracy") << u"Form2"_s;
  QTest::newRow("equation") << u"Form3"_s;
  QTest::newRow("gradient") << u"Form4"_s;
  QTest::newRow("key-in") << u"Form5"_s;
}

void TestDesktop::ownedWindows() {
  QFETCH(QString, window);
  AllWindows all;
  QWidget& owned = all.Window(window);
  QVERIFY(owned.isVisible());
  // A parent with Qt::Tool: the window system sees it as transient for MainWindow, above it.
  QCOMPARE(owned.parentWidget(), all.form1.get());
  // A widget with a parent is normally drawn inside it; this one must be a window of its own in
  // spite of its parent.
  QVERIFY(owned.isWindow());
  QCOMPARE(owned.windowType(), Qt::Tool);
  // The program's one task-bar entry is the main window's, before it the start-up window's.
  QCOMPARE(all.form1->windowType(), Qt::Window);
  QCOMPARE(all.aboutBox->windowType(), Qt::Window);
}

void TestDesktop::messageStandsOverTheWindowThatAsked_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("owner");
  QTest::newRow("a failing Set X1,Y1 over the key-in window") << u"set"_s << u"Form5"_s;
  QTest::newRow("a failing Find Gradient over the main window") << u"gradient"_s << u"Form1"_s;
}

void TestDesktop::messageStandsOverTheWindowThatAsked() {
  QFETCH(QString, command);
  QFETCH(QString, owner);
  ProgramState program;
  MainWindow form1(program);
  form1.show();
  QVERIFY(Activate(form1));
  // Declared before anything is pressed, so that it is in place when the box comes up: a modal box
  // holds the program in its own event loop until it is answered.
  MessageCatcher catcher;
  QString ownerWhileOpen;
  // The owner can be read only while the box is open, so it is noted here and compared after the
  // box has closed. A box without a parent leaves an empty name, which matches no row.
  catcher.WhileOpen([&] {
    QWidget* box = QApplication::activeModalWidget();
    ownerWhileOpen = box->parentWidget() != nullptr ? box->parentWidget()->objectName() : u""_s;
  });
  QWidget* asker = &form1;
  // The "set" row works in the key-in window, which the main window opens first and which is then
  // looked up by its name; the other row presses the main window's own button.
  if (command == u"set") {
    ClickControl(form1, form1::kKeyIn);
    asker = FindWindow("Form5");
    QVERIFY(asker != nullptr && Activate(*asker));
    // A text with a decimal comma, which this row expects the button to refuse. The last check
    // makes sure it still stands in the box after the message.
    TypeInto(*Find<QLineEdit>(*asker, form5::kX1), u"2,5"_s);
    TypeInto(*Find<QLineEdit>(*asker, form5::kY1), u"1"_s);
    auto* set = Find<QPushButton>(*asker, form5::kSetPoint1);
    // The button is pressed from the keyboard while it has the focus, so that the focus after the
    // message can be compared with it.
    set->setFocus();
    QTest::keyClick(set, Qt::Key_Space);
  } else {
    // No points have been entered in this new program, so there is no gradient to find.
    ClickControl(form1, form1::kFindGradient);
  }
  // The macro keeps the event loop running while it waits, up to five seconds, so the box can be
  // shown and answered in that time.
  QTRY_COMPARE_WITH_TIMEOUT(catcher.messages.size(), 1, 5000);
  QCOMPARE(ownerWhileOpen, owner);
  // After OK the window that asked is active again, with its texts and its focus as they were.
  QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), asker, 5000);
  QVERIFY(asker->isVisible());
  if (command == u"set") {
    QCOMPARE(Find<QLineEdit>(*asker, form5::kX1)->text(), u"2,5"_s);
    QCOMPARE(asker->focusWidget(), Find(*asker, form5::kSetPoint1));
  }
}

void TestDesktop::windowsLieOnTheScreenAtTheirPlaces_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QPoint>("placeTwips");
  // True where the place is meant for the client area, false where it is meant for the frame with
  // its title bar. A twip is 1/1440 inch, so at 96 pixels per inch 15 of them make a pixel and
  // 150, 1950 is 10, 130.
  QTest::addColumn<bool>("byClientArea");
  QTest::newRow("main window") << u"Form1"_s << QPoint(150, 1950) << false;
  QTest::newRow("start-up window") << u"AboutBox"_s << QPoint(120, 405) << false;
  QTest::newRow("accuracy window") << u"Form2"_s << QPoint(4545, 2430) << false;
  QTest::newRow("key-in window") << u"Form5"_s << QPoint(2130, 1545) << false;
  QTest::newRow("equation window") << u"Form3"_s << QPoint(2280, 1545) << true;
  QTest::newRow("gradient window") << u"Form4"_s << QPoint(2820, 2265) << true;
}

void TestDesktop::windowsLieOnTheScreenAtTheirPlaces() {
  QFETCH(QString, window);
  QFETCH(QPoint, placeTwips);
  QFETCH(bool, byClientArea);
  AllWindows all;
  QWidget& shown = all.Window(window);
  QVERIFY(shown.isVisible());
  // The screen without the desktop's panels. The whole frame has to lie in it, title bar included.
  const QRect available = shown.screen()->availableGeometry();
  const QRect frame = shown.frameGeometry();
  QVERIFY2(available.contains(frame), qPrintable(u"frame %1,%2 %3 x %4 on %5 x %6"_s.arg(frame.x())
                                                     .arg(frame.y())
                                                     .arg(frame.width())
                                                     .arg(frame.height())
                                                     .arg(available.width())
                                                     .arg(available.height())));
  const QPoint place(units::TwipsToPixels(placeTwips.x()), units::TwipsToPixels(placeTwips.y()));
  // The corner that the place is meant for. The frame is then shifted by what this corner lacks to
  // its place, which works in both cases since client area and frame move together: with a place
  // of 152, 103 and a client area at 158, 133, the shift is -6, -30.
  const QPoint placed = byClientArea ? shown.geometry().topLeft() : frame.topLeft();
  // The frame as it would stand at its place.
  const QRect wanted = frame.translated(place - placed);
  // Along each axis the place stands where the frame fits there; elsewhere the window moved
  // only up to the edge it would cross.
  if (wanted.left() >= available.left() && wanted.right() <= available.right()) {
    QCOMPARE(placed.x(), place.x());
  } else {
    // Where the frame would cross an edge, it must touch one. A window moved further in than
    // needed touches neither and fails.
    QVERIFY(frame.left() == available.left() || frame.right() == available.right());
  }
  // The height is judged apart from the width, so a window may stand at its place across and still
  // have been moved up or down.
  if (wanted.top() >= available.top() && wanted.bottom() <= available.bottom()) {
    QCOMPARE(placed.y(), place.y());
  } else {
    QVERIFY(frame.top() == available.top() || frame.bottom() == available.bottom());
  }
  // On a screen of 1024 x 768 or more every window stands at its place.
  if (available.width() >= 1024 && available.height() >= 768) QCOMPARE(placed, place);
}

void TestDesktop::enterPressesTheFocusedButton_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("key");
  // Three kinds of value: a window's name, "-" where the press hides the window itself, and "main"
  // where the start button brings up all.standIn.
  QTest::addColumn<QString>("shows");  // the window the press makes visible, or "-" for hidden
  QTest::newRow("Accuracy by Enter")
      << u"Form1"_s << u"Command4"_s << int(Qt::Key_Return) << u"Form2"_s;
  QTest::newRow("Key in by keypad Enter")
      << u"Form1"_s << u"Command6"_s << int(Qt::Key_Enter) << u"Form5"_s;
  QTest::newRow("accuracy OK by Enter")
      << u"Form2"_s << u"Command1"_s << int(Qt::Key_Return) << u"-"_s;
  QTest::newRow("key-in Done by Enter")
      << u"Form5"_s << u"Command3"_s << int(Qt::Key_Return) << u"-"_s;
  QTest::newRow("start button by Enter")
      << u"AboutBox"_s << u"Command1"_s << int(Qt::Key_Return) << u"main"_s;
}

void TestDesktop::enterPressesTheFocusedButton() {
  QFETCH(QString, window);
  QFETCH(QString, button);
  QFETCH(int, key);
  QFETCH(QString, shows);
  AllWindows all;
  QWidget& target = all.Window(window);
  if (window == u"AboutBox") {
    // The start button takes the focus at the fifth tick, as
    // startButtonTakesTheFocusAndTheCountdownStops shows; the ticks are given by hand to save the
    // wait.
    for (int tick = 0; tick < 5; ++tick) all.aboutBox->CountdownTick();
  }
  if (window == u"Form1") {
    // The window that the press should bring up is open already. Left visible, it would pass the
    // check at the end without any press.
    all.Window(shows).hide();
  }
  QVERIFY(Activate(target));
  auto* pressed = Find<QPushButton>(target, qPrintable(button));
  pressed->setFocus();
  // QPushButton answers Enter by itself only when it is a default or auto-default button. With
  // both ruled out, the press has to come from the program's own handling of the key.
  QVERIFY(!pressed->isDefault() && !pressed->autoDefault());
  // A real keypad Enter arrives with the keypad modifier, so the test sends it that way.
  QTest::keyClick(pressed, Qt::Key(key),
                  key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  if (shows == u"-") {
    QVERIFY(!target.isVisible());
  } else if (shows == u"main") {
    QVERIFY(all.standIn.isVisible());
  } else {
    QVERIFY(all.Window(shows).isVisible());
    // The window that came up takes the keyboard.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &all.Window(shows), 5000);
  }
}

// Calls CountdownTick directly and does not wait for the timer. After four ticks the timer must
// still run; the fifth shows 0, gives the start button the focus and stops the timer.
void TestDesktop::startButtonTakesTheFocusAndTheCountdownStops() {
  QWidget standIn;
  StartupWindow box(standIn);
  box.show();
  QVERIFY(Activate(box));
  auto* timer = box.findChild<QTimer*>(QString::fromLatin1(aboutBox::kTimer));
  auto* countdown = Find<QLabel>(box, aboutBox::kCountdown);
  for (int tick = 0; tick < 4; ++tick) box.CountdownTick();
  QVERIFY(timer->isActive());
  box.CountdownTick();
  QCOMPARE(QApplication::focusWidget(), Find(box, aboutBox::kStart));
  // Later ticks would change nothing visible: the timer no longer wakes the program.
  QVERIFY(!timer->isActive());
  QCOMPARE(countdown->text(), u"0"_s);
  // Sent to whatever has the focus, as a user's key would be; the start button then has to show
  // the widget that StartupWindow was given.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QVERIFY(standIn.isVisible());
}

void TestDesktop::textsAndFiguresStandOut_data() {
  QTest::addColumn<QString>("palette");
  QTest::addColumn<QString>("window");
  // Three palettes by six windows make 18 rows, each with its own name, so that a failure tells
  // both.
  for (const QString& palette : {u"light"_s, u"dark"_s, u"high contrast"_s}) {
    for (const QString& window :
         {u"Form1"_s, u"Form2"_s, u"Form3"_s, u"Form4"_s, u"Form5"_s, u"AboutBox"_s}) {
      QTest::addRow("%s, %s", qPrintable(window), qPrintable(palette)) << palette << window;
    }
  }
}

void TestDesktop::textsAndFiguresStandOut() {
  QFETCH(QString, palette);
  QFETCH(QString, window);
  // Set before the windows are built, so that they start under this palette as on a desktop that
  // uses it.
  QVERIFY(UseDesktopPalette(palette));
  AllWindows all;
  QVERIFY(all.exposed);
  QWidget& shown = all.Window(window);
  // The mark of the focus could stand out more than the text and would then be measured as its
  // ink.
  if (QApplication::focusWidget() != nullptr) QApplication::focusWidget()->clearFocus();
  const QImage picture = Grab(shown);
  int measured = 0;
  for (QWidget* control : shown.findChildren<QWidget*>()) {
    // findChildren goes down into the owned windows too, since they are children of the main one.
    // Their controls are not in this picture and are measured in their own rows.
    if (control->window() != &shown || !control->isVisible() || ShownText(*control).isEmpty()) {
      continue;
    }
    const QRect box = TextBox(*control);
    if (box.isEmpty()) continue;
    const double contrast = InkContrast(picture, box);
    QVERIFY2(contrast >= 4.5,
             qPrintable(u"%1 \"%2\": %3 : 1"_s.arg(control->objectName(), ShownText(*control))
                            .arg(contrast, 0, 'f', 2)));
    ++measured;
  }
  // If the loop skipped every control, the test would pass without having looked at anything.
  QVERIFY(measured > 0);
  if (window == u"Form1") {
    // The figures: every pixel of the plotting area is the white background or stands out from it.
    const QRect plot = OnImage(picture, QRect(0, 0, 378, 378));
    int ink = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
      for (int x = plot.left(); x <= plot.right(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        // Only pure white counts as background. Any other colour has to reach 4.5 : 1, so even a
        // pale grey line or a smoothed edge in the figures fails.
        if (pixel == qRgb(255, 255, 255)) continue;
        ++ink;
        QVERIFY2(Contrast(pixel, qRgb(255, 255, 255)) >= 4.5, qPrintable(QColor(pixel).name()));
      }
    }
    // Axes, grid, markers and line were drawn.
    QVERIFY(ink > 1000);
  }
}

void TestDesktop::focusIsAlwaysVisible_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::newRow("Show Grid") << u"Form1"_s << u"Check1"_s;
  QTest::newRow("ScaleCm spin") << u"Form1"_s << u"SpinButton1"_s;
  QTest::newRow("X1 box, locked") << u"Form1"_s << u"Text1"_s;
  QTest::newRow("Draw, white") << u"Form1"_s << u"Command2"_s;
  QTest::newRow("Key in, default background") << u"Form1"_s << u"Command6"_s;
  QTest::newRow("accuracy option") << u"Form2"_s << u"Option3"_s;
  QTest::newRow("accuracy OK") << u"Form2"_s << u"Command1"_s;
  QTest::newRow("key-in X1 box, white") << u"Form5"_s << u"Text1"_s;
  QTest::newRow("key-in Y1 box, default background") << u"Form5"_s << u"Text2"_s;
  QTest::newRow("Set X1,Y1") << u"Form5"_s << u"Command1"_s;
}

void TestDesktop::focusIsAlwaysVisible() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  // Windows are built anew for each palette and go at the end of each turn, before the next
  // palette is set.
  for (const QString& palette : {u"light"_s, u"dark"_s, u"high contrast"_s}) {
    QVERIFY(UseDesktopPalette(palette));
    AllWindows all;
    QWidget& shown = all.Window(window);
    QVERIFY(Activate(shown));
    QWidget* target = Find(shown, qPrintable(control));
    // Away to a control elsewhere in the window, then back by the pointer, not by a key.
    QWidget* away = Find(shown, control == u"Command1" ? "Text3" : "Command1");
    // The control that holds the focus first must differ from the target, or nothing would change
    // between the pictures. In the accuracy window these are Command1 and Option3: Option3 when
    // Command1 is the target, Command1 otherwise.
    if (window == u"Form2") away = Find(shown, control == u"Command1" ? "Option3" : "Command1");
    away->setFocus(Qt::MouseFocusReason);
    const QImage before = Grab(shown);
    // Some styles draw the focus only after the keyboard has moved it, so a pointer's reason is
    // the harder case for a visible mark.
    target->setFocus(Qt::MouseFocusReason);
    QVERIFY(target->hasFocus());
    const QImage after = Grab(shown);
    // Limited to the target's own area: the mark that disappears from the other control would
    // otherwise count as a change.
    const QRect around =
        OnImage(before, QRect(target->mapTo(&shown, QPoint(0, 0)), target->size()));
    // Compares each pixel with itself before and after the focus came, and keeps the strongest
    // change. 1 means that nothing changed.
    double mark = 1.0;
    for (int y = around.top(); y <= around.bottom(); ++y) {
      for (int x = around.left(); x <= around.right(); ++x) {
        mark = std::max(mark, Contrast(before.pixel(x, y), after.pixel(x, y)));
      }
    }
    QVERIFY2(mark >= 3.0, qPrintable(u"%1: %2 : 1"_s.arg(palette).arg(mark, 0, 'f', 2)));
  }
}

namespace {

// Where the control's look changed by at least 3 : 1 when it took the focus: a frame around the
// changed pixels' middle, whole, so that nothing of the unchanged inside reaches its edge. Empty
// when it is; else what is wrong.
QString FocusFrameFault(const QImage& before, const QImage& after, const QRect& device) {
  // One entry for each pixel of the control: 0 for unchanged, 1 for changed by the focus, 2 for
  // unchanged and reached from the middle. The search spreads over zeros only, so the changed
  // pixels act as walls, and a frame without a gap keeps it inside.
  std::vector<char> marked(static_cast<std::size_t>(device.width() * device.height()), 0);
  // The place of a pixel in marked, row by row from the control's corner. With a corner at 10, 20
  // and a width of 50, the pixel at 12, 21 has index 1 * 50 + 2 = 52.
  const auto at = [&](int x, int y) {
    return static_cast<std::size_t>((y - device.top()) * device.width() + (x - device.left()));
  };
  QRect frame;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    for (int x = device.left(); x <= device.right(); ++x) {
      if (Contrast(before.pixel(x, y), after.pixel(x, y)) >= 3.0) {
        marked[at(x, y)] = 1;
        // Grows to the smallest rectangle around the changed pixels, which may be smaller than the
        // control.
        frame |= QRect(x, y, 1, 1);
      }
    }
  }
  if (frame.isEmpty()) return u"no pixel changes by 3 : 1"_s;
  // From the middle through the unchanged pixels, one step at a time up, down, left or right.
  std::vector<QPoint> open{frame.center()};
  // A changed middle means that the control was filled and not framed, so there is no unchanged
  // inside to start from.
  if (marked[at(frame.center().x(), frame.center().y())]) return u"no inside"_s;
  marked[at(frame.center().x(), frame.center().y())] = 2;
  while (!open.empty()) {
    const QPoint point = open.back();
    open.pop_back();
    // The search has come to the edge of the rectangle through unchanged pixels, so the frame has
    // a gap. Stopping here also keeps the search in bounds: steps are taken only from points
    // inside the edge, and so next never leaves the rectangle or the array.
    if (point.x() == frame.left() || point.x() == frame.right() || point.y() == frame.top() ||
        point.y() == frame.bottom()) {
      return u"the frame is open at (%1, %2)"_s.arg(point.x() - device.left())
          .arg(point.y() - device.top());
    }
    // Without diagonal steps, frame pixels that touch only at their corners still close the frame,
    // as in a rounded corner.
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint next = point + step;
      if (marked[at(next.x(), next.y())] == 0) {
        // Marked when it is put on the list and not when it is taken off, so no pixel is listed
        // twice and the search ends.
        marked[at(next.x(), next.y())] = 2;
        open.push_back(next);
      }
    }
  }
  return {};
}

// The desktop's style for one test, and the one before it again at the test's end, also when
// the test stops at a failed check.
class StyleForTheTest {
 public:
  // The name is kept and not a pointer, because QApplication deletes the old style when a new one
  // is set. The initialiser reads the name before the body changes the style.
  explicit StyleForTheTest(const QString& style) : before(QApplication::style()->name()) {
    QApplication::setStyle(style);
  }
  ~StyleForTheTest() { QApplication::setStyle(before); }
  // A copy would set the old style a second time, at the end of its own life.
  StyleForTheTest(const StyleForTheTest&) = delete;
  StyleForTheTest& operator=(const StyleForTheTest&) = delete;

 private:
  QString before;
};

}  // namespace

// Two styles by four palettes make eight rows. indicatorsShowOnWhite_data calls this function for
// its own rows, so a change here applies to both tests.
void TestDesktop::focusFrameEnclosesEveryControl_data() {
  QTest::addColumn<QString>("style");
  QTest::addColumn<QString>("palette");
  for (const QString& style : {u"Fusion"_s, u"Windows"_s}) {
    for (const QString& palette :
         {u"light"_s, u"dark"_s, u"high contrast"_s, u"high contrast light"_s}) {
      QTest::addRow("%s, %s", qPrintable(style), qPrintable(palette)) << style << palette;
    }
  }
}

void TestDesktop::focusFrameEnclosesEveryControl() {
  QFETCH(QString, style);
  QFETCH(QString, palette);
  // Comes before the palette, since "light" asks the current style for its standard palette. It
  // also stands outside the inner block, so the windows are gone before the old style returns.
  const StyleForTheTest styleForTheTest(style);
  QVERIFY(UseDesktopPalette(palette));
  // Faults are collected and reported together at the end, so one run names all the controls of a
  // row that fail.
  QStringList faults;
  {
    AllWindows all;
    // Brings the countdown to its end, after which the start button can take the focus and is
    // examined as well.
    for (int tick = 0; tick < 5; ++tick) all.aboutBox->CountdownTick();
    for (const QString& name :
         {u"Form1"_s, u"Form2"_s, u"Form3"_s, u"Form4"_s, u"Form5"_s, u"AboutBox"_s}) {
      QWidget& window = all.Window(name);
      QVERIFY(Activate(window));
      for (QWidget* control : window.findChildren<QWidget*>()) {
        // Leaves out controls of owned windows, which are examined with their own window, hidden
        // ones, and those that cannot take the focus.
        if (control->window() != &window || !control->isVisible() ||
            control->focusPolicy() == Qt::NoFocus) {
          continue;
        }
        // Another control of the window has the focus, or none has.
        if (QApplication::focusWidget() != nullptr) QApplication::focusWidget()->clearFocus();
        // The picture without the focus is taken anew for each control, so that the two pictures
        // differ by this control's focus and not by what came before.
        const QImage unfocused = Grab(window);
        control->setFocus(Qt::MouseFocusReason);
        QVERIFY(control->hasFocus());
        const QImage focused = Grab(window);
        const QString fault = FocusFrameFault(
            unfocused, focused,
            OnImage(unfocused, QRect(control->mapTo(&window, QPoint(0, 0)), control->size())));
        if (!fault.isEmpty()) faults << u"%1 %2: %3"_s.arg(name, control->objectName(), fault);
      }
    }
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
}

void TestDesktop::indicatorsShowOnWhite_data() {
  focusFrameEnclosesEveryControl_data();
}

// Looks at the check boxes and radio buttons of the two windows and counts how many pixels of each
// indicator can be told from white.
void TestDesktop::indicatorsShowOnWhite() {
  QFETCH(QString, style);
  QFETCH(QString, palette);
  const StyleForTheTest styleForTheTest(style);
  QVERIFY(UseDesktopPalette(palette));
  QStringList faults;
  {
    AllWindows all;
    // Keeps a focus mark from being counted as part of an indicator.
    if (QApplication::focusWidget() != nullptr) QApplication::focusWidget()->clearFocus();
    for (const QString& name : {u"Form1"_s, u"Form2"_s}) {
      QWidget& window = all.Window(name);
      const QImage picture = Grab(window);
      for (QAbstractButton* control : window.findChildren<QAbstractButton*>()) {
        const bool check = qobject_cast<QCheckBox*>(control) != nullptr;
        if (control->window() != &window || !control->isVisible() ||
            (!check && qobject_cast<QRadioButton*>(control) == nullptr)) {
          continue;
        }
        // The round or the square a user ticks: half its outline's worth of pixels show on the
        // white around it.
        QStyleOptionButton option;
        // Gives the style the size and state it needs to work out the indicator's place, which it
        // returns in the control's own coordinates; the shift to the window's follows.
        option.initFrom(control);
        const QRect indicator = control->style()
                                    ->subElementRect(check ? QStyle::SE_CheckBoxIndicator
                                                           : QStyle::SE_RadioButtonIndicator,
                                                     &option, control)
                                    .translated(control->mapTo(&window, QPoint(0, 0)));
        const QRect device = OnImage(picture, indicator);
        int shown = 0;
        for (int y = device.top(); y <= device.bottom(); ++y) {
          for (int x = device.left(); x <= device.right(); ++x) {
            if (Contrast(picture.pixel(x, y), qRgb(255, 255, 255)) >= 1.5) ++shown;
          }
        }
        // The outline of a rectangle has about 2 * (width + height) pixels, and half of that is
        // asked for: an indicator of 13 x 13 needs 26 of its 169 pixels.
        if (shown < device.width() + device.height()) {
          faults << u"%1 %2: %3 pixels show"_s.arg(name, control->objectName()).arg(shown);
        }
      }
    }
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
}

void TestDesktop::longestTextsFit_data() {
  QTest::addColumn<int>("digits");
  QTest::addColumn<QString>("x1");
  QTest::addColumn<QString>("y1");
  QTest::addColumn<QString>("x2");
  QTest::addColumn<QString>("y2");
  QTest::addColumn<QString>("gradient");
  QTest::addColumn<QString>("equation");
  // The 16-bit rounding bounds a number to seven characters.
  QTest::newRow("two decimals") << 2 << u"0"_s << u"-327.67"_s << u"1"_s << u"-655.35"_s
                                << u"The Gradient is -327.68"_s << u"Y = -327.68 X - 327.67"_s;
  QTest::newRow("three decimals") << 3 << u"0"_s << u"-32.767"_s << u"1"_s << u"-65.535"_s
                                  << u"The Gradient is -32.768"_s << u"Y = -32.768 X - 32.767"_s;
}

void TestDesktop::longestTextsFit() {
  QFETCH(int, digits);
  QFETCH(QString, x1);
  QFETCH(QString, y1);
  QFETCH(QString, x2);
  QFETCH(QString, y2);
  QFETCH(QString, gradient);
  QFETCH(QString, equation);
  ProgramState program;
  MainWindow form1(program);
  form1.show();
  // The accuracy comes first, then both points, then the two buttons. The results are written with
  // the chosen number of decimals, and their windows are looked up after the buttons have been
  // pressed.
  QVERIFY(ChooseAccuracy(form1, digits));
  QVERIFY(KeyIn(form1, 1, x1, y1));
  QVERIFY(KeyIn(form1, 2, x2, y2));
  ClickControl(form1, form1::kFindGradient);
  ClickControl(form1, form1::kFindEquation);
  struct Shown {
    QLabel* label;
    QString text;
  };
  QWidget* form3 = FindWindow("Form3");
  QWidget* form4 = FindWindow("Form4");
  QVERIFY(form3 != nullptr && form4 != nullptr);
  const std::array<Shown, 2> texts{{
      {Find<QLabel>(*form4, form4::kGradient), gradient},
      {Find<QLabel>(*form3, form3::kEquation), equation},
  }};
  for (const Shown& shown : texts) {
    // The wanted text has to be there before it is measured, or a shorter one could seem to fit.
    QCOMPARE(shown.label->text(), shown.text);
    // Whole inside what can be seen of the label, in no font smaller than 7.5 points.
    const QRect visible = shown.label->contentsRect().intersected(
        shown.label->window()->rect().translated(-shown.label->pos()));
    // visible is in the label's own coordinates: taking the label's position away from the
    // window's rectangle puts a window of 200 x 40, with the label at 10, 5, at -10, -5. What the
    // window cuts off from the label therefore does not count as room.
    const double width = TextWidth(*shown.label, shown.label->font(), shown.text);
    QVERIFY2(width <= visible.width(),
             qPrintable(u"%1: %2 in %3"_s.arg(shown.text).arg(width).arg(visible.width())));
    QVERIFY(shown.label->font().pointSizeF() >= kSmallestPoints);
    // The font's height is fractional and the room is in whole pixels, so one pixel of leeway is
    // given.
    QVERIFY(QFontMetricsF(shown.label->font(), shown.label).height() <= visible.height() + 1);
  }
}

// Lays each caption out in its place with the flags in kCaptionFlags. boundingRect may return more
// than the rectangle it was given, and a caption that is too long or too high shows itself by
// that.
void TestDesktop::buttonCaptionsFitTheirFrames() {
  AllWindows all;
  for (const QString& window : {u"Form1"_s, u"Form2"_s, u"Form5"_s, u"AboutBox"_s}) {
    for (auto* button : all.Window(window).findChildren<CommandButton*>()) {
      const QRect place = button->CaptionPlace();
      const QRect needed = QFontMetrics(button->font(), button)
                               .boundingRect(place, CommandButton::kCaptionFlags, button->text());
      QVERIFY2(place.contains(needed), qPrintable(u"%1 %2"_s.arg(window, button->text())));
    }
  }
}

void TestDesktop::windowsAsAScreenReaderSeesThem_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
  // Counts what a screen reader is offered directly under the window: hidden controls are left
  // out, and the main window's 20 include the plotting area and the status bar.
  QTest::addColumn<int>("children");
  QTest::newRow("main window, with the plotting area and the status bar of its messages")
      << u"Form1"_s << int(QAccessible::Window) << u"Tarvelo"_s << u""_s << 20;
  QTest::newRow("accuracy, without its hidden digits box")
      << u"Form2"_s << int(QAccessible::Dialog) << u"Accuracy"_s << u""_s << 7;
  // The result stands in the description too, so that it is told along with the window's name. The
  // values are those of the points that AllWindows sets up.
  QTest::newRow("equation, a frame with only the equation")
      << u"Form3"_s << int(QAccessible::Window) << u"Equation"_s << u"Y = 1.11 X + 0.22"_s << 1;
  QTest::newRow("gradient, a frame")
      << u"Form4"_s << int(QAccessible::Window) << u"Gradient"_s << u"The Gradient is 1.11"_s << 1;
  QTest::newRow("key-in") << u"Form5"_s << int(QAccessible::Dialog) << u"Manualy enter values"_s
                          << u""_s << 11;
  // No ticks are given in this test, so the window is met as it first opens.
  QTest::newRow("start-up, during the countdown")
      << u"AboutBox"_s << int(QAccessible::Window) << u"Tarvelo"_s << u""_s << 6;
}

void TestDesktop::windowsAsAScreenReaderSeesThem() {
  QFETCH(QString, window);
  QFETCH(int, role);
  QFETCH(QString, name);
  QFETCH(QString, description);
  QFETCH(int, children);
  AllWindows all;
  QWidget& shown = all.Window(window);
  // Qt keeps the interface in its own cache, so it is not deleted here.
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&shown);
  QVERIFY(frame != nullptr);
  QCOMPARE(int(frame->role()), role);
  QCOMPARE(frame->text(QAccessible::Name), name);
  QCOMPARE(frame->text(QAccessible::Description), description);
  QCOMPARE(frame->childCount(), children);
  for (int index = 0; index < frame->childCount(); ++index) {
    QAccessibleInterface* child = frame->child(index);
    QVERIFY(child != nullptr);
    // Null for a part that is an object but no widget. Such a part is accepted only as the
    // plotting area, known by its object's name, or as the status bar, known by its role.
    auto* control = qobject_cast<QWidget*>(child->object());
    // The plotting area, which the window paints itself, and the status bar its messages stand
    // on are the parts that are no widgets.
    const bool part = control == nullptr && (child->object()->objectName() == u"Plot"_s ||
                                             child->role() == QAccessible::StatusBar);
    QVERIFY2((control != nullptr && control->isVisible()) || part,
             qPrintable(child->text(QAccessible::Name)));
    QVERIFY(!child->state().invisible);
    // A screen reader walks both ways, from window to child and back, so the two directions have
    // to agree on the index.
    QCOMPARE(frame->indexOfChild(child), index);
  }
}

void TestDesktop::controlNamesForAScreenReader_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::newRow("the scale as one phrase")
      << u"Form1"_s << u"Label3"_s << int(QAccessible::StaticText) << u"Scale 1 : 1"_s;
  // The names say which arrow does what because the direction is the reverse of the usual one:
  // down increases.
  QTest::newRow("ScaleUnits spin") << u"Form1"_s << u"SpinButton2"_s << int(QAccessible::SpinBox)
                                   << u"Scale units: down arrow increases, up arrow decreases"_s;
  QTest::newRow("ScaleCm spin") << u"Form1"_s << u"SpinButton1"_s << int(QAccessible::SpinBox)
                                << u"Scale centimetres: down arrow increases, up arrow decreases"_s;
  QTest::newRow("main X2 box") << u"Form1"_s << u"Text3"_s << int(QAccessible::EditableText)
                               << u"X2"_s;
  QTest::newRow("option 0") << u"Form2"_s << u"Option1"_s << int(QAccessible::RadioButton)
                            << u"0 decimal places"_s;
  QTest::newRow("option 1 in the singular")
      << u"Form2"_s << u"Option2"_s << int(QAccessible::RadioButton) << u"1 decimal place"_s;
  QTest::newRow("option 3") << u"Form2"_s << u"Option4"_s << int(QAccessible::RadioButton)
                            << u"3 decimal places"_s;
  QTest::newRow("key-in X1 by its caption")
      << u"Form5"_s << u"Text1"_s << int(QAccessible::EditableText) << u"X1"_s;
  QTest::newRow("key-in Y2 by its caption")
      << u"Form5"_s << u"Text4"_s << int(QAccessible::EditableText) << u"Y2"_s;
}

void TestDesktop::controlNamesForAScreenReader() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(int, role);
  QFETCH(QString, name);
  // English as the program speaks it from its start, its plural forms ("1 decimal place") too.
  qputenv("LANGUAGE", "C");
  // Called after LANGUAGE is set and before AllWindows builds the windows, so that the names
  // compared below come out in English whatever the tester's own language is.
  UseUserLanguage();
  AllWindows all;
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(Find(all.Window(window), qPrintable(control)));
  QVERIFY(accessible != nullptr);
  QCOMPARE(int(accessible->role()), role);
  QCOMPARE(accessible->text(QAccessible::Name), name);
}

// Creates the QApplication that the windows need and runs the slots in the order of their
// declaration. The class is declared in a .cpp file, so its generated .moc file is included after
// it.
QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
