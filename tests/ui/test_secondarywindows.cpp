// The accuracy, equation, gradient and key-in windows on their own, behind a recording stand-in for
// the main window.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "messagecatcher.h"
#include "model/numbers.h"
#include "tests/ui/windowtesting.h"
#include "toolkit/textbox.h"
#include "toolkit/units.h"
#include "windows/accuracywindow.h"
#include "windows/equationwindow.h"
#include "windows/gradientwindow.h"
#include "windows/keyinwindow.h"
#include "windows/secondarywindows.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// One recorded call, with the coordinates kept as text, not numbers: "2.50" and "2.5" are
// different calls here. The defaulted comparison is what lets a whole vector of calls be compared
// with an expected one.
struct KeyInCall {
  int point;
  std::string x;
  std::string y;
  bool operator==(const KeyInCall&) const = default;
};

// Takes the place of the main window as the receiver of key-in points. A test reads back `calls`,
// or sets `failWith` to have the call throw.
class RecordingTarget : public KeyInTarget {
 public:
  void SetPointFromKeyIn(int point, const std::string& xText, const std::string& yText) override {
    // Recorded before the throw, so a test with `failWith` set can still count the calls that
    // reached the target.
    calls.push_back({point, xText, yText});
    if (failWith) throw CalculationFailure(FailureKind::NotANumber);
  }
  std::vector<KeyInCall> calls;
  bool failWith = false;
};

// Gives the text of the kinds of control that the layout rows name. Radio buttons and push buttons
// both go through QAbstractButton. Any other widget gives a null string, which fails a row that
// expects some text.
QString ControlText(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* box = qobject_cast<const QLineEdit*>(&control)) return box->text();
  return {};
}

}  // namespace

// Qt Test runs init() before and cleanup() after every test function, and again for every row of a
// `_data` function, so each row starts with no windows and with default records. The windows work
// on the records held here, so a test can change a record and look at the window, or click in the
// window and look at the record.
class TestSecondaryWindows : public QObject {
  Q_OBJECT

 private slots:
  // The target and both records are set before SecondaryWindows is built on them. cleanup() has
  // already destroyed the former windows, so putting the records back to their defaults is not
  // seen by any window of the last test.
  void init() {
    target = std::make_unique<RecordingTarget>();
    accuracy = AccuracySetting{};
    results = LineResults{};
    windows = std::make_unique<SecondaryWindows>(*target, accuracy, results);
  }
  // A window closed with WA_DeleteOnClose is only queued for deletion, and that normally waits for
  // the event loop. Sending the queued deletions here keeps a window closed by one test from
  // living on into the next, where windows are looked up by name.
  void cleanup() {
    windows.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void layout_data();
  void layout();
  void fonts_data();
  void fonts();
  void equationPartsLieBelowTheClientArea();

  void accuracyIsTwoBeforeAnyOpening();
  void choiceActsBeforeOk_data();
  void choiceActsBeforeOk();
  void choiceByArrowKeys();
  void okHidesAndReopeningShowsTheLastChoice();
  void openingAVisibleAccuracyWindowChangesNothing();
  void closeBoxDiscardsTheChoice();
  void okRejectsDigitsThatDoNotConvert();
  void accuracyFocusStartsOnOkThenGoesToTheOptions();

  void setPassesTextsAsTyped_data();
  void setPassesTextsAsTyped();
  void doneKeepsTextsAndCloseBoxEmptiesThem();
  void keyInFocusOrder();
  void failingTargetDoesNotUnwindThroughTheWindow();
  void longTextsReachTheTargetWholeOrAreRefused_data();
  void longTextsReachTheTargetWholeOrAreRefused();

  void equationWindowShowsItsRecord();
  void gradientWindowShowsItsRecord();
  void closedResultWindowsComeBackWithTheirInitialTexts();

  void destructionDeletesTheWindows();

 private:
  // Opens the window that a data row names. A name other than the first three falls through to the
  // key-in window, so layout() compares the object name first and a mistyped row fails there.
  QWidget& Window(const QString& name) {
    if (name == u"Form2") return Accuracy();
    if (name == u"Form3") return Equation();
    if (name == u"Form4") return Gradient();
    return KeyIn();
  }
  // Each opens its window as the program does and gives it.
  AccuracyWindow& Accuracy() {
    // Opening comes before the lookup, because the reference needs an existing window. Calling
    // this again gives the same window while it is open or hidden, and a new one after it was
    // closed.
    windows->OpenAccuracyWindow();
    return *FindWindow<AccuracyWindow>("Form2");
  }
  KeyInWindow& KeyIn() {
    windows->OpenKeyInWindow();
    return *FindWindow<KeyInWindow>("Form5");
  }
  GradientWindow& Gradient() {
    // The record itself carries whether its window is shown, so the flag is set before the record
    // is handed over. Closing the window clears it again, as
    // closedResultWindowsComeBackWithTheirInitialTexts() checks.
    results.Gradient.WindowShown = true;
    windows->ShowGradientWindow(results.Gradient);
    return *FindWindow<GradientWindow>("Form4");
  }
  EquationWindow& Equation() {
    // The flag is set first, as for the gradient. A second call on an open window must give the
    // same object, which equationWindowShowsItsRecord() compares by address.
    results.Equation.WindowShown = true;
    windows->ShowEquationWindow(results.Equation);
    return *FindWindow<EquationWindow>("Form3");
  }

  // Changed by the accuracy window at the click itself, so tests read the choice here without
  // pressing OK.
  AccuracySetting accuracy;
  LineResults results;
  std::unique_ptr<RecordingTarget> target;
  // Declared last, so it is destroyed first: the windows go while the target and the records they
  // work on still exist.
  std::unique_ptr<SecondaryWindows> windows;
};

// Positions and sizes are in twips, 1440 to the inch. At 96 pixels per inch that is 15 twips to a
// pixel, so the OK button of 1215 by 255 twips is 81 by 17 pixels. The texts are those of a window
// just opened on default records.
void TestSecondaryWindows::layout_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");  // empty: the window's caption and client size
  QTest::addColumn<QRect>("twips");
  QTest::addColumn<QString>("text");

  QTest::newRow("accuracy window")
      << u"Form2"_s << u""_s << QRect(0, 0, 1560, 2310) << u"Accuracy"_s;
  QTest::newRow("accuracy OK") << u"Form2"_s << u"Command1"_s << QRect(120, 1920, 1215, 255)
                               << u"OK"_s;
  QTest::newRow("accuracy option 2")
      << u"Form2"_s << u"Option3"_s << QRect(120, 960, 1335, 255) << u"2"_s;
  QTest::newRow("accuracy option 0")
      << u"Form2"_s << u"Option1"_s << QRect(120, 480, 1095, 255) << u"0"_s;
  QTest::newRow("accuracy heading")
      << u"Form2"_s << u"Label1"_s << QRect(120, 120, 1695, 255) << u"Give values to"_s;
  QTest::newRow("accuracy footer")
      << u"Form2"_s << u"Label2"_s << QRect(120, 1560, 1455, 255) << u"decimal places."_s;
  // The box starts at 2040 twips in a window 1560 wide, so it lies outside the client area. It is
  // hidden as well, which accuracyIsTwoBeforeAnyOpening() checks.
  QTest::newRow("accuracy digits box")
      << u"Form2"_s << u"Text1"_s << QRect(2040, 600, 615, 975) << u"2"_s;

  QTest::newRow("equation window")
      << u"Form3"_s << u""_s << QRect(0, 0, 2430, 570) << u"Equation"_s;
  QTest::newRow("equation text") << u"Form3"_s << u"Label6"_s << QRect(0, 0, 2295, 495) << u""_s;
  // At 1800 twips down in a window 570 high, this label is out of sight. Its text is its own name
  // because no sign has been written to the record yet.
  QTest::newRow("equation sign") << u"Form3"_s << u"Label5"_s << QRect(960, 1800, 495, 255)
                                 << u"Label5"_s;
  QTest::newRow("equation gradient")
      << u"Form3"_s << u"Label2"_s << QRect(1440, 840, 1215, 375) << u"Label2"_s;
  QTest::newRow("equation intercept")
      << u"Form3"_s << u"Label4"_s << QRect(1560, 1320, 1095, 375) << u"Label4"_s;
  QTest::newRow("equation unused 1")
      << u"Form3"_s << u"Label1"_s << QRect(120, 840, 855, 375) << u"Label1"_s;
  QTest::newRow("equation unused 3")
      << u"Form3"_s << u"Label3"_s << QRect(120, 1320, 735, 375) << u"Label3"_s;

  QTest::newRow("gradient window")
      << u"Form4"_s << u""_s << QRect(0, 0, 2460, 510) << u"Gradient"_s;
  // The label reaches below the window's edge: 120 + 615 = 735 twips against a client height of
  // 510.
  QTest::newRow("gradient text") << u"Form4"_s << u"Label1"_s << QRect(120, 120, 2295, 615)
                                 << u"The Gradient is 0.000"_s;

  QTest::newRow("key-in window") << u"Form5"_s << u""_s << QRect(0, 0, 5085, 1845)
                                 << u"Manualy enter values"_s;
  QTest::newRow("key-in Y1 label")
      << u"Form5"_s << u"Label2"_s << QRect(2040, 120, 375, 375) << u"Y1"_s;
  QTest::newRow("key-in X2 label")
      << u"Form5"_s << u"Label3"_s << QRect(120, 840, 375, 375) << u"X2"_s;
  QTest::newRow("key-in X1 box") << u"Form5"_s << u"Text1"_s << QRect(600, 120, 1095, 375) << u""_s;
  QTest::newRow("key-in Y2 box") << u"Form5"_s << u"Text4"_s << QRect(2520, 840, 1095, 375)
                                 << u""_s;
  QTest::newRow("key-in set 1") << u"Form5"_s << u"Command1"_s << QRect(3720, 120, 1335, 375)
                                << u"Set X1,Y1"_s;
  QTest::newRow("key-in set 2") << u"Form5"_s << u"Command2"_s << QRect(3720, 840, 1335, 375)
                                << u"Set X2,Y2"_s;
  QTest::newRow("key-in done") << u"Form5"_s << u"Command3"_s << QRect(1800, 1320, 1335, 375)
                               << u"Done"_s;
}

// Opens the row's window afresh, checks what holds for the window as a whole, then either its
// caption and size or one control in it.
void TestSecondaryWindows::layout() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(QRect, twips);
  QFETCH(QString, text);

  QWidget& form = Window(window);
  QCOMPARE(form.objectName(), window);
  QVERIFY(form.isWindow());
  // Without a parent no other widget deletes the window, so its life ends by its own close box or
  // with SecondaryWindows.
  QVERIFY(form.parentWidget() == nullptr);
  // This attribute makes the close box discard the window, while hiding it keeps the object and
  // its contents.
  QVERIFY(form.testAttribute(Qt::WA_DeleteOnClose));
  if (control.isEmpty()) {
    QCOMPARE(form.windowTitle(), text);
    // Only the size is compared; where the window stands on the screen is not part of the row.
    QCOMPARE(form.size(), units::TwipsRect(0, 0, twips.width(), twips.height()).size());
    return;
  }
  QWidget* widget = Find(form, qPrintable(control));
  QVERIFY(widget != nullptr);
  QCOMPARE(widget->geometry(),
           units::TwipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
  QCOMPARE(ControlText(*widget), text);
}

void TestSecondaryWindows::fonts_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  // The column is a double, so the rows must say 12.0: Qt Test checks the type of each value
  // against its column at run time and stops on an int.
  QTest::addColumn<double>("points");

  QTest::newRow("equation text") << u"Form3"_s << u"Label6"_s << 12.0;
  QTest::newRow("gradient text") << u"Form4"_s << u"Label1"_s << 12.0;
  QTest::newRow("key-in X1 label") << u"Form5"_s << u"Label1"_s << 12.0;
  QTest::newRow("key-in Y2 label") << u"Form5"_s << u"Label4"_s << 12.0;
}

void TestSecondaryWindows::fonts() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(double, points);

  QWidget* widget = Find(Window(window), qPrintable(control));
  QVERIFY(widget != nullptr);
  // pointSizeF() gives -1 for a font whose size was set in pixels, so this also requires a size
  // set in points.
  QCOMPARE(widget->font().pointSizeF(), points);
  QVERIFY(!widget->font().bold());
  QVERIFY(!widget->font().italic());
}

void TestSecondaryWindows::equationPartsLieBelowTheClientArea() {
  EquationWindow& form = Equation();
  // The visible region of a window not yet shown is empty too, so the checks below mean something
  // only once the window is on the screen.
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
    auto* label = Find<QLabel>(form, name);
    QVERIFY(label != nullptr);
    // y() counts from the top of the client area, so a value of at least the height puts the whole
    // label below the visible part.
    QVERIFY2(label->y() >= form.height(), name);
    QVERIFY2(label->visibleRegion().isEmpty(), name);
  }
  // The counter-check: the one label meant to be seen does have a visible region, so the empty
  // ones above are not empty just because nothing was drawn.
  QVERIFY(!Find(form, "Label6")->visibleRegion().isEmpty());
}

// The setting holds two decimals, and so a factor of 10 × 10 = 100, while no accuracy window
// exists. The window opened afterwards must agree with it. The index into `kOptions` equals the
// number of decimals.
void TestSecondaryWindows::accuracyIsTwoBeforeAnyOpening() {
  QCOMPARE(accuracy.AccuracyDigits, std::string("2"));
  QCOMPARE(AccuracyFactorOf(accuracy), 100.0);
  QVERIFY(FindWindow<AccuracyWindow>("Form2") == nullptr);
  AccuracyWindow& form = Accuracy();
  QVERIFY(Find<QRadioButton>(form, form2::kOptions[2])->isChecked());
  QCOMPARE(Find<QLineEdit>(form, form2::kDigits)->text(), QStringLiteral("2"));
  // isVisibleTo() asks whether the box would show if the form did, so the result comes from the
  // box being hidden itself and not from the state of the form.
  QVERIFY(!Find(form, form2::kDigits)->isVisibleTo(&form));
}

void TestSecondaryWindows::choiceActsBeforeOk_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<QString>("digits");

  // The control names count from one and the decimals from zero: Option1 stands for 0 decimals and
  // Option4 for 3.
  QTest::newRow("no decimals") << u"Option1"_s << u"0"_s;
  QTest::newRow("one decimal") << u"Option2"_s << u"1"_s;
  QTest::newRow("three decimals") << u"Option4"_s << u"3"_s;
  QTest::newRow("two again after another choice") << u"Option3"_s << u"2"_s;
}

void TestSecondaryWindows::choiceActsBeforeOk() {
  QFETCH(QString, option);
  QFETCH(QString, digits);

  AccuracyWindow& form = Accuracy();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // Option3 is checked from the start, so clicking it alone would change nothing. Choosing 0 first
  // makes the second click a real change back to 2.
  if (option == u"Option3") ClickIndicator(form, form2::kOptions[0]);
  ClickIndicator(form, qPrintable(option));

  QCOMPARE(QString::fromStdString(accuracy.AccuracyDigits), digits);
  QCOMPARE(Find<QLineEdit>(form, form2::kDigits)->text(), digits);
  QVERIFY(form.isVisible());
  int checked = 0;
  // The count catches an old option that stays checked beside the new one, which looking at the
  // clicked button alone would miss.
  for (auto* button : form.findChildren<QRadioButton*>()) checked += button->isChecked() ? 1 : 0;
  QCOMPARE(checked, 1);
}

void TestSecondaryWindows::choiceByArrowKeys() {
  AccuracyWindow& form = Accuracy();
  // Key focus exists only in an active window; without this wait focusWidget() below could be
  // null.
  QVERIFY(QTest::qWaitForWindowActive(&form));
  auto* option3 = Find<QRadioButton>(form, form2::kOptions[2]);
  option3->setFocus();
  QTest::keyClick(option3, Qt::Key_Up);
  QVERIFY(Find<QRadioButton>(form, form2::kOptions[1])->isChecked());
  QCOMPARE(accuracy.AccuracyDigits, std::string("1"));
  // An arrow key moves the focus along with the choice, so the receiver is asked for anew before
  // each key. From 1 decimal, two presses of Down lead over 2 to 3.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QVERIFY(Find<QRadioButton>(form, form2::kOptions[3])->isChecked());
  QCOMPARE(accuracy.AccuracyDigits, std::string("3"));
}

void TestSecondaryWindows::okHidesAndReopeningShowsTheLastChoice() {
  QPointer<AccuracyWindow> form = &Accuracy();
  QVERIFY(QTest::qWaitForWindowExposed(form));
  ClickIndicator(*form, form2::kOptions[1]);
  QTest::mouseClick(Find(*form, form2::kOk), Qt::LeftButton);
  QVERIFY(!form->isVisible());
  QCOMPARE(accuracy.AccuracyDigits, std::string("1"));

  windows->OpenAccuracyWindow();
  // The same object comes back, so OK hides the window and does not close it; closing would delete
  // it and put the choice back to 2.
  QCOMPARE(FindWindow<AccuracyWindow>("Form2"), form.data());
  QVERIFY(form->isVisible());
  QVERIFY(Find<QRadioButton>(*form, form2::kOptions[1])->isChecked());
  QCOMPARE(Find<QLineEdit>(*form, form2::kDigits)->text(), QStringLiteral("1"));
}

void TestSecondaryWindows::openingAVisibleAccuracyWindowChangesNothing() {
  AccuracyWindow* form = &Accuracy();
  ClickIndicator(*form, form2::kOptions[3]);
  // Opening a window that is already on the screen must not build a second one or set the choice
  // back to the default of 2.
  windows->OpenAccuracyWindow();
  QCOMPARE(FindWindow<AccuracyWindow>("Form2"), form);
  QVERIFY(form->isVisible());
  QVERIFY(Find<QRadioButton>(*form, form2::kOptions[3])->isChecked());
  QCOMPARE(accuracy.AccuracyDigits, std::string("3"));
}

void TestSecondaryWindows::closeBoxDiscardsTheChoice() {
  QPointer<AccuracyWindow> old = &Accuracy();
  QVERIFY(QTest::qWaitForWindowExposed(old));
  ClickIndicator(*old, form2::kOptions[0]);
  QCOMPARE(accuracy.AccuracyDigits, std::string("0"));

  QVERIFY(old->close());
  // Gone at once for the program, even before Qt has deleted the object.
  QCOMPARE(accuracy.AccuracyDigits, std::string("2"));
  // The two checks belong together: the object still exists, waiting for its deletion, yet the
  // lookup by name no longer gives it. Opening at this moment therefore makes a new window.
  QVERIFY(!old.isNull());
  QVERIFY(FindWindow<AccuracyWindow>("Form2") == nullptr);
  // This runs the event loop for up to five seconds, which is what lets the queued deletion
  // happen.
  QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), 5000);

  AccuracyWindow* fresh = &Accuracy();
  QVERIFY(fresh->isVisible());
  QVERIFY(Find<QRadioButton>(*fresh, form2::kOptions[2])->isChecked());
  QCOMPARE(Find<QLineEdit>(*fresh, form2::kDigits)->text(), QStringLiteral("2"));
}

void TestSecondaryWindows::okRejectsDigitsThatDoNotConvert() {
  AccuracyWindow& form = Accuracy();
  // Only ChooseAccuracy writes the digits; a damaged text stands for the case OK guards.
  accuracy.AccuracyDigits = "two";

  test::MessageCatcher catcher;
  // Starts as false, so the test also fails if the callback never runs because no message
  // appeared.
  bool visibleWhileOpen = false;
  catcher.WhileOpen([&] { visibleWhileOpen = form.isVisible(); });
  QTest::mouseClick(Find(form, form2::kOk), Qt::LeftButton);

  QCOMPARE(catcher.messages.size(), 1);
  QCOMPARE(catcher.messages[0].text,
           QStringLiteral("You have entered an invalid value for the accuracy"));
  QCOMPARE(catcher.messages[0].title, QStringLiteral("Tarvelo"));
  QVERIFY(visibleWhileOpen);
  QVERIFY(form.isVisible());
  // OK reports the text but does not repair it: the setting stays as it was and the window stays
  // open with its option still checked.
  QCOMPARE(accuracy.AccuracyDigits, std::string("two"));
  QVERIFY(Find<QRadioButton>(form, form2::kOptions[2])->isChecked());
}

void TestSecondaryWindows::accuracyFocusStartsOnOkThenGoesToTheOptions() {
  AccuracyWindow& form = Accuracy();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QWidget* ok = Find(form, form2::kOk);
  QCOMPARE(QApplication::focusWidget(), ok);
  QTest::keyClick(ok, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Find(form, form2::kOptions[2]));
  // Up moves the choice from 2 decimals to 1, so the next entry into the group must land on
  // another button than the first entry did.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), ok);
  // The group is entered at the option chosen last, and left again with one Tab.
  QTest::keyClick(ok, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Find(form, form2::kOptions[1]));
  QCOMPARE(accuracy.AccuracyDigits, std::string("1"));
}

// Texts that would not survive a conversion to a number and back: "2.50" would lose its zero and "
// -1 " its blanks, "abc" is no number, and 1E+39 is beyond single precision, which ends near
// 3.4E+38. The window passes them on without judging them.
void TestSecondaryWindows::setPassesTextsAsTyped_data() {
  QTest::addColumn<int>("point");
  QTest::addColumn<QString>("x");
  QTest::addColumn<QString>("y");

  QTest::newRow("trailing zero kept") << 1 << u"2.50"_s << u"3"_s;
  QTest::newRow("blanks kept") << 2 << u" -1 "_s << u" 4"_s;
  QTest::newRow("letters and empty passed on") << 1 << u"abc"_s << u""_s;
  QTest::newRow("exponent as typed") << 2 << u"1E+39"_s << u"-0.004"_s;
}

void TestSecondaryWindows::setPassesTextsAsTyped() {
  QFETCH(int, point);
  QFETCH(QString, x);
  QFETCH(QString, y);

  KeyInWindow& form = KeyIn();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const char* xBox = point == 1 ? form5::kX1 : form5::kX2;
  const char* yBox = point == 1 ? form5::kY1 : form5::kY2;
  TypeInto(*Find<QLineEdit>(form, xBox), x);
  TypeInto(*Find<QLineEdit>(form, yBox), y);
  QTest::mouseClick(Find(form, point == 1 ? form5::kSetPoint1 : form5::kSetPoint2), Qt::LeftButton);

  // Exactly one call is expected, with the number of the point whose button was clicked; a call
  // for the other point as well would make the vectors differ.
  const std::vector<KeyInCall> expected{{point, x.toStdString(), y.toStdString()}};
  QVERIFY(target->calls == expected);
  QVERIFY(form.isVisible());
  QCOMPARE(Find<QLineEdit>(form, xBox)->text(), x);
  QCOMPARE(Find<QLineEdit>(form, yBox)->text(), y);
}

// A text box takes up to 32,767 characters whole; a longer paste or typing is refused with the
// message and the box keeps what it had, so no text is ever cut short on its way to the model.
void TestSecondaryWindows::longTextsReachTheTargetWholeOrAreRefused_data() {
  // The text in the box before the paste. It is selected when the paste arrives, so an accepted
  // paste replaces it and a refused one must leave it whole.
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("pasted");  // characters: zeros, then a 1
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("refused");

  QTest::newRow("10 MB pasted") << u"2.5"_s << 10 * 1024 * 1024 << u""_s << true;
  QTest::newRow("pasted up to the limit") << u""_s << kTextBoxLimit << u""_s << false;
  // One character more than the row above, 32,768 against 32,767, so the two rows together pin the
  // limit exactly.
  QTest::newRow("pasted one past the limit") << u""_s << kTextBoxLimit + 1 << u""_s << true;
  // The paste fills the box to the limit and is accepted; the single key after it is what gets
  // refused, so one message is still expected.
  QTest::newRow("a key typed at the limit") << u""_s << kTextBoxLimit << u"5"_s << true;
  QTest::newRow("10 MB over a selected text") << u"7"_s << 10 * 1024 * 1024 << u""_s << true;
}

void TestSecondaryWindows::longTextsReachTheTargetWholeOrAreRefused() {
  QFETCH(QString, before);
  QFETCH(int, pasted);
  QFETCH(QString, typed);
  QFETCH(bool, refused);

  KeyInWindow& form = KeyIn();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* x1 = Find<QLineEdit>(form, form5::kX1);
  TypeInto(*x1, before);
  TypeInto(*Find<QLineEdit>(form, form5::kY1), u"1"_s);
  // The last character differs from the rest, so a text cut at its end is told apart by content as
  // well as by length. For the limit of 32,767 this gives 32,766 zeros and a 1.
  const QString text = QString(pasted - 1, QLatin1Char('0')) + QLatin1Char('1');
  QApplication::clipboard()->setText(text);
  x1->setFocus();
  x1->selectAll();
  // What the box must hold at the end. It stays `before` when the paste is refused, becomes the
  // pasted text when it is accepted, and with a key to type becomes what the box held just before
  // that key.
  QString expected = before;
  MessageCatcher catcher;
  QTest::keyClick(x1, Qt::Key_V, Qt::ControlModifier);
  if (!typed.isEmpty()) {
    expected = x1->text();
    QTest::keyClicks(x1, typed);
  } else if (!refused) {
    expected = text;
  }

  // The lengths are compared first, so a failure shows two numbers before it comes to texts that
  // can be millions of characters long.
  QCOMPARE(x1->text().size(), expected.size());
  QCOMPARE(x1->text(), expected);
  // The message box is modal: it has come and gone when the key returns.
  QCOMPARE(catcher.messages.size(), refused ? 1 : 0);
  if (refused) QCOMPARE(catcher.messages[0].text, QString::fromLatin1(kTextTooLongMessage));
  // The check goes on to the target, because the text must be whole there too and not only in the
  // box.
  QTest::mouseClick(Find(form, form5::kSetPoint1), Qt::LeftButton);
  QCOMPARE(target->calls.size(), std::size_t{1});
  QCOMPARE(target->calls[0].x.size(), static_cast<std::size_t>(expected.size()));
  QVERIFY(target->calls[0].x == expected.toStdString());
}

void TestSecondaryWindows::doneKeepsTextsAndCloseBoxEmptiesThem() {
  QPointer<KeyInWindow> form = &KeyIn();
  const QStringList texts{"1", "2", "3", "4"};
  const QStringList boxes{"Text1", "Text2", "Text3", "Text4"};
  for (int i = 0; i < boxes.size(); ++i) {
    TypeInto(*Find<QLineEdit>(*form, qPrintable(boxes[i])), texts[i]);
  }
  QTest::mouseClick(Find(*form, form5::kDone), Qt::LeftButton);
  QVERIFY(!form->isVisible());
  // Done only hides the window: texts that were typed but not sent with a Set button do not reach
  // the target.
  QVERIFY(target->calls.empty());

  windows->OpenKeyInWindow();
  QCOMPARE(FindWindow<KeyInWindow>("Form5"), form.data());
  QVERIFY(form->isVisible());
  for (int i = 0; i < boxes.size(); ++i) {
    QCOMPARE(Find<QLineEdit>(*form, qPrintable(boxes[i]))->text(), texts[i]);
  }

  QVERIFY(form->close());
  KeyInWindow& fresh = KeyIn();
  // Closing only queues the old window for deletion, so the new one is made without waiting for it
  // and must be another object. The empty boxes below follow from that.
  QVERIFY(&fresh != form.data());
  QVERIFY(fresh.isVisible());
  for (const QString& box : boxes)
    QVERIFY(Find<QLineEdit>(fresh, qPrintable(box))->text().isEmpty());
}

void TestSecondaryWindows::keyInFocusOrder() {
  KeyInWindow& form = KeyIn();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QStringList order{QApplication::focusWidget()->objectName()};
  // Seven controls take the focus, so the seventh Tab comes back to the first box and the list has
  // eight names, with Text1 at both ends.
  for (int i = 0; i < 7; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(order, QStringList({"Text1", "Text2", "Text3", "Text4", "Command1", "Command2",
                               "Command3", "Text1"}));
}

// Qt does not support exceptions passing through its event handling, so a failure thrown by the
// target has to be caught before it gets there. The second click shows that the window still works
// after the first failure.
void TestSecondaryWindows::failingTargetDoesNotUnwindThroughTheWindow() {
  target->failWith = true;
  KeyInWindow& form = KeyIn();
  QTest::mouseClick(Find(form, form5::kSetPoint1), Qt::LeftButton);
  QTest::mouseClick(Find(form, form5::kSetPoint2), Qt::LeftButton);
  QCOMPARE(target->calls.size(), std::size_t{2});
  QVERIFY(form.isVisible());
}

void TestSecondaryWindows::equationWindowShowsItsRecord() {
  // The parts are written before the window is shown; no window is made for them.
  results.Equation.SignText = "- ";
  results.Equation.GradientText = "3";
  results.Equation.InterceptText = "1";
  windows->ShowEquationTexts(results.Equation);
  QVERIFY(FindWindow<EquationWindow>("Form3") == nullptr);

  EquationWindow& form = Equation();
  QVERIFY(form.isVisible());
  QCOMPARE(Find<QLabel>(form, form3::kSign)->text(), QStringLiteral("- "));
  QCOMPARE(Find<QLabel>(form, form3::kGradientPart)->text(), QStringLiteral("3"));
  QCOMPARE(Find<QLabel>(form, form3::kInterceptPart)->text(), QStringLiteral("1"));
  QCOMPARE(Find<QLabel>(form, form3::kEquation)->text(), QString());
  // Label1 and Label3 have no part in the record, so they keep their own names as text.
  QCOMPARE(Find<QLabel>(form, "Label1")->text(), QStringLiteral("Label1"));
  QCOMPARE(Find<QLabel>(form, "Label3")->text(), QStringLiteral("Label3"));

  results.Equation.EquationText = "Y = 3 X - 1";
  // With the window open, the same call that made no window above now brings the changed record
  // into the labels.
  windows->ShowEquationTexts(results.Equation);
  QCOMPARE(Find<QLabel>(form, form3::kEquation)->text(), QStringLiteral("Y = 3 X - 1"));
  QCOMPARE(&Equation(), &form);
}

void TestSecondaryWindows::gradientWindowShowsItsRecord() {
  // Hiding or writing the text with no window there is allowed and must not make one.
  windows->HideGradientWindow();
  windows->ShowGradientText(results.Gradient);
  QVERIFY(FindWindow<GradientWindow>("Form4") == nullptr);
  GradientWindow& form = Gradient();
  QVERIFY(form.isVisible());
  QCOMPARE(Find<QLabel>(form, form4::kGradient)->text(), QStringLiteral("The Gradient is 0.000"));
  results.Gradient.GradientText = "The Gradient is 0.5";
  windows->ShowGradientText(results.Gradient);
  QCOMPARE(Find<QLabel>(form, form4::kGradient)->text(), QStringLiteral("The Gradient is 0.5"));
  windows->HideGradientWindow();
  QVERIFY(!form.isVisible());
  // Hiding keeps the object and its text, unlike the close box, which sets the record back to "The
  // Gradient is 0.000".
  QCOMPARE(FindWindow<GradientWindow>("Form4"), &form);
  QCOMPARE(Find<QLabel>(form, form4::kGradient)->text(), QStringLiteral("The Gradient is 0.5"));
}

// The records are filled before the windows open, so there is something to lose. Closing must
// bring back the defaults of the records and not merely empty the labels, or a reopened window
// would show the old result.
void TestSecondaryWindows::closedResultWindowsComeBackWithTheirInitialTexts() {
  results.Gradient.GradientText = "The Gradient is 3";
  results.Equation.EquationText = "Y = 3 X - 1";
  results.Equation.SignText = "- ";
  QVERIFY(Gradient().close());
  QVERIFY(Equation().close());
  QVERIFY(FindWindow("Form4") == nullptr);
  QVERIFY(FindWindow("Form3") == nullptr);

  // The close box discards what the window showed.
  QCOMPARE(results.Gradient.GradientText, std::string("The Gradient is 0.000"));
  QVERIFY(!results.Gradient.WindowShown);
  QCOMPARE(results.Equation.EquationText, std::string());
  QCOMPARE(results.Equation.SignText, std::string("Label5"));
  QVERIFY(!results.Equation.WindowShown);
  QCOMPARE(Find<QLabel>(Gradient(), form4::kGradient)->text(),
           QStringLiteral("The Gradient is 0.000"));
  QCOMPARE(Find<QLabel>(Equation(), form3::kSign)->text(), QStringLiteral("Label5"));
}

void TestSecondaryWindows::destructionDeletesTheWindows() {
  QList<QPointer<QWidget>> made{&Accuracy(), &KeyIn(), &Gradient(), &Equation()};
  // No event loop runs between this line and the check, so the windows must be deleted at once and
  // not queued. The QPointers turn null by themselves when their windows go.
  windows.reset();
  QVERIFY(std::all_of(made.begin(), made.end(), [](const auto& w) { return w.isNull(); }));
}

// Makes the QApplication that windows, focus and clipboard need, then runs the slots. The moc file
// is included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestSecondaryWindows)
#include "test_secondarywindows.moc"
