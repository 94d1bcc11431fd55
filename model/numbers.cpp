#include "model/numbers.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace tarvelo {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number at the start of a text: [sign] digits [. digits] [E [sign] digits], with digits on at
// least one side of the full stop. An E without digits after it is not part of the number.
struct NumberScan {
  std::size_t length = 0;  // 0 when the text does not begin with a number
  bool negative = false;
  std::string_view unsignedPart;  // the number without its sign, as from_chars reads it
  std::string_view integerDigits;
  std::string_view fractionDigits;
  bool exponentNegative = false;
  std::string_view exponentDigits;
};

std::string_view DigitsAt(std::string_view text, std::size_t& position) {
  const std::size_t start = position;
  while (position < text.size() && IsDigit(text[position])) {
    ++position;
  }
  return text.substr(start, position - start);
}

NumberScan ScanNumber(std::string_view text) {
  NumberScan scan;
  std::size_t position = 0;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
    scan.negative = text[position] == '-';
    ++position;
  }
  const std::size_t unsignedStart = position;
  scan.integerDigits = DigitsAt(text, position);
  if (position < text.size() && text[position] == '.') {
    ++position;
    scan.fractionDigits = DigitsAt(text, position);
  }
  if (scan.integerDigits.empty() && scan.fractionDigits.empty()) {
    return NumberScan{};
  }
  if (position < text.size() && (text[position] == 'E' || text[position] == 'e')) {
    std::size_t exponentPosition = position + 1;
    bool exponentNegative = false;
    if (exponentPosition < text.size() &&
        (text[exponentPosition] == '+' || text[exponentPosition] == '-')) {
      exponentNegative = text[exponentPosition] == '-';
      ++exponentPosition;
    }
    const std::string_view exponentDigits = DigitsAt(text, exponentPosition);
    if (!exponentDigits.empty()) {
      scan.exponentNegative = exponentNegative;
      scan.exponentDigits = exponentDigits;
      position = exponentPosition;
    }
  }
  scan.length = position;
  scan.unsignedPart = text.substr(unsignedStart, position - unsignedStart);
  return scan;
}

// Where the first significant digit stands: the value lies in [10^(order-1), 10^order).
// Only its sign matters, to tell a value too large from one too small for the type.
std::int64_t DecimalOrder(const NumberScan& scan) {
  constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;
  std::int64_t exponent = 0;
  for (const char digit : scan.exponentDigits) {
    exponent = std::min(exponent * 10 + (digit - '0'), kExponentCap);
  }
  if (scan.exponentNegative) {
    exponent = -exponent;
  }
  const auto integerLength = static_cast<std::int64_t>(scan.integerDigits.size());
  const std::size_t firstInInteger = scan.integerDigits.find_first_not_of('0');
  if (firstInInteger != std::string_view::npos) {
    return integerLength - static_cast<std::int64_t>(firstInInteger) + exponent;
  }
  const std::size_t firstInFraction = scan.fractionDigits.find_first_not_of('0');
  return -static_cast<std::int64_t>(firstInFraction) + exponent;
}

// from_chars rounds the exact decimal to the nearest value of the type; out of range it leaves
// the value alone, so we tell overflow from underflow ourselves.
template <typename Real>
Real ConvertScanned(const NumberScan& scan) {
  Real magnitude = 0;
  const char* first = scan.unsignedPart.data();
  const char* last = first + scan.unsignedPart.size();
  const auto [end, error] = std::from_chars(first, last, magnitude, std::chars_format::general);
  if (end != last) {
    throw CalculationFailure(FailureKind::NotANumber);
  }
  if (error == std::errc::result_out_of_range) {
    if (DecimalOrder(scan) > 0) {
      throw CalculationFailure(FailureKind::Overflow);
    }
    magnitude = 0;
  } else if (error != std::errc{}) {
    throw CalculationFailure(FailureKind::NotANumber);
  }
  if (!std::isfinite(magnitude)) {
    throw CalculationFailure(FailureKind::Overflow);
  }
  return scan.negative ? -magnitude : magnitude;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

template <typename Real>
Real ParseWhole(std::string_view text) {
  const std::string_view number = TrimBlanks(text);
  const NumberScan scan = ScanNumber(number);
  if (scan.length == 0 || scan.length != number.size()) {
    throw CalculationFailure(FailureKind::NotANumber);
  }
  return ConvertScanned<Real>(scan);
}

double Finite(double result) {
  if (std::isnan(result)) {
    throw CalculationFailure(FailureKind::NotANumber);
  }
  if (std::isinf(result)) {
    throw CalculationFailure(FailureKind::Overflow);
  }
  return result;
}

// The 15 significant digits of DBL_MAX rounded up lie beyond the double range; written so, the
// text could not be read back.
constexpr std::string_view kLargestReadableDigits = "179769313486231";
constexpr int kLargestExponent = 308;

}  // namespace

const char* CalculationFailure::what() const noexcept {
  switch (failureKind) {
    case FailureKind::NotANumber:
      return "not a number";
    case FailureKind::Overflow:
      return "overflow";
    case FailureKind::DivisionByZero:
      return "division by zero";
  }
  return "calculation failure";
}

double ParseNumber(std::string_view text) {
  return ParseWhole<double>(text);
}

// Straight from the decimal to single precision: going through a double could round twice.
float ParseSingle(std::string_view text) {
  return ParseWhole<float>(text);
}

double LeadingNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  const NumberScan scan = ScanNumber(text);
  if (scan.length == 0) {
    return 0;
  }
  try {
    return ConvertScanned<double>(scan);
  } catch (const CalculationFailure&) {
    // It never fails: a number beyond the double range reads as the largest finite one.
    return scan.negative ? -DBL_MAX : DBL_MAX;
  }
}

std::string NumberText(double value) {
  // Never given one; these texts are not numbers, so whatever reads them back fails.
  if (std::isnan(value)) {
    return "nan";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-inf" : "inf";
  }
  if (value == 0) {
    return "0";  // negative zero too
  }

  // "[-]d.ddddddddddddde[+-]dd[d]": correctly rounded, ties to even, carries already done.
  char buffer[32];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const bool negative = scientific.front() == '-';
  const std::string_view body = negative ? scientific.substr(1) : scientific;
  const std::size_t exponentMark = body.find('e');
  std::string digits;
  digits += body[0];
  digits += body.substr(2, exponentMark - 2);
  int exponent = 0;
  const std::string_view exponentText = body.substr(exponentMark + 1);
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  if (exponent == kLargestExponent && digits > kLargestReadableDigits) {
    digits = kLargestReadableDigits;
  }
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string text;
  if (negative) {
    text += '-';
  }
  if (exponent >= -3 && exponent < 15) {
    if (exponent < 0) {
      text += "0.";
      text.append(static_cast<std::size_t>(-exponent - 1), '0');
      text += digits;
    } else {
      const auto integerLength = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= integerLength) {
        text += digits;
        text.append(integerLength - digits.size(), '0');
      } else {
        text += std::string_view(digits).substr(0, integerLength);
        text += '.';
        text += std::string_view(digits).substr(integerLength);
      }
    }
    return text;
  }
  text += digits[0];
  if (digits.size() > 1) {
    text += '.';
    text += std::string_view(digits).substr(1);
  }
  text += exponent < 0 ? "E-" : "E+";
  const int exponentMagnitude = std::abs(exponent);
  if (exponentMagnitude < 10) {
    text += '0';
  }
  text += std::to_string(exponentMagnitude);
  return text;
}

double AccuracyFactor(std::string_view accuracyDigits) {
  return Finite(std::pow(10.0, ParseNumber(accuracyDigits)));
}

double RoundToAccuracy(double value, double factor) {
  const double product = CheckedProduct(value, factor);
  // The default rounding mode rounds to nearest with ties to even; nothing here changes it.
  const double whole = std::nearbyint(product);
  if (!(whole >= -32768.0 && whole <= 32767.0)) {
    throw CalculationFailure(FailureKind::Overflow);
  }
  return CheckedQuotient(whole, factor);
}

double CheckedSum(double a, double b) {
  return Finite(a + b);
}

double CheckedDifference(double a, double b) {
  return Finite(a - b);
}

double CheckedProduct(double a, double b) {
  return Finite(a * b);
}

double CheckedQuotient(double dividend, double divisor) {
  if (divisor == 0) {
    throw CalculationFailure(FailureKind::DivisionByZero);
  }
  return Finite(dividend / divisor);
}

}  // namespace tarvelo
