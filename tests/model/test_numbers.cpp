// Numbers as text: parsing, writing, rounding to the accuracy and the checked arithmetic.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTest>
#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "exactcompare.h"
#include "model/numbers.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using namespace tarvelo::testing;

namespace {

// About 4.94E-324, the smallest double above zero. Values below half of it round to zero when
// read.
constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();

// A decimal as its significant digits (no leading or trailing zeros) and the power of ten of the
// first digit: 1.5E-05 is {"15", -5}. Zero has no digits.
struct Decimal {
  bool negative = false;
  // Must be stripped of zeros at both ends, because equality compares the strings: "15" and "150"
  // would count as different numbers.
  std::string digits;
  // For zero this stays 0 and the sign stays positive, so that there is a single form of zero to
  // compare with.
  int exponent = 0;
  bool operator==(const Decimal&) const = default;
};

// Used in failure reports only. The example above, {"15", -5}, comes out as 15 e-5, and zero as a
// bare e0.
QString Describe(const Decimal& decimal) {
  return QStringLiteral("%1%2 e%3")
      .arg(decimal.negative ? QStringLiteral("-") : QString(),
           QString::fromStdString(decimal.digits))
      .arg(decimal.exponent);
}

// Empty text counts as a failure, so that callers reject a stop or an exponent sign with nothing
// after it. Comparing with '0' and '9' directly keeps the locale out of it.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Reads a text in the form NumberText promises, or says what is wrong with it.
std::optional<Decimal> DecodeNumberText(std::string_view text, QString& fault) {
  Decimal decimal;
  // The only spelling of zero that is accepted. "-0" and "0.0" go on to the positional checks
  // below and are turned down there.
  if (text == "0") return decimal;
  // Only a minus is taken off. A leading plus stays in the text and fails the digit checks.
  if (!text.empty() && text.front() == '-') {
    decimal.negative = true;
    text.remove_prefix(1);
  }
  // A small e is not looked for, so a text with one ends up in the positional branch and fails
  // there.
  const std::size_t mark = text.find('E');
  if (mark != std::string_view::npos) {
    const std::string_view mantissa = text.substr(0, mark);
    const std::string_view exponent = text.substr(mark + 1);
    // One digit from 1 to 9, alone or followed by a stop and a fraction that does not end in 0.
    // This lets 1 and 1.5 pass and rejects 0.5, 1. and 1.50.
    const bool mantissaWellFormed =
        mantissa.size() >= 1 && mantissa[0] >= '1' && mantissa[0] <= '9' &&
        (mantissa.size() == 1 || (mantissa.size() >= 3 && mantissa[1] == '.' &&
                                  AllDigits(mantissa.substr(2)) && mantissa.back() != '0'));
    // A sign and at least two digits, with a third only when it is needed: -05 and +100 pass,
    // while +5 and +005 do not.
    const bool exponentWellFormed =
        exponent.size() >= 3 && (exponent[0] == '+' || exponent[0] == '-') &&
        AllDigits(exponent.substr(1)) && (exponent.size() == 3 || exponent[1] != '0');
    if (!mantissaWellFormed || !exponentWellFormed) {
      fault = QStringLiteral("malformed exponent form");
      return std::nullopt;
    }
    decimal.digits = std::string(mantissa.substr(0, 1));
    // Starts at index 2 to leave out the stop, so 1.5 becomes "15".
    if (mantissa.size() > 1) decimal.digits += mantissa.substr(2);
    decimal.exponent = std::stoi(std::string(exponent.substr(1)));
    if (exponent[0] == '-') decimal.exponent = -decimal.exponent;
    // Each value may have only one form. Powers from -3 to 14 belong to the positional form, so
    // 9E-04 and 1E+15 are the exponent forms closest to it.
    if (decimal.exponent >= -3 && decimal.exponent < 15) {
      fault = QStringLiteral("exponent form inside the positional range");
      return std::nullopt;
    }
  } else {
    const std::size_t stop = text.find('.');
    // Without a stop the search returns npos and this takes the whole text.
    const std::string_view integer = text.substr(0, stop);
    const std::string_view fraction =
        stop == std::string_view::npos ? std::string_view{} : text.substr(stop + 1);
    // Digits are needed on both sides of a stop, with no spare zeros: 12 and 0.5 pass, while .5,
    // 5., 012 and 1.50 do not.
    const bool wellFormed =
        AllDigits(integer) && (integer == "0" || integer[0] != '0') &&
        (stop == std::string_view::npos || (AllDigits(fraction) && fraction.back() != '0'));
    // A plain 0 has already returned above, so the second condition is there for -0.
    if (!wellFormed || (integer == "0" && fraction.empty())) {
      fault = QStringLiteral("malformed positional form");
      return std::nullopt;
    }
    std::string all = std::string(integer) + std::string(fraction);
    // There is a nonzero digit to find: the checks above leave either a whole part that does not
    // start with 0 or a fraction that does not end in 0.
    const std::size_t first = all.find_first_not_of('0');
    // For 0.0012 the joined digits are 00012 and the first nonzero one is at index 3, giving 1 - 1
    // - 3 = -3. For 1500 it is 4 - 1 - 0 = 3.
    decimal.exponent = static_cast<int>(integer.size()) - 1 - static_cast<int>(first);
    all.erase(0, first);
    // Needed for whole numbers such as 1500, whose closing zeros are proper in the text but not
    // part of the significant digits.
    all.erase(all.find_last_not_of('0') + 1);
    decimal.digits = all;
    if (decimal.exponent < -3 || decimal.exponent >= 15) {
      fault = QStringLiteral("positional form outside its range");
      return std::nullopt;
    }
  }
  // Counted after the zeros are gone, so 0.00123456789012345 passes with exactly 15 digits despite
  // its 17 decimals.
  if (decimal.digits.size() > 15) {
    fault = QStringLiteral("more than 15 significant digits");
    return std::nullopt;
  }
  return decimal;
}

// The C library's own 15-digit rounding, an independent reference. It follows LC_NUMERIC, so
// the separator may be a comma.
Decimal ReferenceDecimal(double value) {
  char buffer[64];
  // One digit before the separator and 14 after it make 15 significant digits. The longest result
  // has a sign and a three-digit exponent and fits the buffer easily.
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  std::string_view text(buffer);
  Decimal decimal;
  if (text.front() == '-') {
    decimal.negative = true;
    text.remove_prefix(1);
  }
  const std::size_t mark = text.find('e');
  // The separator is skipped by its position, so it does not matter which character the locale
  // puts there.
  decimal.digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, mark - 2));
  // For zero nothing but 0 is found, the search gives npos, and npos + 1 wraps to 0, so the whole
  // string is erased. That is the empty form Decimal uses for zero.
  decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
  decimal.exponent = std::stoi(std::string(text.substr(mark + 1)));
  return decimal;
}

// The text a rounded value must have: the whole number n with the stop put in by hand.
std::string ExpectedRoundedText(int n, int digits) {
  std::string magnitude = std::to_string(n < 0 ? -n : n);
  if (digits > 0) {
    // Puts enough zeros in front for one digit before the stop. With n = 5 and two places, "5"
    // gets two zeros, becomes "005" and then "0.05".
    if (magnitude.size() <= static_cast<std::size_t>(digits)) {
      magnitude.insert(0, static_cast<std::size_t>(digits) + 1 - magnitude.size(), '0');
    }
    magnitude.insert(magnitude.size() - static_cast<std::size_t>(digits), ".");
    // Trims only to the right of the stop, which the search cannot pass: 150 at two places gives
    // 1.50 and then 1.5, and 100 gives 1.00, then "1.", then 1. Without decimal places this block
    // is skipped, so a whole 1500 keeps its zeros.
    magnitude.erase(magnitude.find_last_not_of('0') + 1);
    if (magnitude.back() == '.') magnitude.pop_back();
  }
  if (magnitude == "0") return magnitude;
  return (n < 0 ? "-" : "") + magnitude;
}

}  // namespace

// Tables pin single texts and values, and the last three slots sweep large sets of numbers through
// writing and reading. Failures are compared as words: FailureOf runs a call and returns the kind
// of failure as text, or "none". Exact comparisons are used where a tolerance would hide a slip in
// the last bit.
class TestNumbers : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void parseNumberAccepts_data();
  void parseNumberAccepts();
  void parseNumberRejects_data();
  void parseNumberRejects();
  void parseSingle_data();
  void parseSingle();
  void leadingNumber_data();
  void leadingNumber();
  void numberText_data();
  void numberText();
  void accuracyFactor_data();
  void accuracyFactor();
  void roundToAccuracy_data();
  void roundToAccuracy();
  void checkedArithmetic_data();
  void checkedArithmetic();
  void failureKindsHaveTheirOwnMessages();
  void fifteenDigitValuesReadBackExactly();
  void numberTextIsAFixedPoint();
  void everyRoundedValueSurvivesTheTrip();
};

void TestNumbers::initTestCase() {
  // QCoreApplication has set the process locale from the environment; under a comma locale the
  // C library must really use the comma, or the run proves nothing.
  if (qgetenv("LC_ALL").startsWith("de_DE")) {
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));
    char buffer[16];
    // Checks snprintf itself as well, because ReferenceDecimal takes its digits from it. If the
    // locale is not installed, the stop remains and the run ends here instead of passing without
    // testing the comma.
    std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
    QCOMPARE(QByteArray(buffer), QByteArray("0,5"));
  }
}

void TestNumbers::parseNumberAccepts_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<double>("expected");

  QTest::newRow("whole number") << QByteArray("2") << 2.0;
  QTest::newRow("zero") << QByteArray("0") << 0.0;
  // -0.0 == 0.0 holds in C++, so this row has meaning only because the result is compared exactly.
  QTest::newRow("negative zero keeps its sign") << QByteArray("-0") << -0.0;
  QTest::newRow("leading plus") << QByteArray("+2") << 2.0;
  QTest::newRow("negative fraction") << QByteArray("-1.54") << -1.54;
  QTest::newRow("blanks and tabs around") << QByteArray(" \t 2.5 \t ") << 2.5;
  QTest::newRow("digits after the stop only") << QByteArray(".5") << 0.5;
  QTest::newRow("digits before the stop only") << QByteArray("5.") << 5.0;
  QTest::newRow("sign and fraction digits only") << QByteArray("-.25") << -0.25;
  QTest::newRow("leading zeros") << QByteArray("007.50") << 7.5;
  QTest::newRow("capital exponent") << QByteArray("1.5E-05") << 1.5e-05;
  QTest::newRow("small exponent letter") << QByteArray("1e3") << 1000.0;
  QTest::newRow("exponent with plus") << QByteArray("1E+15") << 1e15;
  QTest::newRow("exponent after a bare stop") << QByteArray("5.E3") << 5000.0;
  QTest::newRow("exponent after fraction digits only") << QByteArray(".5e-3") << 0.0005;
  QTest::newRow("a third written out is not a third")
      << QByteArray("0.333333333333333") << 0.333333333333333;
  // This is the full decimal expansion of the double nearest to 0.1, so reading it must give that
  // same double.
  QTest::newRow("many digits round to the nearest double")
      << QByteArray("0.1000000000000000055511151231257827021181583404541015625") << 0.1;
  // 9007199254740993 is 2^53 + 1 and lies halfway between two doubles, those ending in 992 and
  // 994. The tie goes to the one with the even significand, 992.
  QTest::newRow("sixteenth digit tie goes to even")
      << QByteArray("9007199254740993") << 9007199254740992.0;
  // The digit twenty places after the stop lifts the value just above the tie, so the result is
  // now 994. A reader that dropped distant digits would give 992.
  QTest::newRow("digits far past the tie still count")
      << QByteArray("9007199254740993.00000000000000000001") << 9007199254740994.0;
  QTest::newRow("largest text NumberText writes")
      << QByteArray("1.79769313486231E+308") << 1.79769313486231e308;
  // The range applies to the value as a whole, not to the written exponent: 0.0001E312 is 1E+308
  // and fits.
  QTest::newRow("small mantissa carries a large exponent") << QByteArray("0.0001E312") << 1e308;
  QTest::newRow("smallest subnormal") << QByteArray("4.94065645841247E-324") << kDenormMin;
  // Half the smallest subnormal lies between the numbers in this row and the next. Above it the
  // nearest double is the subnormal, below it zero.
  QTest::newRow("just above half the smallest subnormal")
      << QByteArray("2.4703282292062328E-324") << kDenormMin;
  QTest::newRow("just below half the smallest subnormal underflows to zero")
      << QByteArray("2.4703282292062327E-324") << 0.0;
  // Underflow is treated as ordinary rounding, in contrast to overflow, which is a failure.
  QTest::newRow("underflow is the nearest double, zero") << QByteArray("1E-400") << 0.0;
  QTest::newRow("negative underflow is negative zero") << QByteArray("-1E-400") << -0.0;
  QTest::newRow("large mantissa with a tiny exponent underflows") << QByteArray("1000E-330") << 0.0;
  // The exponent is too long for any integer type, so it must neither wrap round nor count as
  // malformed.
  QTest::newRow("huge negative exponent") << QByteArray("1E-99999999999999999999999") << 0.0;
  // A zero mantissa decides the value, however large the exponent. Judged by the exponent alone,
  // this would be an overflow.
  QTest::newRow("zero with a huge exponent") << QByteArray("0E99999999999999999999") << 0.0;
}

void TestNumbers::parseNumberAccepts() {
  QFETCH(QByteArray, text);
  QFETCH(double, expected);
  double value = 0;
  // An unexpected failure is caught and compared as text, so the report shows its kind rather than
  // an escaped exception.
  const QString failure = FailureOf([&] { value = ParseNumber(View(text)); });
  QCOMPARE(failure, QStringLiteral("none"));
  COMPARE_EXACTLY(value, expected);
}

void TestNumbers::parseNumberRejects_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("failure");
  const QString notANumber = QStringLiteral("not a number");
  const QString overflow = QStringLiteral("overflow");

  QTest::newRow("empty text") << QByteArray("") << notANumber;
  QTest::newRow("blanks only") << QByteArray("  \t ") << notANumber;
  QTest::newRow("letters") << QByteArray("abc") << notANumber;
  // The C library's strtod takes words for infinity and not-a-number as well as hexadecimal, so
  // these rows rule out handing the text straight to such a reader.
  QTest::newRow("infinity word") << QByteArray("inf") << notANumber;
  QTest::newRow("infinity spelled out") << QByteArray("-Infinity") << notANumber;
  QTest::newRow("not-a-number word") << QByteArray("nan") << notANumber;
  QTest::newRow("hexadecimal") << QByteArray("0x1A") << notANumber;
  QTest::newRow("hexadecimal float") << QByteArray("0x1p3") << notANumber;
  QTest::newRow("basic hex prefix") << QByteArray("&H10") << notANumber;
  // Refused under a comma locale too, since the stop is the only separator.
  QTest::newRow("comma as separator") << QByteArray("1,5") << notANumber;
  QTest::newRow("digit grouping") << QByteArray("1,000") << notANumber;
  QTest::newRow("two stops") << QByteArray("1.2.3") << notANumber;
  QTest::newRow("blank inside") << QByteArray("1 2") << notANumber;
  QTest::newRow("blank before the exponent") << QByteArray("1.5 E3") << notANumber;
  QTest::newRow("two signs") << QByteArray("+-1") << notANumber;
  QTest::newRow("double minus") << QByteArray("--1") << notANumber;
  QTest::newRow("sign after the number") << QByteArray("1-") << notANumber;
  QTest::newRow("sign only") << QByteArray("-") << notANumber;
  QTest::newRow("plus only") << QByteArray("+") << notANumber;
  QTest::newRow("stop only") << QByteArray(".") << notANumber;
  QTest::newRow("exponent without mantissa") << QByteArray("E5") << notANumber;
  QTest::newRow("exponent after a bare stop only") << QByteArray(".E5") << notANumber;
  QTest::newRow("exponent without digits") << QByteArray("1E") << notANumber;
  QTest::newRow("exponent sign without digits") << QByteArray("1E+") << notANumber;
  QTest::newRow("fortran exponent letter") << QByteArray("1D3") << notANumber;
  QTest::newRow("trailing letter") << QByteArray("1e5x") << notANumber;
  QTest::newRow("percent sign") << QByteArray("5%") << notANumber;
  QTest::newRow("underscore grouping") << QByteArray("1_000") << notANumber;
  // Only blanks and tabs may surround a number.
  QTest::newRow("newline is not a blank") << QByteArray("1\n") << notANumber;
  // The 1 is added separately because a hexadecimal escape takes in all the hexadecimal digits
  // that follow, and would swallow it.
  QTest::newRow("no-break space is not a blank") << QByteArray("\xc2\xa0") + '1' << notANumber;
  QTest::newRow("fullwidth digit") << QByteArray("\xef\xbc\x91") << notANumber;
  // The length is given so that the nul is part of the text. Without it the array would end before
  // the nul and hold a valid 1.
  QTest::newRow("embedded nul") << QByteArray("1\0", 2) << notANumber;
  QTest::newRow("beyond the range") << QByteArray("1E309") << overflow;
  QTest::newRow("beyond the range, negative") << QByteArray("-1E309") << overflow;
  // The largest double is about 1.7976931348623157E+308. This text is more than half a step above
  // it, so it does not round back down to it.
  QTest::newRow("just past the largest double") << QByteArray("1.7976931348623159E308") << overflow;
  // This is what plain rounding of the largest double to 15 digits gives. It cannot be read, which
  // is why NumberText has to write that value ending in 231.
  QTest::newRow("largest double rounded up to 15 digits")
      << QByteArray("1.79769313486232E+308") << overflow;
  // 0.001E312 is 1E+309, the counterpart of the accepted 0.0001E312.
  QTest::newRow("leading fraction zeros with a large exponent")
      << QByteArray("0.001E312") << overflow;
  // A 1 followed by 309 zeros is 1E+309, so overflow must be noticed without an exponent in the
  // text.
  QTest::newRow("many digits") << QByteArray("1" + QByteArray(309, '0')) << overflow;
  QTest::newRow("huge exponent") << QByteArray("1E99999999999999999999999") << overflow;
}

void TestNumbers::parseNumberRejects() {
  QFETCH(QByteArray, text);
  QFETCH(QString, failure);
  QCOMPARE(FailureOf([&] { ParseNumber(View(text)); }), failure);
}

void TestNumbers::parseSingle_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<float>("expected");
  QTest::addColumn<QString>("failure");
  const QString none = QStringLiteral("none");

  QTest::newRow("pointer-like position") << QByteArray("0.2") << 0.2f << none;
  QTest::newRow("blanks and plus") << QByteArray(" +2 ") << 2.0f << none;
  // Through a double this decimal becomes the exact tie and goes up to even.
  QTest::newRow("rounded once, from the decimal")
      << QByteArray("1.0000001788139343261718749999") << 1.00000011920928955078125f << none;
  // The largest float is nearer 3.40282347E+38, and this shorter text rounds to it.
  QTest::newRow("largest single") << QByteArray("3.4028235E38") << FLT_MAX << none;
  QTest::newRow("largest single, negative") << QByteArray("-3.4028235E38") << -FLT_MAX << none;
  QTest::newRow("smallest single subnormal")
      << QByteArray("1.4E-45") << std::numeric_limits<float>::denorm_min() << none;
  QTest::newRow("underflow to zero") << QByteArray("1E-50") << 0.0f << none;
  QTest::newRow("beyond the single range")
      << QByteArray("3.5E38") << 0.0f << QStringLiteral("overflow");
  // Lies more than half a step above the largest float, so it overflows although it differs from
  // the accepted text only in the last digit.
  QTest::newRow("rounds past the largest single")
      << QByteArray("3.4028236E38") << 0.0f << QStringLiteral("overflow");
  // Fails as a double already, yet must be reported as the same kind of failure.
  QTest::newRow("beyond the double range too")
      << QByteArray("-1E309") << 0.0f << QStringLiteral("overflow");
  QTest::newRow("empty text") << QByteArray("") << 0.0f << QStringLiteral("not a number");
  QTest::newRow("letters") << QByteArray("x1") << 0.0f << QStringLiteral("not a number");
}

void TestNumbers::parseSingle() {
  QFETCH(QByteArray, text);
  QFETCH(float, expected);
  QFETCH(QString, failure);
  float value = 0;
  QCOMPARE(FailureOf([&] { value = ParseSingle(View(text)); }), failure);
  // The expected number counts only for rows that succeed.
  if (failure == QStringLiteral("none")) COMPARE_EXACTLY(value, expected);
}

// Reads the longest beginning of the text that forms a number and ignores the rest. Unlike
// ParseNumber it does not fail in these rows: no number gives 0, and a number that is too large is
// held at the largest double.
void TestNumbers::leadingNumber_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<double>("expected");

  QTest::newRow("countdown start") << QByteArray("5") << 5.0;
  QTest::newRow("empty text") << QByteArray("") << 0.0;
  QTest::newRow("starts with a letter") << QByteArray("x4") << 0.0;
  QTest::newRow("digit then letters") << QByteArray("4abc") << 4.0;
  QTest::newRow("blanks before") << QByteArray(" \t12 seconds") << 12.0;
  QTest::newRow("blank ends the number") << QByteArray("1 2") << 1.0;
  QTest::newRow("negative") << QByteArray("-3x") << -3.0;
  QTest::newRow("plus sign") << QByteArray("+2") << 2.0;
  QTest::newRow("second stop ends it") << QByteArray(".5.7") << 0.5;
  QTest::newRow("exponent read") << QByteArray("2E3x") << 2000.0;
  // An exponent counts only when digits follow it. Otherwise the number ends before the letter, so
  // 2E+x gives 2.
  QTest::newRow("exponent letter without digits left out") << QByteArray("2E+x") << 2.0;
  QTest::newRow("sign only") << QByteArray("-") << 0.0;
  QTest::newRow("stop only") << QByteArray(".") << 0.0;
  QTest::newRow("exponent without mantissa") << QByteArray("E5") << 0.0;
  QTest::newRow("underflow") << QByteArray("1E-400") << 0.0;
  // ParseNumber reports an overflow for such a value; here the result is clamped, with the sign
  // kept.
  QTest::newRow("beyond the range stays finite") << QByteArray("1E999") << DBL_MAX;
  QTest::newRow("beyond the range, negative") << QByteArray("-1E999 left") << -DBL_MAX;
}

void TestNumbers::leadingNumber() {
  QFETCH(QByteArray, text);
  QFETCH(double, expected);
  // Starts at -1 so that an expected 0 must come from the function.
  double value = -1;
  QCOMPARE(FailureOf([&] { value = LeadingNumber(View(text)); }), QStringLiteral("none"));
  COMPARE_EXACTLY(value, expected);
}

void TestNumbers::numberText_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  // Whether the value is the double nearest to a decimal of at most 15 digits, and so reads back.
  QTest::addColumn<bool>("readsBackExactly");

  QTest::newRow("two thirds") << 2.0 / 3 << u"0.666666666666667"_s << false;
  QTest::newRow("one third") << 1.0 / 3 << u"0.333333333333333"_s << false;
  // The double sum is 0.30000000000000004. Fifteen digits hide the excess, and reading 0.3 gives a
  // neighbouring double, hence false in the last column.
  QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << u"0.3"_s << false;
  QTest::newRow("negative fraction") << -1.54 << u"-1.54"_s << true;
  QTest::newRow("whole number") << 3.0 << u"3"_s << true;
  QTest::newRow("zero") << 0.0 << u"0"_s << true;
  // Marked as reading back because the check uses ==, under which 0 and -0 are equal.
  QTest::newRow("negative zero has no sign") << -0.0 << u"0"_s << true;
  QTest::newRow("one") << 1.0 << u"1"_s << true;
  QTest::newRow("whole number ending in zeros") << 1500.0 << u"1500"_s << true;
  QTest::newRow("fraction below one") << -0.25 << u"-0.25"_s << true;
  QTest::newRow("lower bound of the positional form") << 0.001 << u"0.001"_s << true;
  // The form is chosen after rounding to 15 digits. The value is below 0.001, but its rounded
  // digits are those of 0.001, so it is written in positional form.
  QTest::newRow("double just below 0.001 rounds to it")
      << std::nextafter(0.001, 0.0) << u"0.001"_s << false;
  QTest::newRow("fifteen digits after leading zeros")
      << 0.00123456789012345 << u"0.00123456789012345"_s << true;
  QTest::newRow("sixteenth digit rounded") << 1.2345678901234567 << u"1.23456789012346"_s << false;
  QTest::newRow("below 0.001") << 0.0009 << u"9E-04"_s << true;
  QTest::newRow("small with a fraction") << 1.5e-05 << u"1.5E-05"_s << true;
  QTest::newRow("small power of ten") << 1e-05 << u"1E-05"_s << true;
  QTest::newRow("largest positional") << 999999999999999.0 << u"999999999999999"_s << true;
  QTest::newRow("fraction rounded into the integer")
      << 123456789012345.6 << u"123456789012346"_s << false;
  // 999999999999999.5 rounds up to a sixteen-digit number, so the carry moves it from the
  // positional form to the exponent form.
  QTest::newRow("rounding carries to 1E+15") << 999999999999999.5 << u"1E+15"_s << false;
  QTest::newRow("1E+15") << 1e15 << u"1E+15"_s << true;
  // Lies halfway between 1.00000000000000E+15 and 1.00000000000001E+15. The last digit kept goes
  // to the even 0, and the zeros are then dropped.
  QTest::newRow("sixteen digit tie goes to even") << 1000000000000005.0 << u"1E+15"_s << false;
  // Halfway between endings 01 and 02, so here the even digit is above.
  QTest::newRow("sixteen digit tie goes up to even")
      << 1000000000000015.0 << u"1.00000000000002E+15"_s << false;
  QTest::newRow("three exponent digits") << 1e100 << u"1E+100"_s << true;
  QTest::newRow("negative exponent form") << -1.5e20 << u"-1.5E+20"_s << true;
  // Only 14 digits show because the fifteenth is 0 and is dropped.
  QTest::newRow("smallest normal") << DBL_MIN << u"2.2250738585072E-308"_s << false;
  QTest::newRow("smallest subnormal") << kDenormMin << u"4.94065645841247E-324"_s << false;
  // Rounded up, the largest double's 15 digits lie past the range and would not read back.
  QTest::newRow("largest double stays readable") << DBL_MAX << u"1.79769313486231E+308"_s << false;
}

void TestNumbers::numberText() {
  QFETCH(double, value);
  QFETCH(QString, text);
  QFETCH(bool, readsBackExactly);
  const std::string written = NumberText(value);
  QCOMPARE(QString::fromStdString(written), text);
  double readBack = 0;
  QCOMPARE(FailureOf([&] { readBack = ParseNumber(written); }), QStringLiteral("none"));
  // Even where the double changes on the trip, the text must not: writing the value read back
  // gives the same text again.
  QCOMPARE(QString::fromStdString(NumberText(readBack)), text);
  // Uses == rather than an exact comparison because -0 is written without its sign and comes back
  // as 0.
  if (readsBackExactly) QVERIFY2(readBack == value, qPrintable(Exact(readBack)));
}

// The factor is ten to the power of the digits text, so 3 gives 1000. The text is read as a number
// first, and the power is then checked against the range of a double.
void TestNumbers::accuracyFactor_data() {
  QTest::addColumn<QByteArray>("digits");
  QTest::addColumn<double>("factor");
  QTest::addColumn<QString>("failure");
  const QString none = QStringLiteral("none");

  QTest::newRow("no decimal places") << QByteArray("0") << 1.0 << none;
  QTest::newRow("one place") << QByteArray("1") << 10.0 << none;
  QTest::newRow("two places, the default") << QByteArray("2") << 100.0 << none;
  QTest::newRow("three places") << QByteArray("3") << 1000.0 << none;
  QTest::newRow("not a number") << QByteArray("two") << 0.0 << QStringLiteral("not a number");
  QTest::newRow("empty") << QByteArray("") << 0.0 << QStringLiteral("not a number");
  // 400 is itself a valid number, but ten to the power 400 is beyond the largest double, about
  // 1.8E+308.
  QTest::newRow("factor beyond the range")
      << QByteArray("400") << 0.0 << QStringLiteral("overflow");
}

void TestNumbers::accuracyFactor() {
  QFETCH(QByteArray, digits);
  QFETCH(double, factor);
  QFETCH(QString, failure);
  double value = 0;
  QCOMPARE(FailureOf([&] { value = AccuracyFactor(View(digits)); }), failure);
  if (failure == QStringLiteral("none")) COMPARE_EXACTLY(value, factor);
}

// Whether a value is a tie depends on the double product of value and factor, not on the decimal
// as written, so each row states that product as well.
void TestNumbers::roundToAccuracy_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QByteArray>("digits");
  QTest::addColumn<double>("product");
  QTest::addColumn<QString>("text");  // empty when the rounding fails

  QTest::newRow("tie goes to the even hundredth below")
      << 0.125 << QByteArray("2") << 12.5 << u"0.12"_s;
  QTest::newRow("tie goes to the even hundredth above")
      << 0.135 << QByteArray("2") << 13.5 << u"0.14"_s;
  // 0.145 * 100 comes to 14.499999999999998, just under the tie, so it goes down to 14 as the
  // nearest whole number and not because 14 is even.
  QTest::newRow("product just below the tie")
      << 0.145 << QByteArray("2") << 14.499999999999998 << u"0.14"_s;
  // Here the product is exactly 15.5 although 0.155 has no exact double, so the tie rule applies
  // and gives 16.
  QTest::newRow("0.155 is a tie in the double product")
      << 0.155 << QByteArray("2") << 15.5 << u"0.16"_s;
  QTest::newRow("2.675 is a tie in the double product")
      << 2.675 << QByteArray("2") << 267.5 << u"2.68"_s;
  // 1.005 * 100 falls just short of 100.5 and rounds to 100; divided by the factor and written,
  // that is 1.
  QTest::newRow("1.005 rounds down in the double product")
      << 1.005 << QByteArray("2") << 100.49999999999999 << u"1"_s;
  QTest::newRow("whole tie goes down to even") << 2.5 << QByteArray("0") << 2.5 << u"2"_s;
  QTest::newRow("whole tie goes up to even") << 3.5 << QByteArray("0") << 3.5 << u"4"_s;
  QTest::newRow("negative tie goes to even, not away from zero")
      << -2.5 << QByteArray("0") << -2.5 << u"-2"_s;
  QTest::newRow("tie at three places goes to zero") << 0.0005 << QByteArray("3") << 0.5 << u"0"_s;
  QTest::newRow("tie at three places goes to two thousandths")
      << 0.0015 << QByteArray("3") << 1.5 << u"0.002"_s;
  // -0.5 rounds to negative zero, which NumberText writes without a sign.
  QTest::newRow("negative tie to zero is written 0") << -0.005 << QByteArray("2") << -0.5 << u"0"_s;
  // The product is slightly above 32767 yet passes, because the range is checked on the rounded
  // number.
  QTest::newRow("upper bound at three places")
      << 32.767 << QByteArray("3") << 32767.000000000004 << u"32.767"_s;
  // 32767.5 ties between 32767 and 32768. The even one is 32768, which is past the upper bound.
  QTest::newRow("upper tie rounds to even 32768 and fails")
      << 32.7675 << QByteArray("3") << 32767.5 << u""_s;
  QTest::newRow("just past the upper bound") << 32.768 << QByteArray("3") << 32768.0 << u""_s;
  // The same rule helps at the lower end: -32768.5 goes to the even -32768, which is still
  // allowed. Products therefore pass from -32768.5 inclusive up to, but not including, 32767.5.
  QTest::newRow("lower tie rounds to even -32768 and passes")
      << -32.7685 << QByteArray("3") << -32768.5 << u"-32.768"_s;
  QTest::newRow("upper tie at two places fails") << 327.675 << QByteArray("2") << 32767.5 << u""_s;
  QTest::newRow("upper tie at one place fails") << 3276.75 << QByteArray("1") << 32767.5 << u""_s;
  QTest::newRow("lower tie at one place passes")
      << -3276.85 << QByteArray("1") << -32768.5 << u"-3276.8"_s;
  QTest::newRow("largest whole number") << 32767.4 << QByteArray("0") << 32767.4 << u"32767"_s;
  QTest::newRow("upper whole tie fails") << 32767.5 << QByteArray("0") << 32767.5 << u""_s;
  QTest::newRow("lower whole tie passes") << -32768.5 << QByteArray("0") << -32768.5 << u"-32768"_s;
  // -32768.6 is nearer to -32769, so it falls outside the range.
  QTest::newRow("just past the lower whole bound")
      << -32768.6 << QByteArray("0") << -32768.599999999999 << u""_s;
  QTest::newRow("far beyond the range") << 1e300 << QByteArray("0") << 1e300 << u""_s;
}

void TestNumbers::roundToAccuracy() {
  QFETCH(double, value);
  QFETCH(QByteArray, digits);
  QFETCH(double, product);
  QFETCH(QString, text);
  const double factor = AccuracyFactor(View(digits));
  // Confirms the row's stated product first. If it differed, the row would no longer test the tie
  // or bound it is named after.
  COMPARE_EXACTLY(value * factor, product);
  double result = 0;
  const QString failure = FailureOf([&] { result = RoundToAccuracy(value, factor); });
  // Out of range is the one failure expected here, and it is reported as an overflow.
  if (text.isEmpty()) {
    QCOMPARE(failure, QStringLiteral("overflow"));
  } else {
    QCOMPARE(failure, QStringLiteral("none"));
    QCOMPARE(QString::fromStdString(NumberText(result)), text);
  }
}

void TestNumbers::checkedArithmetic_data() {
  QTest::addColumn<QString>("operation");
  QTest::addColumn<double>("a");
  QTest::addColumn<double>("b");
  QTest::addColumn<double>("result");
  QTest::addColumn<QString>("failure");
  const QString none = QStringLiteral("none");
  const QString overflow = QStringLiteral("overflow");
  const QString byZero = QStringLiteral("division by zero");

  QTest::newRow("ordinary sum") << u"sum"_s << 0.1 << 0.2 << 0.30000000000000004 << none;
  // Adding 1 to the largest double changes nothing after rounding, so a finite result is right
  // even at the top of the range.
  QTest::newRow("sum at the top stays finite") << u"sum"_s << DBL_MAX << 1.0 << DBL_MAX << none;
  QTest::newRow("sum beyond the range") << u"sum"_s << DBL_MAX << DBL_MAX << 0.0 << overflow;
  QTest::newRow("difference beyond the range")
      << u"difference"_s << -DBL_MAX << DBL_MAX << 0.0 << overflow;
  QTest::newRow("product beyond the range") << u"product"_s << DBL_MAX << 2.0 << 0.0 << overflow;
  // 1E-600 is too small for a double and becomes 0, which counts as a normal result just as it
  // does in parsing.
  QTest::newRow("product underflow is no failure")
      << u"product"_s << 1e-300 << 1e-300 << 0.0 << none;
  QTest::newRow("quotient beyond the range") << u"quotient"_s << DBL_MAX << 0.5 << 0.0 << overflow;
  QTest::newRow("quotient underflow is no failure")
      << u"quotient"_s << 1e-300 << 1e300 << 0.0 << none;
  // A zero divisor of either sign has its own kind of failure, and so has zero divided by zero.
  // None of them may show up as an overflow or slip through as not-a-number.
  QTest::newRow("nonzero divided by zero") << u"quotient"_s << 1.0 << 0.0 << 0.0 << byZero;
  QTest::newRow("zero divided by zero") << u"quotient"_s << 0.0 << 0.0 << 0.0 << byZero;
  QTest::newRow("divided by negative zero") << u"quotient"_s << -1.0 << -0.0 << 0.0 << byZero;
  QTest::newRow("ordinary quotient") << u"quotient"_s << 1.0 << 3.0 << 1.0 / 3 << none;
}

void TestNumbers::checkedArithmetic() {
  QFETCH(QString, operation);
  QFETCH(double, a);
  QFETCH(double, b);
  QFETCH(double, result);
  QFETCH(QString, failure);
  double value = 0;
  // The operation text of the row picks the function to run, so it must match one of these four
  // names exactly.
  QCOMPARE(FailureOf([&] {
             if (operation == QStringLiteral("sum")) value = CheckedSum(a, b);
             if (operation == QStringLiteral("difference")) value = CheckedDifference(a, b);
             if (operation == QStringLiteral("product")) value = CheckedProduct(a, b);
             if (operation == QStringLiteral("quotient")) value = CheckedQuotient(a, b);
           }),
           failure);
  if (failure == QStringLiteral("none")) COMPARE_EXACTLY(value, result);
}

// Compares the messages with one another rather than with set wording, so they can be reworded as
// long as they stay distinct and not empty.
void TestNumbers::failureKindsHaveTheirOwnMessages() {
  const QString notANumber = CalculationFailure(FailureKind::NotANumber).what();
  const QString overflow = CalculationFailure(FailureKind::Overflow).what();
  const QString byZero = CalculationFailure(FailureKind::DivisionByZero).what();
  QVERIFY(!notANumber.isEmpty() && !overflow.isEmpty() && !byZero.isEmpty());
  QVERIFY(notANumber != overflow && overflow != byZero && byZero != notANumber);
}

// Decimals of 1 to 15 significant digits, most of them in and around the positional range.
void TestNumbers::fifteenDigitValuesReadBackExactly() {
  // The seed is constant, so a failing case comes up again on the next run. The distributions may
  // differ between standard libraries, so the cases are not the same everywhere.
  std::mt19937_64 random(20240601);
  std::uniform_int_distribution<int> digitCount(1, 15);
  std::bernoulli_distribution coin(0.5);
  for (int i = 0; i < 1'000'000; ++i) {
    const int k = digitCount(random);
    std::uint64_t low = 1;
    // Makes low the smallest number with k digits. For k = 3 it is 100, and the mantissa is drawn
    // from 100 to 999.
    for (int d = 1; d < k; ++d) low *= 10;
    const std::uint64_t mantissa =
        std::uniform_int_distribution<std::uint64_t>(low, low * 10 - 1)(random);
    // The first digit's power of ten is exponent + k - 1. The first range puts it between -6 and
    // 16, across both ends of the positional form. The second goes from underflow up to 307, which
    // stays below the largest double, so the source always parses.
    const int exponent = coin(random) ? std::uniform_int_distribution<int>(-k - 5, 17 - k)(random)
                                      : std::uniform_int_distribution<int>(-340, 308 - k)(random);
    const bool negative = coin(random);
    const std::string source =
        (negative ? "-" : "") + std::to_string(mantissa) + "E" + std::to_string(exponent);

    const double value = ParseNumber(source);
    const std::string written = NumberText(value);
    double readBack = 0;
    const QString failure = FailureOf([&] { readBack = ParseNumber(written); });
    // Compared with != on purpose: a negative source that underflows gives -0, is written as 0 and
    // reads back as 0, which counts as equal.
    if (failure != QStringLiteral("none") || readBack != value) {
      QFAIL(qPrintable(QStringLiteral("%1 written as %2 reads back as %3 (%4)")
                           .arg(QString::fromStdString(source), QString::fromStdString(written),
                                Exact(readBack), failure)));
    }
    // In the normal range the written digits are the source's own.
    if (std::fabs(value) >= DBL_MIN) {
      QString fault;
      const std::optional<Decimal> decimal = DecodeNumberText(written, fault);
      std::string digits = std::to_string(mantissa);
      // Matches the stripped form of Decimal. Source 1500E-7 has k = 4 and gives digits "15" with
      // power -7 + 4 - 1 = -4, which is 1.5E-04. Subnormal values are left out because they carry
      // fewer than 15 reliable digits.
      digits.erase(digits.find_last_not_of('0') + 1);
      const Decimal expected{negative, digits, exponent + k - 1};
      if (!decimal || !(*decimal == expected)) {
        QFAIL(qPrintable(QStringLiteral("%1 written as %2: %3, expected %4")
                             .arg(QString::fromStdString(source), QString::fromStdString(written),
                                  decimal ? Describe(*decimal) : fault, Describe(expected))));
      }
    }
  }
}

// Any double: bit patterns, scaled fractions, and values at the edges of the positional form.
void TestNumbers::numberTextIsAFixedPoint() {
  std::mt19937_64 random(19970415);
  // Picks one of the four sources of values in the switch below.
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> power(-30, 30);
  std::uniform_int_distribution<int> steps(-64, 64);
  const double edges[] = {0.001, 1e15, 1e-300, DBL_MAX, DBL_MIN, 1.0};
  int tested = 0;
  // Counts only finite values, so the infinities and not-a-number patterns passed over do not
  // reduce the number tested.
  while (tested < 1'000'000) {
    double value = 0;
    switch (kind(random)) {
      case 0:
        // Uses random bits as a double, which spreads the values over all exponents but seldom
        // lands in the positional range. The other cases make up for that.
        value = std::bit_cast<double>(random());
        break;
      case 1:
        value = unit(random) * std::pow(10.0, power(random));
        break;
      case 2: {
        value = edges[std::uniform_int_distribution<int>(0, 5)(random)];
        // Walks up to 64 neighbouring doubles away from the edge, up for a positive count and down
        // for a negative one. At the largest double an upward step stays where it is.
        for (int s = steps(random); s != 0; s += s > 0 ? -1 : 1) {
          value = std::nextafter(value, s > 0 ? DBL_MAX : 0.0);
        }
        break;
      }
      default:
        // Shifting leaves 54 random bits, and dividing by 1024 gives values below 2^44, about
        // 1.76E+13, with a binary fraction. These mostly need rounding while staying in positional
        // form.
        value = static_cast<double>(static_cast<std::int64_t>(random() >> 10)) / 1024;
        break;
    }
    if (!std::isfinite(value)) continue;
    ++tested;

    const std::string written = NumberText(value);
    QString fault;
    const std::optional<Decimal> decimal = DecodeNumberText(written, fault);
    double readBack = 0;
    const QString failure = FailureOf([&] { readBack = ParseNumber(written); });
    std::string again;
    // If reading failed, the text stays empty, differs from the written one and is reported by the
    // check below.
    if (failure == QStringLiteral("none")) again = NumberText(readBack);
    Decimal reference = ReferenceDecimal(value);
    // ReferenceDecimal keeps the minus of negative zero, while NumberText writes a plain 0.
    if (value == 0) reference = Decimal{};
    // The one place where the nearest 15 digits would not read back; written rounded down.
    if (reference.exponent == 308 && reference.digits > "179769313486231") {
      // Comparing the digits as strings orders them as numbers here, because both sides start at
      // the same power of ten and have no zeros at the end.
      reference.digits = "179769313486231";
    }
    // Three demands at once: the text is well formed, its digits are those of the C library, and
    // reading and writing it again changes nothing.
    if (!decimal || !(*decimal == reference) || again != written) {
      QFAIL(qPrintable(QStringLiteral("%1 written as %2 (%3), reference %4, read back %5 (%6)")
                           .arg(Exact(value), QString::fromStdString(written),
                                decimal ? Describe(*decimal) : fault, Describe(reference),
                                QString::fromStdString(again), failure)));
    }
  }
}

// Goes through all results the rounding can give: 65536 whole numbers at each of four accuracies.
// It shows that a rounded number can be stored as text, read and rounded again without drifting.
void TestNumbers::everyRoundedValueSurvivesTheTrip() {
  for (int digits = 0; digits <= 3; ++digits) {
    const double factor = AccuracyFactor(NumberText(digits));
    for (int n = -32768; n <= 32767; ++n) {
      // Both numbers are exact in a double, so the quotient is the double nearest to the decimal n
      // / factor. That is also what reading the decimal text gives, so the exact comparisons below
      // can hold.
      const double value = n / factor;
      double rounded = 0;
      double readBack = 0;
      double roundedAgain = 0;
      const QString failure = FailureOf([&] {
        rounded = RoundToAccuracy(value, factor);
        readBack = ParseNumber(NumberText(rounded));
        // The product of the value read back and the factor may be off from n in the last bits, as
        // with 32.767 * 1000. Rounding has to bring it back to n.
        roundedAgain = RoundToAccuracy(readBack, factor);
      });
      // Written again outside the guarded call, and only when that call succeeded; on failure an
      // empty text goes into the report.
      const std::string written = failure == QStringLiteral("none") ? NumberText(rounded) : "";
      const std::string expected = ExpectedRoundedText(n, digits);
      // SameBits is stricter than ==, so a stray negative zero would be noticed as well as a
      // change in the last bit.
      if (failure != QStringLiteral("none") || !SameBits(rounded, value) || written != expected ||
          !SameBits(readBack, rounded) || !SameBits(roundedAgain, rounded)) {
        QFAIL(qPrintable(QStringLiteral("n %1 at %2 places: rounded %3, written %4 (expected %5), "
                                        "read back %6, rounded again %7 (%8)")
                             .arg(n)
                             .arg(digits)
                             .arg(Exact(rounded), QString::fromStdString(written),
                                  QString::fromStdString(expected), Exact(readBack),
                                  Exact(roundedAgain), failure)));
      }
    }
  }
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
