/*
 * Runs the three line commands, FindGradient, FindEquation and DrawLine, on points given as text
 * and checks what they leave in the result records, the plot state and the fake windows, surface
 * and messages. A command reports a failed calculation by showing a message rather than by
 * throwing, so the tests look at the messages and at what had already been written when it
 * stopped. The two Find commands accept a constant plot state; DrawLine updates the line's status
 * and heights in it. Hooks on the fake messages sample the state while a message is open, which
 * pins the order of showing and cleaning up.
 */
#include <QTest>

#include "fakecalls.h"
#include "model/linecommands.h"
#include "model/numbers.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using namespace tarvelo::testing;

namespace {

// The count is set to 2 so that DrawLine gets past its check on the number of points. The texts
// are passed on unchecked, so rows can hand in empty or out-of-range ones, and the line's status
// and heights keep their initial values.
PlotState Points(const QString& x1, const QString& y1, const QString& x2, const QString& y2) {
  PlotState state;
  state.PointCount = "2";
  state.X1 = x1.toStdString();
  state.Y1 = y1.toStdString();
  state.X2 = x2.toStdString();
  state.Y2 = y2.toStdString();
  return state;
}

// Must come before a table's other columns, because rows stream their values in column order and
// begin with the four coordinates.
void AddPointColumns() {
  QTest::addColumn<QString>("x1");
  QTest::addColumn<QString>("y1");
  QTest::addColumn<QString>("x2");
  QTest::addColumn<QString>("y2");
}

// QFETCH finds columns of the current row by name and type, so this works only in a test whose
// table was started with AddPointColumns.
PlotState FetchedPoints() {
  QFETCH(QString, x1);
  QFETCH(QString, y1);
  QFETCH(QString, x2);
  QFETCH(QString, y2);
  return Points(x1, y1, x2, y2);
}

// One message serves all three commands, whatever the cause of the failure.
const QString kFailure = kLineFailureMessage;

}  // namespace

// workedExamples covers the runs in which all three commands succeed; the others mostly pin what
// stays and what is undone when a command stops partway.
class LineCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void workedExamples_data();
  void workedExamples();
  void failures_data();
  void failures();
  void gradientWindowShownBeforePointsAreRead_data();
  void gradientWindowShownBeforePointsAreRead();
  void equationFailureKeepsEarlierLabelWrites_data();
  void equationFailureKeepsEarlierLabelWrites();
  void drawNeedsTwoPoints_data();
  void drawNeedsTwoPoints();
  void drawFailingAfterHeightsKeepsThem();
};

// The heights follow from the shown gradient and intercept at x = -5 and x = 5, measured down from
// a centre of 5. For Y = 0.5 X + 0.5 the left edge has y = -2, so the height is 5 + 2 = 7; the
// right edge has y = 3, so the height is 2. The units column is the first part of the scale, whose
// second part is 1.
void LineCommandsTest::workedExamples_data() {
  AddPointColumns();
  QTest::addColumn<QString>("units");
  QTest::addColumn<QString>("digits");
  QTest::addColumn<QString>("gradientText");
  QTest::addColumn<QString>("sign");
  QTest::addColumn<QString>("gradient");
  QTest::addColumn<QString>("intercept");
  QTest::addColumn<QString>("equation");
  QTest::addColumn<QString>("leftY");
  QTest::addColumn<QString>("rightY");

  QTest::newRow("positive intercept")
      << u"1"_s << u"1"_s << u"3"_s << u"2"_s << u"1"_s << u"2"_s << u"The Gradient is 0.5"_s
      << u"+ "_s << u"0.5"_s << u"0.5"_s << u"Y = 0.5 X + 0.5"_s << u"7"_s << u"2"_s;
  // The gradient is (8 - 2) / (3 - 1) = 3 and the intercept 2 - 3 * 1 = -1. The minus goes into
  // the sign text, so the number beside it is written without one.
  QTest::newRow("negative intercept shown made positive")
      << u"1"_s << u"2"_s << u"3"_s << u"8"_s << u"1"_s << u"2"_s << u"The Gradient is 3"_s
      << u"- "_s << u"3"_s << u"1"_s << u"Y = 3 X - 1"_s << u"21"_s << u"-9"_s;
  // With an intercept of exactly 0 the sign text is empty and the number is left out of the
  // equation, but the blank after X stays.
  QTest::newRow("zero intercept at 2:1 ends with a space")
      << u"-2"_s << u"1"_s << u"4"_s << u"-2"_s << u"2"_s << u"2"_s << u"The Gradient is -0.5"_s
      << u""_s << u"-0.5"_s << u"0"_s << u"Y = -0.5 X "_s << u"2.5"_s << u"7.5"_s;
  QTest::newRow("horizontal line")
      << u"1"_s << u"3"_s << u"4"_s << u"3"_s << u"1"_s << u"2"_s << u"The Gradient is 0"_s
      << u"+ "_s << u"0"_s << u"3"_s << u"Y = 0 X + 3"_s << u"2"_s << u"2"_s;
  // The intercept comes from the unreduced third: -1, where the shown 0.33 would give -0.99.
  QTest::newRow("intercept from the unreduced gradient")
      << u"3"_s << u"0"_s << u"6"_s << u"1"_s << u"1"_s << u"2"_s << u"The Gradient is 0.33"_s
      << u"- "_s << u"0.33"_s << u"1"_s << u"Y = 0.33 X - 1"_s << u"7.65"_s << u"4.35"_s;
  // 0.125 * 100 is exactly 12.5, and the tie goes to the even 12. The heights use the reduced
  // value too: 5 + 5 * 0.12 = 5.6, where 0.125 would give 5.625.
  QTest::newRow("gradient 0.125 ties to the even 0.12")
      << u"0"_s << u"0"_s << u"8"_s << u"1"_s << u"1"_s << u"2"_s << u"The Gradient is 0.12"_s
      << u""_s << u"0.12"_s << u"0"_s << u"Y = 0.12 X "_s << u"5.6"_s << u"4.4"_s;
  QTest::newRow("gradient 0.125 kept at 3 decimals")
      << u"0"_s << u"0"_s << u"8"_s << u"1"_s << u"1"_s << u"3"_s << u"The Gradient is 0.125"_s
      << u""_s << u"0.125"_s << u"0"_s << u"Y = 0.125 X "_s << u"5.625"_s << u"4.375"_s;
  // The sign is chosen from the intercept before it is reduced. 0.004 is positive, so the equation
  // ends in + 0 instead of dropping the term as an exact zero does.
  QTest::newRow("small positive intercept reduces to 0")
      << u"0"_s << u"0.004"_s << u"1"_s << u"2.004"_s << u"1"_s << u"2"_s << u"The Gradient is 2"_s
      << u"+ "_s << u"2"_s << u"0"_s << u"Y = 2 X + 0"_s << u"15"_s << u"-5"_s;
  // Likewise -0.004 keeps its minus and gives - 0, while the heights use the reduced 0: 5 + 5 * 2
  // = 15.
  QTest::newRow("small negative intercept reduces to 0")
      << u"0"_s << u"-0.004"_s << u"1"_s << u"1.996"_s << u"1"_s << u"2"_s << u"The Gradient is 2"_s
      << u"- "_s << u"2"_s << u"0"_s << u"Y = 2 X - 0"_s << u"15"_s << u"-5"_s;
  // 327.67 * 100 = 32767 is the largest product the rounding lets through, so this is the last
  // gradient that works at two places.
  QTest::newRow("largest gradient at 2 decimals")
      << u"0"_s << u"0"_s << u"1"_s << u"327.67"_s << u"1"_s << u"2"_s
      << u"The Gradient is 327.67"_s << u""_s << u"327.67"_s << u"0"_s << u"Y = 327.67 X "_s
      << u"1643.35"_s << u"-1633.35"_s;
  // The lower bound reaches one step further, to -32768, so -327.68 passes where 327.68 fails.
  QTest::newRow("most negative gradient at 2 decimals")
      << u"0"_s << u"0"_s << u"1"_s << u"-327.68"_s << u"1"_s << u"2"_s
      << u"The Gradient is -327.68"_s << u""_s << u"-327.68"_s << u"0"_s << u"Y = -327.68 X "_s
      << u"-1633.4"_s << u"1643.4"_s;
}

void LineCommandsTest::workedExamples() {
  PlotState state = FetchedPoints();
  // Kept for the last check, since DrawLine receives the state itself and could change the points.
  const PlotState before = state;
  QFETCH(QString, units);
  QFETCH(QString, digits);
  QFETCH(QString, gradientText);
  QFETCH(QString, sign);
  QFETCH(QString, gradient);
  QFETCH(QString, intercept);
  QFETCH(QString, equation);
  QFETCH(QString, leftY);
  QFETCH(QString, rightY);
  const ScaleRatio scale{units.toStdString(), "1"};
  const AccuracySetting accuracy{digits.toStdString()};
  LineResults results;
  FakeResultWindows windows;
  FakeSurface surface;
  FakeMessages messages;

  FindGradient(state, accuracy, results.Gradient, windows, messages);
  FindEquation(state, accuracy, results.Equation, windows, messages);
  DrawLine(state, scale, accuracy, surface, messages);

  // An empty message list is the sign of success, as the commands do not throw.
  QVERIFY(Q(messages.shown).isEmpty());
  // The record and the window are checked separately: the record holds the text, and the window
  // must have been given the same one.
  QCOMPARE(Q(results.Gradient.GradientText), gradientText);
  QCOMPARE(Q(windows.gradientShown), gradientText);
  QVERIFY(windows.gradientVisible && results.Gradient.WindowShown);
  const EquationResult& found = results.Equation;
  QCOMPARE((QStringList{Q(found.SignText), Q(found.GradientText), Q(found.InterceptText),
                        Q(found.EquationText)}),
           (QStringList{sign, gradient, intercept, equation}));
  QCOMPARE(Q(windows.equationShown), equation);
  QVERIFY(windows.equationVisible && found.WindowShown);
  // Each result records the points it was found from.
  QVERIFY(results.Gradient.FoundFrom == PointsOf(state));
  QVERIFY(found.FoundFrom == PointsOf(state));
  QCOMPARE(Q(state.LineStatus), QString(kLineDrawn));
  QCOMPARE((QStringList{Q(state.LineLeftY), Q(state.LineRightY)}), (QStringList{leftY, rightY}));
  QCOMPARE(Q(surface.calls),
           QStringList{Q(SegmentCall(0, leftY.toFloat(), 10, rightY.toFloat(), PenColour::Fore))});
  // The commands leave the points as they are.
  QCOMPARE(
      (QStringList{Q(state.PointCount), Q(state.X1), Q(state.Y1), Q(state.X2), Q(state.Y2)}),
      (QStringList{Q(before.PointCount), Q(before.X1), Q(before.Y1), Q(before.X2), Q(before.Y2)}));
}

// The three outcomes are separate columns because the commands reach the intercept by different
// routes, or not at all: a gradient can be found where the equation or the drawing fails.
void LineCommandsTest::failures_data() {
  AddPointColumns();
  QTest::addColumn<bool>("gradientFails");
  QTest::addColumn<bool>("equationFails");
  QTest::addColumn<bool>("drawFails");

  // Equal x values make the divisor x2 - x1 zero, so all three commands stop at the gradient.
  QTest::newRow("vertical line") << u"2"_s << u"1"_s << u"2"_s << u"5"_s << true << true << true;
  QTest::newRow("both points the same")
      << u"3"_s << u"3"_s << u"3"_s << u"3"_s << true << true << true;
  QTest::newRow("initial texts") << u"0"_s << u"0"_s << u"0"_s << u"0"_s << true << true << true;
  QTest::newRow("empty X1 after reset")
      << u""_s << u""_s << u"2"_s << u"1"_s << true << true << true;
  QTest::newRow("empty Y2") << u"1"_s << u"1"_s << u"2"_s << u""_s << true << true << true;
  // 327.68 * 100 = 32768, one past the upper bound of 32767.
  QTest::newRow("gradient 327.68 beyond the range")
      << u"0"_s << u"0"_s << u"1"_s << u"327.68"_s << true << true << true;
  // The gradient is 1 and passes; the intercept gives 400 * 100 = 40000, which is out of range, so
  // only the commands that need an intercept fail.
  QTest::newRow("intercept 400 beyond the range")
      << u"0"_s << u"400"_s << u"1"_s << u"401"_s << false << true << true;
  // Find Equation reduces the made-positive 327.68, Draw the signed -327.68.
  QTest::newRow("intercept -327.68")
      << u"0"_s << u"-327.68"_s << u"1"_s << u"-326.68"_s << false << true << false;
}

void LineCommandsTest::failures() {
  PlotState state = FetchedPoints();
  QFETCH(bool, gradientFails);
  QFETCH(bool, equationFails);
  QFETCH(bool, drawFails);
  const AccuracySetting accuracy;
  FakeSurface surface;
  LineResults results;
  FakeResultWindows windows;

  // The window starts open, in the record and on screen alike, so that a failure has something to
  // close.
  results.Gradient.WindowShown = windows.gradientVisible = true;
  FakeMessages gradientMessages;
  // Starts as true, so the later check that it is false also proves that the message was opened
  // and the hook ran. The window must already be hidden while the user reads the message.
  bool gradientVisibleWhileOpen = true;
  gradientMessages.whileOpen = [&] { gradientVisibleWhileOpen = windows.gradientVisible; };
  FindGradient(state, accuracy, results.Gradient, windows, gradientMessages);
  QCOMPARE(results.Gradient.WindowShown, windows.gradientVisible);
  if (gradientFails) {
    QCOMPARE(Q(gradientMessages.shown), QStringList{kFailure});
    QVERIFY(!gradientVisibleWhileOpen);
    QVERIFY(!windows.gradientVisible);
    QCOMPARE(Q(results.Gradient.GradientText), QString("The Gradient is 0.000"));
    // No points are recorded after a failure, so the result cannot be taken for one that belongs
    // to the current points.
    QVERIFY(!results.Gradient.FoundFrom);
  } else {
    QVERIFY(Q(gradientMessages.shown).isEmpty());
    QVERIFY(windows.gradientVisible);
  }

  // An equation window left open goes on showing its earlier equation.
  results.Equation.WindowShown = windows.equationVisible = true;
  // The record and the window start from the same earlier text, so a failing command that touched
  // either one would be noticed.
  results.Equation.EquationText = windows.equationShown = "Y = 1 X + 1";
  FakeMessages equationMessages;
  FindEquation(state, accuracy, results.Equation, windows, equationMessages);
  // Unlike the gradient window, an equation window that was open is not closed by a failure.
  QVERIFY(windows.equationVisible && results.Equation.WindowShown);
  if (equationFails) {
    QCOMPARE(Q(equationMessages.shown), QStringList{kFailure});
    QCOMPARE(Q(results.Equation.EquationText), QString("Y = 1 X + 1"));
    QCOMPARE(Q(windows.equationShown), QString("Y = 1 X + 1"));
    QVERIFY(!results.Equation.FoundFrom);
  } else {
    QVERIFY(Q(equationMessages.shown).isEmpty());
    QVERIFY(windows.equationShown != "Y = 1 X + 1");
  }

  // A failing Draw after an earlier one: that line's heights stay recorded.
  state.LineStatus = kLineDrawn;
  state.LineLeftY = "4";
  state.LineRightY = "6";
  FakeMessages drawMessages;
  // Starts empty, so the comparison with the drawn status below can succeed only if the message
  // was opened.
  QString statusWhileOpen;
  drawMessages.whileOpen = [&] { statusWhileOpen = Q(state.LineStatus); };
  DrawLine(state, ScaleRatio{}, accuracy, surface, drawMessages);
  if (drawFails) {
    QCOMPARE(Q(drawMessages.shown), QStringList{kFailure});
    // The line still counts as drawn while the message is open and is marked as not drawn only
    // afterwards. Code that runs during the message, such as a repaint, would see the old status.
    QCOMPARE(statusWhileOpen, QString(kLineDrawn));
    QCOMPARE(Q(state.LineStatus), QString(kLineNotDrawn));
    QCOMPARE((QStringList{Q(state.LineLeftY), Q(state.LineRightY)}), (QStringList{"4", "6"}));
    QVERIFY(Q(surface.calls).isEmpty());
  } else {
    QVERIFY(Q(drawMessages.shown).isEmpty());
    QCOMPARE(Q(state.LineStatus), QString(kLineDrawn));
    QCOMPARE(Q(surface.calls).size(), 1);
  }
}

void LineCommandsTest::gradientWindowShownBeforePointsAreRead_data() {
  QTest::addColumn<QString>("digits");
  QTest::addColumn<QString>("x1");
  QTest::addColumn<QStringList>("calls");

  // The accuracy is read first, so a bad one fails before the window is shown; it is still told to
  // hide.
  QTest::newRow("failure at the factor, before showing")
      << u"x"_s << u"1"_s << QStringList{"hide gradient"};
  // An empty X1 is noticed only after the window has been shown, which is why showing comes before
  // hiding in the list.
  QTest::newRow("failure at the first point, after showing")
      << u"2"_s << u""_s << QStringList{"show gradient", "hide gradient"};
  QTest::newRow("success") << u"2"_s << u"1"_s << QStringList{"show gradient", "gradient text"};
}

void LineCommandsTest::gradientWindowShownBeforePointsAreRead() {
  QFETCH(QString, digits);
  QFETCH(QString, x1);
  QFETCH(QStringList, calls);
  const PlotState state = Points(x1, "1", "3", "2");
  const AccuracySetting accuracy{digits.toStdString()};
  GradientResult gradient;
  FakeResultWindows windows;
  FakeMessages messages;

  FindGradient(state, accuracy, gradient, windows, messages);

  QCOMPARE(Q(windows.calls), calls);
}

void LineCommandsTest::equationFailureKeepsEarlierLabelWrites_data() {
  AddPointColumns();
  QTest::addColumn<QString>("sign");
  QTest::addColumn<QString>("gradient");

  // The labels are written one at a time as their values are found: sign, gradient, intercept.
  // Here 400 is positive and the gradient is 1, so both are written before 400 turns out to be too
  // large.
  QTest::newRow("intercept fails after sign and gradient")
      << u"0"_s << u"400"_s << u"1"_s << u"401"_s << u"+ "_s << u"1"_s;
  // The intercept is exactly 0, so the sign is written as empty text; the gradient then exceeds
  // the range and its label keeps its initial text.
  QTest::newRow("gradient fails after the sign")
      << u"0"_s << u"0"_s << u"1"_s << u"327.68"_s << u""_s << u"Label2"_s;
  // The division fails before the sign is known, so the labels are all untouched.
  QTest::newRow("vertical line fails before any label")
      << u"2"_s << u"1"_s << u"2"_s << u"5"_s << u"Label5"_s << u"Label2"_s;
}

void LineCommandsTest::equationFailureKeepsEarlierLabelWrites() {
  const PlotState state = FetchedPoints();
  QFETCH(QString, sign);
  QFETCH(QString, gradient);
  const AccuracySetting accuracy;
  // A record discarded with its window, or never shown: its initial texts.
  EquationResult equation;
  FakeResultWindows windows;
  FakeMessages messages;
  bool visibleWhileOpen = true;
  messages.whileOpen = [&] { visibleWhileOpen = windows.equationVisible; };

  FindEquation(state, accuracy, equation, windows, messages);

  QCOMPARE(Q(messages.shown), QStringList{kFailure});
  // Label4 is the intercept's initial text. The full equation is put together last, so it stays
  // empty in these rows.
  QCOMPARE((QStringList{Q(equation.SignText), Q(equation.GradientText), Q(equation.InterceptText),
                        Q(equation.EquationText)}),
           (QStringList{sign, gradient, "Label4", ""}));
  QVERIFY(!visibleWhileOpen);
  // A window that was not open stays closed after a failure, which complements the case of one
  // already open.
  QVERIFY(!windows.equationVisible && !equation.WindowShown);
}

void LineCommandsTest::drawNeedsTwoPoints_data() {
  QTest::addColumn<QString>("count");
  QTest::newRow("no point") << u"0"_s;
  QTest::newRow("one point") << u"1"_s;
}

void LineCommandsTest::drawNeedsTwoPoints() {
  QFETCH(QString, count);
  // The texts would give a line; only the count stops it.
  PlotState state = Points("1", "1", "3", "2");
  state.PointCount = count.toStdString();
  const AccuracySetting accuracy;
  FakeSurface surface;
  FakeMessages messages;

  DrawLine(state, ScaleRatio{}, accuracy, surface, messages);

  // With too few points the command ends quietly: the status says not drawn, the heights keep
  // their initial texts, and no message appears.
  QCOMPARE(Q(state.LineStatus), QString(kLineNotDrawn));
  QCOMPARE((QStringList{Q(state.LineLeftY), Q(state.LineRightY)}),
           (QStringList{"Label15", "Label16"}));
  QVERIFY(Q(surface.calls).isEmpty());
  QVERIFY(Q(messages.shown).isEmpty());
}

void LineCommandsTest::drawFailingAfterHeightsKeepsThem() {
  // At this scale the heights are numbers beyond single precision, so drawing the stored line
  // fails.
  PlotState state = Points("0", "1", "1", "2");
  // The intercept is 1 and passes the rounding; the scale is applied after that and turns it into
  // 1E+39. The gradient's share of 5 and the centre of 5 are far below the resolution of a double
  // of that size, so both heights come to -1E+39.
  const ScaleRatio scale{"1", "1E+39"};
  const AccuracySetting accuracy;
  FakeSurface surface;
  FakeMessages messages;

  DrawLine(state, scale, accuracy, surface, messages);

  QCOMPARE(Q(messages.shown), QStringList{kFailure});
  // The heights are stored before the line is drawn from them, and they stay when the conversion
  // to single precision fails. Only the status tells that no line is on the surface.
  QCOMPARE(Q(state.LineStatus), QString(kLineNotDrawn));
  QCOMPARE(ParseNumber(state.LineLeftY), -1E+39);
  QCOMPARE(ParseNumber(state.LineRightY), -1E+39);
  QVERIFY(Q(surface.calls).isEmpty());
}

QTEST_GUILESS_MAIN(LineCommandsTest)
#include "test_linecommands.moc"
