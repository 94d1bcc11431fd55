// The line commands and the secondary windows together, through the real main window: points
// keyed in through the key-in window, the scale and the accuracy set with the main window's own
// controls, every command started by a click on its button.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "mainwindow/mainwindow.h"
#include "messagecatcher.h"
#include "tests/ui/pointerevents.h"
#include "tests/ui/windowtesting.h"
#include "toolkit/units.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// Drives the line commands with clicks on a real main window and checks what they leave in the
// result windows, the message boxes and the shared ProgramState. init gives each row a new state,
// window and message catcher, and cleanup takes the catcher and the window down again. A test keys
// in points, starts commands and then compares label texts, strings in program.Plot and the number
// of messages caught so far, which adds up through a test. Several tests fail a command on purpose
// to pin down which of its steps stay done and what shows while the message is open.
const QString kLineMessage = QStringLiteral(
    "There has been an error, this could well be due to you entering a perfectly verticle or "
    "horizontal line, neither of which are supported by this programme at the moment");
const QString kKeyInMessage =
    QStringLiteral("You have entered invalid values for the X and Y coordinates.");

QString LabelText(QWidget* window, const char* name) {
  return window == nullptr ? QStringLiteral("<no window>") : Find<QLabel>(*window, name)->text();
}

bool IsDark(QRgb pixel) {
  return qGray(pixel) < 128;
}

}  // namespace

class TestLineWindows : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void workedExamples_data();
  void workedExamples();
  void drawnLineCrossesThePlottingArea_data();
  void drawnLineCrossesThePlottingArea();
  void rangesAndFailures_data();
  void rangesAndFailures();
  void stateWhileTheMessageIsOpen();
  void afterResetTheEmptyBoxesFail();
  void resultWindowsClosedAndUsedAgain();
  void equationFailingAfterItsSignStepShowsNoWindow();
  void failingSetKeepsItsEarlierSteps();
  void pointFarOutsideThePlotShowsTheMessageAndWorkGoesOn();
  void accuracyChoiceActsOnTheNextCommandWithoutOk();

 private:
  void Click(const char* name) { ClickControl(*form1, name); }
  // The name is qualified because this member hides test::KeyIn. On failure QVERIFY leaves just
  // this helper; the failure is recorded and the calling test runs on.
  void KeyIn(int point, const QString& x, const QString& y) {
    QVERIFY(test::KeyIn(*form1, point, x, y));
  }
  // The order matters: setting point 1 puts PointCount to 1 even after a second point, and setting
  // point 2 puts it to 2; Draw looks at that count first.
  void KeyInLine(const QString& x1, const QString& y1, const QString& x2, const QString& y2) {
    KeyIn(1, x1, y1);
    KeyIn(2, x2, y2);
  }
  void RaiseScaleUnits(int steps);
  void ChooseAccuracy(int digits) { QVERIFY(test::ChooseAccuracy(*form1, digits)); }
  // Looked up anew on each call, since a closed result window is gone and the next command makes
  // another. Null until the first one is made.
  QWidget* Equation() { return FindWindow("Form3"); }
  QWidget* Gradient() { return FindWindow("Form4"); }

  // Shared with form1: the commands write into Plot and the tests read it there. Declared first,
  // so that it outlives the window.
  ProgramState program;
  std::unique_ptr<MainWindow> form1;
  std::unique_ptr<test::MessageCatcher> catcher;
};

void TestLineWindows::init() {
  program = ProgramState{};
  form1 = std::make_unique<MainWindow>(program);
  form1->show();
  QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
  catcher = std::make_unique<test::MessageCatcher>();
}

void TestLineWindows::cleanup() {
  catcher.reset();
  form1.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLineWindows::RaiseScaleUnits(int steps) {
  // The down arrow of SpinButton2 raises ScaleUnits.
  QWidget* spin = Find(*form1, form1::kScaleUnitsSpin);
  for (int step = 0; step < steps; ++step) {
    // Three quarters down the control is inside its lower arrow. Each click adds 1 to the starting
    // 1, so one step leads to 2, and zero steps still check that the label reads 1.
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() * 3 / 4));
  }
  QCOMPARE(Find<QLabel>(*form1, form1::kScaleUnits)->text(), QString::number(steps + 1));
}

void TestLineWindows::workedExamples_data() {
  QTest::addColumn<QStringList>("points");
  QTest::addColumn<int>("scaleUnits");
  QTest::addColumn<int>("accuracy");  // decimal places
  QTest::addColumn<QString>("gradient");
  QTest::addColumn<QString>("sign");
  QTest::addColumn<QString>("gradientPart");
  QTest::addColumn<QString>("interceptPart");
  QTest::addColumn<QString>("equation");
  // Heights of the line at the left and right edge of the plot, in cm from its top, with the
  // origin at 5. For Y = 0.5 X + 0.5 at 1 : 1 the left edge is X = -5, where Y is -2, so 5 + 2 =
  // 7; at X = 5, Y is 3 and 5 - 3 = 2.
  QTest::addColumn<QString>("leftY");
  QTest::addColumn<QString>("rightY");

  QTest::newRow("rising line, positive intercept")
      << QStringList{"1", "1", "3", "2"} << 1 << 2 << u"0.5"_s << u"+ "_s << u"0.5"_s << u"0.5"_s
      << u"Y = 0.5 X + 0.5"_s << u"7"_s << u"2"_s;
  QTest::newRow("steep line, negative intercept")
      << QStringList{"1", "2", "3", "8"} << 1 << 2 << u"3"_s << u"- "_s << u"3"_s << u"1"_s
      << u"Y = 3 X - 1"_s << u"21"_s << u"-9"_s;
  // At 2 : 1 the edges are X = -10 and 10. On the left Y is 5, which is 2.5 cm, so the height is 5
  // - 2.5 = 2.5. An intercept of exactly zero leaves out both sign and number, but not the space
  // after X.
  QTest::newRow("zero intercept at 2 : 1 keeps the space after X")
      << QStringList{"-2", "1", "4", "-2"} << 2 << 2 << u"-0.5"_s << u""_s << u"-0.5"_s << u"0"_s
      << u"Y = -0.5 X "_s << u"2.5"_s << u"7.5"_s;
  QTest::newRow("horizontal line") << QStringList{"1", "3", "4", "3"} << 1 << 2 << u"0"_s << u"+ "_s
                                   << u"0"_s << u"3"_s << u"Y = 0 X + 3"_s << u"2"_s << u"2"_s;
  // 1 / 8 is 0.125, halfway between two hundredths, and goes to the even 0.12. The line is drawn
  // with the rounded gradient: 5 + 5 * 0.12 = 5.6, not 5.625.
  QTest::newRow("tie goes to the even hundredth")
      << QStringList{"0", "0", "8", "1"} << 1 << 2 << u"0.12"_s << u""_s << u"0.12"_s << u"0"_s
      << u"Y = 0.12 X "_s << u"5.6"_s << u"4.4"_s;
  QTest::newRow("three decimals keep the tie")
      << QStringList{"0", "0", "8", "1"} << 1 << 3 << u"0.125"_s << u""_s << u"0.125"_s << u"0"_s
      << u"Y = 0.125 X "_s << u"5.625"_s << u"4.375"_s;
  // The intercept comes from the unrounded gradient: 1 - 0.5 * 1 = 0.5, which rounds to 0. With
  // the rounded gradient 0 it would be 1.
  QTest::newRow("no decimals take the halves to even")
      << QStringList{"1", "1", "3", "2"} << 1 << 0 << u"0"_s << u"+ "_s << u"0"_s << u"0"_s
      << u"Y = 0 X + 0"_s << u"5"_s << u"5"_s;
  // The sign is chosen from the intercept before rounding, so 0.004 still gives "+ " in front of a
  // 0, and -0.004 in the next row gives "- ".
  QTest::newRow("small positive intercept reduces to + 0")
      << QStringList{"0", "0.004", "1", "2.004"} << 1 << 2 << u"2"_s << u"+ "_s << u"2"_s << u"0"_s
      << u"Y = 2 X + 0"_s << u"15"_s << u"-5"_s;
  QTest::newRow("small negative intercept reduces to - 0")
      << QStringList{"0", "-0.004", "1", "1.996"} << 1 << 2 << u"2"_s << u"- "_s << u"2"_s << u"0"_s
      << u"Y = 2 X - 0"_s << u"15"_s << u"-5"_s;
  QTest::newRow("largest gradient at two decimals")
      << QStringList{"0", "0", "1", "327.67"} << 1 << 2 << u"327.67"_s << u""_s << u"327.67"_s
      << u"0"_s << u"Y = 327.67 X "_s << u"1643.35"_s << u"-1633.35"_s;
  QTest::newRow("lowest gradient at two decimals")
      << QStringList{"0", "0", "1", "-327.68"} << 1 << 2 << u"-327.68"_s << u""_s << u"-327.68"_s
      << u"0"_s << u"Y = -327.68 X "_s << u"-1633.4"_s << u"1643.4"_s;
}

void TestLineWindows::workedExamples() {
  QFETCH(QStringList, points);
  QFETCH(int, scaleUnits);
  QFETCH(int, accuracy);
  QFETCH(QString, gradient);
  QFETCH(QString, sign);
  QFETCH(QString, gradientPart);
  QFETCH(QString, interceptPart);
  QFETCH(QString, equation);
  QFETCH(QString, leftY);
  QFETCH(QString, rightY);

  RaiseScaleUnits(scaleUnits - 1);
  if (accuracy != 2) ChooseAccuracy(accuracy);
  KeyInLine(points[0], points[1], points[2], points[3]);
  QCOMPARE(program.Plot.PointCount, std::string("2"));

  Click(form1::kFindGradient);
  Click(form1::kFindEquation);
  Click(form1::kDraw);

  QCOMPARE(catcher->messages.size(), 0);
  QVERIFY(Gradient() != nullptr && Gradient()->isVisible());
  QCOMPARE(LabelText(Gradient(), form4::kGradient), QStringLiteral("The Gradient is ") + gradient);
  QVERIFY(Equation() != nullptr && Equation()->isVisible());
  QCOMPARE(LabelText(Equation(), form3::kSign), sign);
  QCOMPARE(LabelText(Equation(), form3::kGradientPart), gradientPart);
  QCOMPARE(LabelText(Equation(), form3::kInterceptPart), interceptPart);
  QCOMPARE(LabelText(Equation(), form3::kEquation), equation);
  QCOMPARE(program.Plot.LineStatus, std::string("drawn"));
  QCOMPARE(QString::fromStdString(program.Plot.LineLeftY), leftY);
  QCOMPARE(QString::fromStdString(program.Plot.LineRightY), rightY);
}

void TestLineWindows::drawnLineCrossesThePlottingArea_data() {
  QTest::addColumn<QStringList>("points");
  QTest::addColumn<int>("scaleUnits");
  QTest::addColumn<QPointF>("leftAndRight");  // the line's heights at x 0 and x 10 cm

  QTest::newRow("1 : 1") << QStringList{"1", "1", "3", "2"} << 1 << QPointF(7, 2);
  QTest::newRow("2 : 1, through both markers")
      << QStringList{"-2", "1", "4", "-2"} << 2 << QPointF(2.5, 7.5);
}

void TestLineWindows::drawnLineCrossesThePlottingArea() {
  QFETCH(QStringList, points);
  QFETCH(int, scaleUnits);
  QFETCH(QPointF, leftAndRight);

  RaiseScaleUnits(scaleUnits - 1);
  KeyInLine(points[0], points[1], points[2], points[3]);
  const QImage before = form1->grab().toImage();
  Click(form1::kDraw);
  QCOMPARE(catcher->messages.size(), 0);
  const QImage after = form1->grab().toImage();
  // The size in pixels has to match the window's size in units, since the lookups below take
  // window pixels as image pixels.
  QCOMPARE(after.size(), units::TwipsRect(0, 0, 8535, 5715).size());

  // A straight line between the two edge heights: in the first row, 1 cm from the left gives 7 +
  // (2 - 7) * 1 / 10 = 6.5.
  const auto heightAt = [&](double xCm) {
    return leftAndRight.x() + (leftAndRight.y() - leftAndRight.x()) * xCm / 10.0;
  };
  const auto darkNear = [](const QImage& image, double xCm, double yCm) {
    const int x = static_cast<int>(std::lround(units::CmToPixels(xCm)));
    const int y = static_cast<int>(std::lround(units::CmToPixels(yCm)));
    for (int dy = -2; dy <= 2; ++dy) {
      if (image.valid(x, y + dy) && IsDark(image.pixel(x, y + dy))) return true;
    }
    return false;
  };
  // The axes and the markers are dark before and beside the line.
  const PlotState& state = program.Plot;
  // The centres in cm from the plot's top left corner: the first row's (1, 1) and (3, 2) lie at
  // (6, 4) and (8, 3).
  const QList<QPointF> markers{{std::stod(state.P1AreaX), std::stod(state.P1AreaY)},
                               {std::stod(state.P2AreaX), std::stod(state.P2AreaY)}};
  const auto nearOtherFigures = [&](double xCm, double yCm) {
    // The axes cross at 5 cm. Within 0.3 cm of them or of a marker, a dark pixel says nothing
    // about the line, so the checks for light places leave those out.
    if (std::abs(xCm - 5.0) < 0.3 || std::abs(yCm - 5.0) < 0.3) return true;
    return std::any_of(markers.begin(), markers.end(), [&](const QPointF& marker) {
      return std::hypot(marker.x() - xCm, marker.y() - yCm) < 0.3;
    });
  };
  for (double xCm : {0.2, 1.0, 2.0, 3.0, 4.0, 6.0, 7.0, 8.0, 9.0, 9.8}) {
    const double yCm = heightAt(xCm);
    const QString at = QStringLiteral(" at x %1").arg(xCm);
    QVERIFY2(darkNear(after, xCm, yCm), qPrintable(QStringLiteral("on the line") + at));
    if (!nearOtherFigures(xCm, yCm)) {
      QVERIFY2(!darkNear(before, xCm, yCm), qPrintable(QStringLiteral("before the line") + at));
    }
    // Half a centimetre towards the middle, which keeps the probe inside the plot: from 6.5 to 6,
    // from 4 to 4.5. It has to be light there, or the dark place found above need not be a line.
    const double offCm = yCm + (yCm < 5 ? 0.5 : -0.5);
    if (!nearOtherFigures(xCm, offCm)) {
      QVERIFY2(!darkNear(after, xCm, offCm), qPrintable(QStringLiteral("beside the line") + at));
    }
  }
  // The line runs through the markers' centres, which the area fields give.
  for (const QPointF& marker : markers) QCOMPARE(heightAt(marker.x()), marker.y());
}

void TestLineWindows::rangesAndFailures_data() {
  QTest::addColumn<QStringList>("points");
  QTest::addColumn<QString>("gradient");  // empty: Find Gradient fails
  QTest::addColumn<QString>("equation");  // empty: Find Equation fails
  QTest::addColumn<bool>("drawn");

  QTest::newRow("vertical line") << QStringList{"2", "1", "2", "5"} << u""_s << u""_s << false;
  QTest::newRow("coinciding points") << QStringList{"3", "3", "3", "3"} << u""_s << u""_s << false;
  QTest::newRow("gradient 327.68 is out of range")
      << QStringList{"0", "0", "1", "327.68"} << u""_s << u""_s << false;
  QTest::newRow("gradient 327.67 is in range")
      << QStringList{"0", "0", "1", "327.67"} << u"327.67"_s << u"Y = 327.67 X "_s << true;
  // The gradient is 1 and the intercept 400, beyond the 327.67 that two decimals allow, so Find
  // Gradient works and the two commands that use the intercept fail.
  QTest::newRow("intercept 400 fails the equation and the line")
      << QStringList{"0", "400", "1", "401"} << u"1"_s << u""_s << false;
  // Find Equation shows sign and size apart, as "- " and "1" for -1, so it needs 327.68 without
  // its sign, one hundredth too much. Drawing takes the signed number and works.
  QTest::newRow("intercept -327.68 fails only the equation")
      << QStringList{"0", "-327.68", "1", "-326.68"} << u"1"_s << u""_s << true;
}

void TestLineWindows::rangesAndFailures() {
  QFETCH(QStringList, points);
  QFETCH(QString, gradient);
  QFETCH(QString, equation);
  QFETCH(bool, drawn);

  KeyInLine(points[0], points[1], points[2], points[3]);
  QCOMPARE(catcher->messages.size(), 0);

  Click(form1::kFindGradient);
  QCOMPARE(catcher->messages.size(), gradient.isEmpty() ? 1 : 0);
  // The window is there even when the command fails, but hidden, and its label still has the text
  // it was made with, ending in 0.000.
  QCOMPARE(Gradient()->isVisible(), !gradient.isEmpty());
  QCOMPARE(LabelText(Gradient(), form4::kGradient),
           QStringLiteral("The Gradient is ") + (gradient.isEmpty() ? "0.000" : gradient));

  Click(form1::kFindEquation);
  // Messages add up over the test: a vertical line gives 1 + 1 = 2 here and 3 after Draw, an
  // intercept of 400 gives 0 + 1 = 1 and then 2.
  const qsizetype afterEquation = (gradient.isEmpty() ? 1 : 0) + (equation.isEmpty() ? 1 : 0);
  QCOMPARE(catcher->messages.size(), afterEquation);
  if (!equation.isEmpty()) {
    QVERIFY(Equation()->isVisible());
    QCOMPARE(LabelText(Equation(), form3::kEquation), equation);
  } else if (Equation() != nullptr) {
    QVERIFY(!Equation()->isVisible());
    QCOMPARE(LabelText(Equation(), form3::kEquation), QString());
  }

  Click(form1::kDraw);
  QCOMPARE(catcher->messages.size(), afterEquation + (drawn ? 0 : 1));
  QCOMPARE(program.Plot.LineStatus, std::string(drawn ? "drawn" : "Not drawn"));

  for (const auto& message : catcher->messages) {
    QCOMPARE(message.text, kLineMessage);
    QCOMPARE(message.title, QStringLiteral("Tarvelo"));
  }
}

void TestLineWindows::stateWhileTheMessageIsOpen() {
  KeyInLine("1", "1", "3", "2");
  Click(form1::kFindGradient);
  Click(form1::kFindEquation);
  Click(form1::kDraw);
  QVERIFY(Gradient()->isVisible());
  QVERIFY(Equation()->isVisible());

  KeyInLine("2", "1", "2", "5");
  // Each starts with a value that the checks below refuse, so a callback that did not run cannot
  // pass for a result.
  bool gradientVisible = true;
  QString gradientText;
  bool equationVisible = false;
  std::string lineStatus;
  // Runs while the message box is open. Click returns after the box has gone, too late to see this
  // state.
  catcher->WhileOpen([&] {
    gradientVisible = Gradient()->isVisible();
    gradientText = LabelText(Gradient(), form4::kGradient);
    equationVisible = Equation()->isVisible();
    lineStatus = program.Plot.LineStatus;
  });

  Click(form1::kFindGradient);
  QCOMPARE(catcher->messages.size(), 1);
  // The gradient window is hidden before the message appears and keeps its old text, while the
  // equation window below stays on screen with the old equation.
  QVERIFY(!gradientVisible);
  QCOMPARE(gradientText, QStringLiteral("The Gradient is 0.5"));
  QVERIFY(Gradient() != nullptr);

  Click(form1::kFindEquation);
  QCOMPARE(catcher->messages.size(), 2);
  QVERIFY(equationVisible);
  QVERIFY(Equation()->isVisible());
  QCOMPARE(LabelText(Equation(), form3::kEquation), QStringLiteral("Y = 0.5 X + 0.5"));

  Click(form1::kDraw);
  QCOMPARE(catcher->messages.size(), 3);
  // Draw writes "drawn" before it can fail and takes it back after the message is dismissed; the
  // heights keep the values of the last line that worked.
  QCOMPARE(lineStatus, std::string("drawn"));
  QCOMPARE(program.Plot.LineStatus, std::string("Not drawn"));
  QCOMPARE(program.Plot.LineLeftY, std::string("7"));
  QCOMPARE(program.Plot.LineRightY, std::string("2"));
}

void TestLineWindows::afterResetTheEmptyBoxesFail() {
  KeyInLine("1", "1", "3", "2");
  Click(form1::kReset);
  QCOMPARE(Find<QLineEdit>(*form1, form1::kX1)->text(), QString());

  Click(form1::kFindGradient);
  Click(form1::kFindEquation);
  QCOMPARE(catcher->messages.size(), 2);
  // Draw looks at the point count first: nothing, not even the message.
  Click(form1::kDraw);
  QCOMPARE(catcher->messages.size(), 2);
  QCOMPARE(program.Plot.LineStatus, std::string("Not drawn"));

  // "Set X2,Y2" alone makes the count 2; Draw then fails on the empty X1.
  std::string statusWhileOpen;
  catcher->WhileOpen([&] { statusWhileOpen = program.Plot.LineStatus; });
  KeyIn(2, "3", "2");
  QCOMPARE(program.Plot.PointCount, std::string("2"));
  Click(form1::kDraw);
  QCOMPARE(catcher->messages.size(), 3);
  QCOMPARE(statusWhileOpen, std::string("drawn"));
  QCOMPARE(program.Plot.LineStatus, std::string("Not drawn"));
  for (const auto& message : catcher->messages) QCOMPARE(message.text, kLineMessage);
}

void TestLineWindows::resultWindowsClosedAndUsedAgain() {
  KeyInLine("1", "1", "3", "2");
  Click(form1::kFindGradient);
  Click(form1::kFindEquation);
  QVERIFY(Gradient()->close());
  QVERIFY(Equation()->close());
  // Null even before the deletion runs: a closed window no longer counts as there. The events are
  // then sent so that the next command starts without the old windows.
  QVERIFY(Gradient() == nullptr);
  QVERIFY(Equation() == nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  KeyInLine("1", "2", "3", "8");
  Click(form1::kFindGradient);
  QVERIFY(Gradient() != nullptr && Gradient()->isVisible());
  QCOMPARE(LabelText(Gradient(), form4::kGradient), QStringLiteral("The Gradient is 3"));
  Click(form1::kFindEquation);
  QVERIFY(Equation() != nullptr && Equation()->isVisible());
  QCOMPARE(LabelText(Equation(), form3::kEquation), QStringLiteral("Y = 3 X - 1"));
  QCOMPARE(catcher->messages.size(), 0);

  // Reset leaves both results on screen.
  Click(form1::kReset);
  QVERIFY(Gradient()->isVisible());
  QVERIFY(Equation()->isVisible());
  QCOMPARE(LabelText(Equation(), form3::kEquation), QStringLiteral("Y = 3 X - 1"));
}

void TestLineWindows::equationFailingAfterItsSignStepShowsNoWindow() {
  KeyInLine("0", "400", "1", "401");
  QVERIFY(Equation() == nullptr);
  Click(form1::kFindEquation);
  QCOMPARE(catcher->messages.size(), 1);
  QVERIFY(Equation() == nullptr);

  KeyInLine("1", "1", "3", "2");
  Click(form1::kFindEquation);
  QCOMPARE(catcher->messages.size(), 1);
  QVERIFY(Equation()->isVisible());
  QCOMPARE(LabelText(Equation(), form3::kEquation), QStringLiteral("Y = 0.5 X + 0.5"));
}

void TestLineWindows::failingSetKeepsItsEarlierSteps() {
  KeyIn(1, "-2", "");
  QCOMPARE(catcher->messages.size(), 1);
  QCOMPARE(catcher->messages[0].text, kKeyInMessage);
  QCOMPARE(catcher->messages[0].title, QStringLiteral("Tarvelo"));
  const PlotState& state = program.Plot;
  // X is taken before Y is read: -2 puts the point at 5 - 2 = 3, then the empty Y stops the
  // command, before the height, the count and the main window's boxes change.
  QCOMPARE(state.P1AreaX, std::string("3"));
  QCOMPARE(state.P1AreaY, std::string("0"));
  QCOMPARE(state.PointCount, std::string("0"));
  QCOMPARE(Find<QLineEdit>(*form1, form1::kX1)->text(), QStringLiteral("0"));
  QWidget* keyIn = FindWindow("Form5");
  QVERIFY(keyIn->isVisible());
  QCOMPARE(Find<QLineEdit>(*keyIn, form5::kX1)->text(), QStringLiteral("-2"));
  QCOMPARE(Find<QLineEdit>(*keyIn, form5::kY1)->text(), QString());

  KeyIn(2, "two", "1");
  QCOMPARE(catcher->messages.size(), 2);
  QCOMPARE(catcher->messages[1].text, kKeyInMessage);
  // For the second point the count comes first: it is 2 although "two" is no number and the X
  // position keeps its 0.
  QCOMPARE(state.PointCount, std::string("2"));
  QCOMPARE(state.P2AreaX, std::string("0"));

  // Corrected and set again, the typed text stands as typed.
  KeyIn(1, "2.50", "3");
  QCOMPARE(catcher->messages.size(), 2);
  QCOMPARE(Find<QLineEdit>(*form1, form1::kX1)->text(), QStringLiteral("2.50"));
  QCOMPARE(state.P1AreaX, std::string("7.5"));
  // Setting point 1 brings the count from 2 back to 1. 2.50 gives 5 + 2.5 = 7.5 for the position,
  // while the box keeps the zero as typed.
  QCOMPARE(state.PointCount, std::string("1"));
}

void TestLineWindows::pointFarOutsideThePlotShowsTheMessageAndWorkGoesOn() {
  // The marker cannot be placed, after the texts were taken: the window shows them while the
  // message is open, before the user has dismissed it.
  QString shownWhileOpen;
  catcher->WhileOpen([&] { shownWhileOpen = Find<QLineEdit>(*form1, form1::kX1)->text(); });
  KeyIn(1, "1E+39", "0");
  QCOMPARE(catcher->messages.size(), 1);
  QCOMPARE(shownWhileOpen, QStringLiteral("1E+39"));
  QCOMPARE(catcher->messages[0].text, kKeyInMessage);
  // The count and the boxes are already changed when the marker fails, so this failure comes later
  // in the command than the one for an empty Y.
  QCOMPARE(program.Plot.PointCount, std::string("1"));
  QCOMPARE(Find<QLineEdit>(*form1, form1::kX1)->text(), QStringLiteral("1E+39"));
  // A repaint must step over the marker it cannot place.
  form1->repaint();
  form1->grab();

  KeyInLine("1", "1", "3", "2");
  Click(form1::kFindGradient);
  Click(form1::kDraw);
  QCOMPARE(catcher->messages.size(), 1);
  QCOMPARE(LabelText(Gradient(), form4::kGradient), QStringLiteral("The Gradient is 0.5"));
  QCOMPARE(program.Plot.LineStatus, std::string("drawn"));
}

void TestLineWindows::accuracyChoiceActsOnTheNextCommandWithoutOk() {
  KeyInLine("0", "0", "8", "1");
  Click(form1::kAccuracy);
  QWidget* accuracy = FindWindow("Form2");
  ClickIndicator(*accuracy, form2::kOptions[3]);
  // No OK: the choice counts while the window is still open, and 1 / 8 then shows three decimals.
  QVERIFY(accuracy->isVisible());
  Click(form1::kFindGradient);
  QCOMPARE(LabelText(Gradient(), form4::kGradient), QStringLiteral("The Gradient is 0.125"));

  // The close box discards the choice: back to two decimals. Reading the accuracy, as a pointer
  // move and a command do, makes no window.
  QVERIFY(accuracy->close());
  MoveOnSurface(*form1, CmToWindow(3, 3));
  Click(form1::kFindGradient);
  QCOMPARE(LabelText(Gradient(), form4::kGradient), QStringLiteral("The Gradient is 0.12"));
  QVERIFY(FindWindow("Form2") == nullptr);
  QCOMPARE(catcher->messages.size(), 0);
}

QTEST_MAIN(TestLineWindows)
#include "test_linewindows.moc"
