#include <QTest>

#include "fakeports.h"
#include "model/linecommands.h"
#include "model/numbers.h"

using namespace tarvelo;
using namespace tarvelo::testing;

namespace {

PlotState Points(const QString& x1, const QString& y1, const QString& x2, const QString& y2) {
  PlotState state;
  state.PointCount = "2";
  state.X1 = x1.toStdString();
  state.Y1 = y1.toStdString();
  state.X2 = x2.toStdString();
  state.Y2 = y2.toStdString();
  return state;
}

void AddPointColumns() {
  QTest::addColumn<QString>("x1");
  QTest::addColumn<QString>("y1");
  QTest::addColumn<QString>("x2");
  QTest::addColumn<QString>("y2");
}

PlotState FetchedPoints() {
  QFETCH(QString, x1);
  QFETCH(QString, y1);
  QFETCH(QString, x2);
  QFETCH(QString, y2);
  return Points(x1, y1, x2, y2);
}

const QString kFailure = kLineFailureMessage;

}  // namespace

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

  QTest::newRow("positive intercept") << "1"
                                      << "1"
                                      << "3"
                                      << "2"
                                      << "1"
                                      << "2"
                                      << "The Gradient is 0.5"
                                      << "+ "
                                      << "0.5"
                                      << "0.5"
                                      << "Y = 0.5 X + 0.5"
                                      << "7"
                                      << "2";
  QTest::newRow("negative intercept shown made positive") << "1"
                                                          << "2"
                                                          << "3"
                                                          << "8"
                                                          << "1"
                                                          << "2"
                                                          << "The Gradient is 3"
                                                          << "- "
                                                          << "3"
                                                          << "1"
                                                          << "Y = 3 X - 1"
                                                          << "21"
                                                          << "-9";
  QTest::newRow("zero intercept at 2:1 ends with a space") << "-2"
                                                           << "1"
                                                           << "4"
                                                           << "-2"
                                                           << "2"
                                                           << "2"
                                                           << "The Gradient is -0.5"
                                                           << ""
                                                           << "-0.5"
                                                           << "0"
                                                           << "Y = -0.5 X "
                                                           << "2.5"
                                                           << "7.5";
  QTest::newRow("horizontal line") << "1"
                                   << "3"
                                   << "4"
                                   << "3"
                                   << "1"
                                   << "2"
                                   << "The Gradient is 0"
                                   << "+ "
                                   << "0"
                                   << "3"
                                   << "Y = 0 X + 3"
                                   << "2"
                                   << "2";
  // The intercept comes from the unreduced third: -1, where the shown 0.33 would give -0.99.
  QTest::newRow("intercept from the unreduced gradient") << "3"
                                                         << "0"
                                                         << "6"
                                                         << "1"
                                                         << "1"
                                                         << "2"
                                                         << "The Gradient is 0.33"
                                                         << "- "
                                                         << "0.33"
                                                         << "1"
                                                         << "Y = 0.33 X - 1"
                                                         << "7.65"
                                                         << "4.35";
  QTest::newRow("gradient 0.125 ties to the even 0.12") << "0"
                                                        << "0"
                                                        << "8"
                                                        << "1"
                                                        << "1"
                                                        << "2"
                                                        << "The Gradient is 0.12"
                                                        << ""
                                                        << "0.12"
                                                        << "0"
                                                        << "Y = 0.12 X "
                                                        << "5.6"
                                                        << "4.4";
  QTest::newRow("gradient 0.125 kept at 3 decimals") << "0"
                                                     << "0"
                                                     << "8"
                                                     << "1"
                                                     << "1"
                                                     << "3"
                                                     << "The Gradient is 0.125"
                                                     << ""
                                                     << "0.125"
                                                     << "0"
                                                     << "Y = 0.125 X "
                                                     << "5.625"
                                                     << "4.375";
  QTest::newRow("small positive intercept reduces to 0") << "0"
                                                         << "0.004"
                                                         << "1"
                                                         << "2.004"
                                                         << "1"
                                                         << "2"
                                                         << "The Gradient is 2"
                                                         << "+ "
                                                         << "2"
                                                         << "0"
                                                         << "Y = 2 X + 0"
                                                         << "15"
                                                         << "-5";
  QTest::newRow("small negative intercept reduces to 0") << "0"
                                                         << "-0.004"
                                                         << "1"
                                                         << "1.996"
                                                         << "1"
                                                         << "2"
                                                         << "The Gradient is 2"
                                                         << "- "
                                                         << "2"
                                                         << "0"
                                                         << "Y = 2 X - 0"
                                                         << "15"
                                                         << "-5";
  QTest::newRow("largest gradient at 2 decimals") << "0"
                                                  << "0"
                                                  << "1"
                                                  << "327.67"
                                                  << "1"
                                                  << "2"
                                                  << "The Gradient is 327.67"
                                                  << ""
                                                  << "327.67"
                                                  << "0"
                                                  << "Y = 327.67 X "
                                                  << "1643.35"
                                                  << "-1633.35";
  QTest::newRow("most negative gradient at 2 decimals") << "0"
                                                        << "0"
                                                        << "1"
                                                        << "-327.68"
                                                        << "1"
                                                        << "2"
                                                        << "The Gradient is -327.68"
                                                        << ""
                                                        << "-327.68"
                                                        << "0"
                                                        << "Y = -327.68 X "
                                                        << "-1633.4"
                                                        << "1643.4";
}

void LineCommandsTest::workedExamples() {
  PlotState state = FetchedPoints();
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
  FakeAccuracy accuracy(digits.toStdString());
  FakeGradientWindow gradientWindow;
  FakeEquationWindow equationWindow;
  FakeSurface surface;
  FakeMessages messages;

  FindGradient(state, accuracy, gradientWindow, messages);
  FindEquation(state, accuracy, equationWindow, messages);
  DrawLine(state, scale, accuracy, surface, messages);

  QVERIFY(messages.shown.isEmpty());
  QCOMPARE(Q(gradientWindow.text), gradientText);
  QVERIFY(gradientWindow.visible);
  QCOMPARE((QStringList{Q(equationWindow.sign), Q(equationWindow.gradient),
                        Q(equationWindow.intercept), Q(equationWindow.equation)}),
           (QStringList{sign, gradient, intercept, equation}));
  QVERIFY(equationWindow.visible);
  QCOMPARE(Q(state.LineStatus), QString(kLineDrawn));
  QCOMPARE((QStringList{Q(state.LineLeftY), Q(state.LineRightY)}), (QStringList{leftY, rightY}));
  QCOMPARE(surface.calls,
           QStringList{SegmentCall(0, leftY.toFloat(), 10, rightY.toFloat(), PenColour::Fore)});
  // The commands leave the points as they are.
  QCOMPARE(
      (QStringList{Q(state.PointCount), Q(state.X1), Q(state.Y1), Q(state.X2), Q(state.Y2)}),
      (QStringList{Q(before.PointCount), Q(before.X1), Q(before.Y1), Q(before.X2), Q(before.Y2)}));
}

void LineCommandsTest::failures_data() {
  AddPointColumns();
  QTest::addColumn<bool>("gradientFails");
  QTest::addColumn<bool>("equationFails");
  QTest::addColumn<bool>("drawFails");

  QTest::newRow("vertical line") << "2"
                                 << "1"
                                 << "2"
                                 << "5" << true << true << true;
  QTest::newRow("both points the same") << "3"
                                        << "3"
                                        << "3"
                                        << "3" << true << true << true;
  QTest::newRow("initial texts") << "0"
                                 << "0"
                                 << "0"
                                 << "0" << true << true << true;
  QTest::newRow("empty X1 after reset") << ""
                                        << ""
                                        << "2"
                                        << "1" << true << true << true;
  QTest::newRow("empty Y2") << "1"
                            << "1"
                            << "2"
                            << "" << true << true << true;
  QTest::newRow("gradient 327.68 beyond the range") << "0"
                                                    << "0"
                                                    << "1"
                                                    << "327.68" << true << true << true;
  QTest::newRow("intercept 400 beyond the range") << "0"
                                                  << "400"
                                                  << "1"
                                                  << "401" << false << true << true;
  // Find Equation reduces the made-positive 327.68, Draw the signed -327.68.
  QTest::newRow("intercept -327.68") << "0"
                                     << "-327.68"
                                     << "1"
                                     << "-326.68" << false << true << false;
}

void LineCommandsTest::failures() {
  PlotState state = FetchedPoints();
  QFETCH(bool, gradientFails);
  QFETCH(bool, equationFails);
  QFETCH(bool, drawFails);
  FakeAccuracy accuracy;
  FakeSurface surface;

  FakeGradientWindow gradientWindow;
  gradientWindow.visible = true;
  FakeMessages gradientMessages;
  bool gradientVisibleWhileOpen = true;
  gradientMessages.whileOpen = [&] { gradientVisibleWhileOpen = gradientWindow.visible; };
  FindGradient(state, accuracy, gradientWindow, gradientMessages);
  if (gradientFails) {
    QCOMPARE(gradientMessages.shown, QStringList{kFailure});
    QVERIFY(!gradientVisibleWhileOpen);
    QVERIFY(!gradientWindow.visible);
    QCOMPARE(Q(gradientWindow.text), QString("The Gradient is 0.000"));
  } else {
    QVERIFY(gradientMessages.shown.isEmpty());
    QVERIFY(gradientWindow.visible);
  }

  // An equation window left open goes on showing its earlier equation.
  FakeEquationWindow equationWindow;
  equationWindow.visible = true;
  equationWindow.equation = "Y = 1 X + 1";
  FakeMessages equationMessages;
  FindEquation(state, accuracy, equationWindow, equationMessages);
  QVERIFY(equationWindow.visible);
  if (equationFails) {
    QCOMPARE(equationMessages.shown, QStringList{kFailure});
    QCOMPARE(Q(equationWindow.equation), QString("Y = 1 X + 1"));
  } else {
    QVERIFY(equationMessages.shown.isEmpty());
    QVERIFY(equationWindow.equation != "Y = 1 X + 1");
  }

  // A failing Draw after an earlier one: that line's heights stay recorded.
  state.LineStatus = kLineDrawn;
  state.LineLeftY = "4";
  state.LineRightY = "6";
  FakeMessages drawMessages;
  QString statusWhileOpen;
  drawMessages.whileOpen = [&] { statusWhileOpen = Q(state.LineStatus); };
  DrawLine(state, ScaleRatio{}, accuracy, surface, drawMessages);
  if (drawFails) {
    QCOMPARE(drawMessages.shown, QStringList{kFailure});
    QCOMPARE(statusWhileOpen, QString(kLineDrawn));
    QCOMPARE(Q(state.LineStatus), QString(kLineNotDrawn));
    QCOMPARE((QStringList{Q(state.LineLeftY), Q(state.LineRightY)}), (QStringList{"4", "6"}));
    QVERIFY(surface.calls.isEmpty());
  } else {
    QVERIFY(drawMessages.shown.isEmpty());
    QCOMPARE(Q(state.LineStatus), QString(kLineDrawn));
    QCOMPARE(surface.calls.size(), 1);
  }
}

void LineCommandsTest::gradientWindowShownBeforePointsAreRead_data() {
  QTest::addColumn<QString>("digits");
  QTest::addColumn<QString>("x1");
  QTest::addColumn<QStringList>("calls");

  QTest::newRow("failure at the factor, before showing") << "x"
                                                         << "1" << QStringList{"hide"};
  QTest::newRow("failure at the first point, after showing") << "2"
                                                             << "" << QStringList{"show", "hide"};
  QTest::newRow("success") << "2"
                           << "1" << QStringList{"show", "text"};
}

void LineCommandsTest::gradientWindowShownBeforePointsAreRead() {
  QFETCH(QString, digits);
  QFETCH(QString, x1);
  QFETCH(QStringList, calls);
  const PlotState state = Points(x1, "1", "3", "2");
  FakeAccuracy accuracy(digits.toStdString());
  FakeGradientWindow gradientWindow;
  FakeMessages messages;

  FindGradient(state, accuracy, gradientWindow, messages);

  QCOMPARE(gradientWindow.calls, calls);
}

void LineCommandsTest::equationFailureKeepsEarlierLabelWrites_data() {
  AddPointColumns();
  QTest::addColumn<QString>("sign");
  QTest::addColumn<QString>("gradient");

  QTest::newRow("intercept fails after sign and gradient") << "0"
                                                           << "400"
                                                           << "1"
                                                           << "401"
                                                           << "+ "
                                                           << "1";
  QTest::newRow("gradient fails after the sign") << "0"
                                                 << "0"
                                                 << "1"
                                                 << "327.68"
                                                 << ""
                                                 << "Label2";
  QTest::newRow("vertical line fails before any label") << "2"
                                                        << "1"
                                                        << "2"
                                                        << "5"
                                                        << "Label5"
                                                        << "Label2";
}

void LineCommandsTest::equationFailureKeepsEarlierLabelWrites() {
  const PlotState state = FetchedPoints();
  QFETCH(QString, sign);
  QFETCH(QString, gradient);
  FakeAccuracy accuracy;
  // A window created by the command itself: hidden, with its initial texts.
  FakeEquationWindow equationWindow;
  FakeMessages messages;
  bool visibleWhileOpen = true;
  messages.whileOpen = [&] { visibleWhileOpen = equationWindow.visible; };

  FindEquation(state, accuracy, equationWindow, messages);

  QCOMPARE(messages.shown, QStringList{kFailure});
  QCOMPARE((QStringList{Q(equationWindow.sign), Q(equationWindow.gradient),
                        Q(equationWindow.intercept), Q(equationWindow.equation)}),
           (QStringList{sign, gradient, "Label4", ""}));
  QVERIFY(!visibleWhileOpen);
  QVERIFY(!equationWindow.visible);
}

void LineCommandsTest::drawNeedsTwoPoints_data() {
  QTest::addColumn<QString>("count");
  QTest::newRow("no point") << "0";
  QTest::newRow("one point") << "1";
}

void LineCommandsTest::drawNeedsTwoPoints() {
  QFETCH(QString, count);
  // The texts would give a line; only the count stops it.
  PlotState state = Points("1", "1", "3", "2");
  state.PointCount = count.toStdString();
  FakeAccuracy accuracy;
  FakeSurface surface;
  FakeMessages messages;

  DrawLine(state, ScaleRatio{}, accuracy, surface, messages);

  QCOMPARE(Q(state.LineStatus), QString(kLineNotDrawn));
  QCOMPARE((QStringList{Q(state.LineLeftY), Q(state.LineRightY)}),
           (QStringList{"Label15", "Label16"}));
  QVERIFY(surface.calls.isEmpty());
  QVERIFY(messages.shown.isEmpty());
}

void LineCommandsTest::drawFailingAfterHeightsKeepsThem() {
  // At this scale the heights are numbers beyond single precision, so drawing the stored line
  // fails.
  PlotState state = Points("0", "1", "1", "2");
  const ScaleRatio scale{"1", "1E+39"};
  FakeAccuracy accuracy;
  FakeSurface surface;
  FakeMessages messages;

  DrawLine(state, scale, accuracy, surface, messages);

  QCOMPARE(messages.shown, QStringList{kFailure});
  QCOMPARE(Q(state.LineStatus), QString(kLineNotDrawn));
  QCOMPARE(ParseNumber(state.LineLeftY), -1E+39);
  QCOMPARE(ParseNumber(state.LineRightY), -1E+39);
  QVERIFY(surface.calls.isEmpty());
}

QTEST_GUILESS_MAIN(LineCommandsTest)
#include "test_linecommands.moc"
