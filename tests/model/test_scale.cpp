// Area and graph coordinates: the order of each conversion's steps, and the spin rules.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "exactcompare.h"
#include "model/numbers.h"
#include "model/scale.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using namespace tarvelo::testing;

namespace {

// NaN is unequal even to itself, so a row without an exact value has to be recognised with isnan
// and not by comparison.
constexpr double kTextOnly = std::numeric_limits<double>::quiet_NaN();

ScaleRatio Ratio(const QString& units, const QString& cm) {
  return ScaleRatio{units.toStdString(), cm.toStdString()};
}

// Choosing the conversion by name lets one table drive all four. A misspelt name aborts the whole
// run through qFatal, which does not return, so no value is needed at the end.
double Convert(const QString& conversion, const ScaleRatio& scale, double argument) {
  if (conversion == QStringLiteral("AreaToGraphX")) return AreaToGraphX(scale, argument);
  if (conversion == QStringLiteral("AreaToGraphY")) return AreaToGraphY(scale, argument);
  if (conversion == QStringLiteral("GraphToAreaX")) return GraphToAreaX(scale, argument);
  if (conversion == QStringLiteral("GraphToAreaY")) return GraphToAreaY(scale, argument);
  qFatal("unknown conversion");
}

}  // namespace

// The expected values fix the formulas: area to graph is (x - 5) / cm * units, with 5 - y for y;
// graph to area is 5 + x * cm / units, with a minus for y. Rearranged steps are equal on paper but
// can differ in the last bits, which the exact columns catch.
class TestScale : public QObject {
  Q_OBJECT

 private slots:
  void conversions_data();
  void conversions();
  void pointerPositions_data();
  void pointerPositions();
  void conversionFailures_data();
  void conversionFailures();
  void spinRules_data();
  void spinRules();
  void conversionAfterASpinUsesTheNewRatio();
};

void TestScale::conversions_data() {
  QTest::addColumn<QString>("conversion");
  QTest::addColumn<QString>("units");
  QTest::addColumn<QString>("cm");
  QTest::addColumn<double>("argument");
  QTest::addColumn<double>("exact");  // NaN where only the text is known
  QTest::addColumn<QString>("text");

  QTest::newRow("1:1 area x left of the centre")
      << u"AreaToGraphX"_s << u"1"_s << u"1"_s << 3.46 << kTextOnly << u"-1.54"_s;
  // Area y grows downwards and graph y upwards, hence 5 - 7.89 = -2.89.
  QTest::newRow("1:1 area y below the centre is negative")
      << u"AreaToGraphY"_s << u"1"_s << u"1"_s << 7.89 << kTextOnly << u"-2.89"_s;
  QTest::newRow("1:1 graph x back to the area")
      << u"GraphToAreaX"_s << u"1"_s << u"1"_s << -1.54 << kTextOnly << u"3.46"_s;
  QTest::newRow("1:1 graph y back to the area")
      << u"GraphToAreaY"_s << u"1"_s << u"1"_s << -2.89 << kTextOnly << u"7.89"_s;
  // (3.46 - 5) / 1 * 2 = -3.08.
  QTest::newRow("2:1 one centimetre is two units")
      << u"AreaToGraphX"_s << u"2"_s << u"1"_s << 3.46 << kTextOnly << u"-3.08"_s;
  QTest::newRow("2:1 graph x to the area")
      << u"GraphToAreaX"_s << u"2"_s << u"1"_s << -1.54 << kTextOnly << u"4.23"_s;
  QTest::newRow("1:3 written with 15 digits") << u"AreaToGraphX"_s << u"1"_s << u"3"_s << 3.46
                                              << -0.5133333333333333 << u"-0.513333333333333"_s;
  // -2.995 * 6 = -17.97, divided by 3 is -5.99, and 5 - 5.99 leaves -0.99 with a residue.
  QTest::newRow("3:6 graph x multiplies before it divides")
      << u"GraphToAreaX"_s << u"3"_s << u"6"_s << -2.995 << -0.9899999999999993
      << u"-0.989999999999999"_s;
  QTest::newRow("3:6 graph y multiplies before it divides")
      << u"GraphToAreaY"_s << u"3"_s << u"6"_s << 2.668 << -0.3360000000000012
      << u"-0.336000000000001"_s;
  // (4.445 - 5) / 5 = -0.111, then times 9 is -0.999. The residue of this order shows in the exact
  // column, while the text with its 15 digits hides it.
  QTest::newRow("9:5 area x divides before it multiplies")
      << u"AreaToGraphX"_s << u"9"_s << u"5"_s << 4.445 << -0.9989999999999996 << u"-0.999"_s;
  QTest::newRow("9:5 area y divides before it multiplies")
      << u"AreaToGraphY"_s << u"9"_s << u"5"_s << 5.032 << -0.057600000000000047 << u"-0.0576"_s;
  // Taking 5 from 1e300 changes nothing in double precision, and the conversion sets no limit of
  // its own on the position.
  QTest::newRow("area far outside the plotting area")
      << u"AreaToGraphX"_s << u"1"_s << u"1"_s << 1e300 << 1e300 << u"1E+300"_s;
}

void TestScale::conversions() {
  QFETCH(QString, conversion);
  QFETCH(QString, units);
  QFETCH(QString, cm);
  QFETCH(double, argument);
  QFETCH(double, exact);
  QFETCH(QString, text);
  const double result = Convert(conversion, Ratio(units, cm), argument);
  // The exact comparison comes on top of the text because the text drops the last bits of a
  // double.
  if (!std::isnan(exact)) COMPARE_EXACTLY(result, exact);
  QCOMPARE(QString::fromStdString(NumberText(result)), text);
}

void TestScale::pointerPositions_data() {
  QTest::addColumn<QString>("axis");
  QTest::addColumn<QString>("units");
  QTest::addColumn<float>("position");
  QTest::addColumn<bool>("single");  // a pointer position, or the same value held as a double
  QTest::addColumn<double>("expected");

  // 0.2f is about 0.200000003. Subtracting 5 in float rounds to -4.800000190734863, whereas the
  // next row subtracts in double and keeps -4.799999997019768.
  QTest::newRow("pointer x difference formed in single precision")
      << u"x"_s << u"1"_s << 0.2f << true << -4.800000190734863;
  QTest::newRow("the same position as a double differs")
      << u"x"_s << u"1"_s << 0.2f << false << -4.799999997019768;
  QTest::newRow("pointer y difference formed in single precision")
      << u"y"_s << u"1"_s << 0.2f << true << 4.800000190734863;
  QTest::newRow("single difference scaled in double")
      << u"x"_s << u"2"_s << 0.2f << true << -9.600000381469727;
  QTest::newRow("pointer at the centre") << u"y"_s << u"1"_s << 5.0f << true << 0.0;
}

void TestScale::pointerPositions() {
  QFETCH(QString, axis);
  QFETCH(QString, units);
  QFETCH(float, position);
  QFETCH(bool, single);
  QFETCH(double, expected);
  const ScaleRatio scale = Ratio(units, QStringLiteral("1"));
  // Widening a float to double is exact, so both branches below start from the same position and
  // differ just in the precision of the subtraction.
  const auto asDouble = static_cast<double>(position);
  double result = 0;
  if (axis == QStringLiteral("x")) {
    result = single ? PointerToGraphX(scale, position) : AreaToGraphX(scale, asDouble);
  } else {
    result = single ? PointerToGraphY(scale, position) : AreaToGraphY(scale, asDouble);
  }
  COMPARE_EXACTLY(result, expected);
}

void TestScale::conversionFailures_data() {
  QTest::addColumn<QString>("conversion");
  QTest::addColumn<QString>("units");
  QTest::addColumn<QString>("cm");
  QTest::addColumn<double>("argument");
  QTest::addColumn<QString>("failure");

  QTest::newRow("ScaleUnits not a number")
      << u"AreaToGraphX"_s << u"abc"_s << u"1"_s << 3.0 << u"not a number"_s;
  QTest::newRow("ScaleCm empty") << u"GraphToAreaY"_s << u"1"_s << u""_s << 3.0
                                 << u"not a number"_s;
  // The multiplication by 2 comes first and already leaves the range.
  QTest::newRow("product beyond the range")
      << u"GraphToAreaX"_s << u"1"_s << u"2"_s << DBL_MAX << u"overflow"_s;
  // 5 - -100 = 105, and 105 * 1E+308 is beyond the largest double.
  QTest::newRow("scaled quotient beyond the range")
      << u"AreaToGraphY"_s << u"1E+308"_s << u"1"_s << -100.0 << u"overflow"_s;
  QTest::newRow("quotient beyond the range")
      << u"GraphToAreaX"_s << u"0.5"_s << u"1"_s << DBL_MAX << u"overflow"_s;
  // Never met in the tool, where both are at least 1; still no infinity may pass.
  QTest::newRow("zero ScaleCm") << u"AreaToGraphX"_s << u"1"_s << u"0"_s << 3.0
                                << u"division by zero"_s;
  // Plain floating-point arithmetic would turn 0 * 1 / 0 into NaN; it has to be reported like any
  // other division by zero.
  QTest::newRow("zero ScaleUnits")
      << u"GraphToAreaY"_s << u"0"_s << u"1"_s << 0.0 << u"division by zero"_s;
}

void TestScale::conversionFailures() {
  QFETCH(QString, conversion);
  QFETCH(QString, units);
  QFETCH(QString, cm);
  QFETCH(double, argument);
  QFETCH(QString, failure);
  // The lambda delays the call so that the helper can observe the failure, and the comparison is
  // on its kind, not just on the fact that it failed.
  QCOMPARE(FailureOf([&] { Convert(conversion, Ratio(units, cm), argument); }), failure);
}

void TestScale::spinRules_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("presses");    // '+' increments, '-' decrements
  QTest::addColumn<QStringList>("texts");  // the text after each press

  QTest::newRow("decrement at 1 leaves 1") << u"1"_s << u"-"_s << QStringList{"1"};
  // A decrement at 1 has no effect and is not remembered: the increment after it gives 2, not 1.
  QTest::newRow("at 1: decrement, increment, decrement")
      << u"1"_s << u"-+-"_s << QStringList{"1", "2", "1"};
  QTest::newRow("9 goes up to 10") << u"9"_s << u"+"_s << QStringList{"10"};
  QTest::newRow("10 goes down to 9") << u"10"_s << u"-"_s << QStringList{"9"};
  QTest::newRow("2 stops at 1") << u"2"_s << u"--"_s << QStringList{"1", "1"};
  QTest::newRow("no limit at the 16-bit bound") << u"32767"_s << u"+"_s << QStringList{"32768"};
  // 999999999999999 + 1 has 16 digits and is written as 1E+15. The decrement must read that form
  // back to return to 999999999999999.
  QTest::newRow("large values use the exponent form")
      << u"999999999999999"_s << u"+-"_s << QStringList{"1E+15", "999999999999999"};
}

void TestScale::spinRules() {
  QFETCH(QString, start);
  QFETCH(QString, presses);
  QFETCH(QStringList, texts);
  std::string text = start.toStdString();
  for (qsizetype i = 0; i < presses.size(); ++i) {
    if (presses[i] == QLatin1Char('+')) {
      IncrementScaleValue(text);
    } else {
      DecrementScaleValue(text);
    }
    // Checked after each press, so texts needs one entry for each character of presses.
    QCOMPARE(QString::fromStdString(text), texts[i]);
  }
}

void TestScale::conversionAfterASpinUsesTheNewRatio() {
  ScaleRatio scale;
  QCOMPARE(QString::fromStdString(NumberText(AreaToGraphX(scale, 3.46))), QStringLiteral("-1.54"));
  // The spin changes the text inside the ratio, and the next conversion reads it anew: -1.54 at
  // 1:1 becomes -3.08 at 2:1. At 2:2 below, graph y 1 gives 5 - 1 * 2 / 2 = 4.
  IncrementScaleValue(scale.ScaleUnits);
  QCOMPARE(QString::fromStdString(NumberText(AreaToGraphX(scale, 3.46))), QStringLiteral("-3.08"));
  IncrementScaleValue(scale.ScaleCm);
  QCOMPARE(QString::fromStdString(NumberText(GraphToAreaY(scale, 1.0))), QStringLiteral("4"));
}

QTEST_GUILESS_MAIN(TestScale)
#include "test_scale.moc"
