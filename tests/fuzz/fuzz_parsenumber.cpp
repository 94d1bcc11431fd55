// ParseNumber, ParseSingle, LeadingNumber, NumberText and RoundToAccuracy on arbitrary bytes,
// checked against a grammar and a C-library reading of our own.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "model/numbers.h"
#include "tests/fuzz/fuzzcheck.h"
#include "tests/fuzz/numbergrammar.h"

namespace tarvelo::fuzzing {

namespace {

// Runs each fuzz input through the three number readers and aborts through Broken at the first
// disagreement with the oracle. Read turns a call into a Reading that holds either a value or a
// failure kind, so results and exceptions are compared alike. The grammar is consulted before the
// oracle's value, because strtod by itself also takes texts such as "inf" or "0x10". A value that
// passes in CheckParseNumber goes on to CheckNumberText and CheckRounding, which write it out and
// read it back.
struct Reading {
  std::optional<double> value;
  std::optional<FailureKind> failure;
};

template <typename Parse>
Reading Read(Parse parse, std::string_view text, const char* name) {
  Reading reading;
  try {
    reading.value = parse(text);
  } catch (const CalculationFailure& failure) {
    reading.failure = failure.kind();
  } catch (...) {
    Broken(std::string(name) + " threw something other than CalculationFailure on " + Quoted(text));
  }
  return reading;
}

// Half a unit in the 15th significant digit of the value's 15-digit decimal.
double HalfUnitOf15thDigit(double value) {
  char buffer[40];
  // One digit before the point and 14 after it, already rounded, so the exponent belongs to the
  // rounded decimal: 123.456 becomes 1.23456000000000e+02, the exponent is 2 and the result
  // 0.5E-12.
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  return 0.5 * std::pow(10.0, exponent - 14);
}

double ReadBack(std::string_view written, std::string_view source) {
  try {
    return ParseNumber(written);
  } catch (const CalculationFailure&) {
    Broken("ParseNumber rejects NumberText's " + Quoted(written) + ", written for " +
           Quoted(source));
  }
}

// NumberText's form: positional from 0.001 to below 1E+15, no trailing zeros, no blanks, no plus.
void CheckWrittenForm(std::string_view written, double readBack, std::string_view source) {
  const std::string context = Quoted(written) + " written for " + Quoted(source);
  // The grammar itself admits leading blanks and a plus, so the first character is tested
  // separately.
  if (!MatchesNumberGrammar(written) || written.find_first_of(" \t+") == 0) {
    Broken("NumberText wrote a text outside the grammar: " + context);
  }
  if (SignificantDigits(written) > 15) {
    Broken("NumberText wrote more than 15 significant digits: " + context);
  }
  const double magnitude = std::fabs(readBack);
  // The range is judged by the value read back, since rounding to 15 digits can carry a number
  // over the edge: 999999999999999.9 becomes 1E+15, where an exponent is allowed.
  if (magnitude >= 0.001 && magnitude < 1e15) {
    if (written.find_first_of("Ee") != std::string_view::npos) {
      Broken("NumberText used an exponent inside the positional range: " + context);
    }
    const std::size_t point = written.find('.');
    if (point != std::string_view::npos && (written.back() == '0' || written.back() == '.')) {
      Broken("NumberText left trailing zeros or a bare full stop: " + context);
    }
    const std::string_view unsignedText = written.front() == '-' ? written.substr(1) : written;
    // Below 1 the text must begin with "0.", so .25 and 00.25 both break; from 1 up it must not
    // begin with a zero.
    if (magnitude < 1 ? unsignedText.substr(0, 2) != "0." : unsignedText.front() == '0') {
      Broken("NumberText's leading zero is wrong: " + context);
    }
  }
}

// The value must be finite. The source text names the input in messages, and its digit count
// decides whether an exact return is demanded. That demand is dropped below DBL_MIN, where
// subnormal doubles have too few bits to keep 15 digits.
void CheckNumberText(double value, std::string_view source) {
  const std::string written = NumberText(value);
  if (value == 0 && written != "0") {
    Broken("NumberText of zero is " + Quoted(written) + ", for " + Quoted(source));
  }
  // Negative zero is not below 0, so it must be written without a minus, in line with the test
  // above.
  if ((value < 0) != (written.front() == '-')) {
    Broken("NumberText's sign is wrong: " + Quoted(written) + " for " + Quoted(source));
  }
  const double readBack = ReadBack(written, source);
  CheckWrittenForm(written, readBack, source);
  // 15 digits: the reading back is within half a unit of the 15th digit, and the double nearest
  // to those digits within one more unit in its last place. Next to the largest double the
  // nearest 15 digits lie beyond the range; the text may then round down instead.
  constexpr double kLargestReadable = 1.79769313486231e308;
  // DBL_MAX is about 1.7976931348623157E+308 and would round up to 1.79769313486232E+308, which no
  // double can hold. Above the limit the only magnitude accepted is therefore the limit itself.
  const bool besideLargest = std::fabs(value) > kLargestReadable;
  // The step goes towards zero because the step outwards from the largest double is infinite.
  const double lastPlace = std::fabs(std::nextafter(readBack, 0.0) - readBack);
  if (besideLargest ? std::fabs(readBack) != kLargestReadable
                    : std::fabs(readBack - value) > HalfUnitOf15thDigit(value) + lastPlace) {
    Broken("NumberText " + Quoted(written) + " reads back to " + Exact(readBack) + ", far from " +
           Exact(value));
  }
  // A text of at most 15 significant digits comes back exactly.
  if (SignificantDigits(source) <= 15 && std::fabs(value) >= DBL_MIN && readBack != value) {
    Broken("the 15-digit " + Quoted(source) + " is " + Exact(value) + " but its NumberText " +
           Quoted(written) + " reads back as " + Exact(readBack));
  }
  // What NumberText writes is a fixed point of writing and reading.
  if (NumberText(readBack) != written || ReadBack(NumberText(readBack), source) != readBack) {
    Broken("NumberText " + Quoted(written) + " is not stable under a second trip, for " +
           Quoted(source));
  }
}

// Every value RoundToAccuracy gives has at most that many decimals and survives the text trip.
void CheckRounding(double value, std::string_view source) {
  for (int digits = 0; digits <= 3; ++digits) {
    const double factor = AccuracyFactor(std::to_string(digits));
    const double product = value * factor;
    const double whole = std::nearbyint(product);
    // The limits apply to the scaled number, not to the value: with a factor of 100, 327.67 fits
    // as 32767, while 327.68 gives 32768 and must overflow.
    const bool fits = std::isfinite(product) && whole >= -32768 && whole <= 32767;
    std::optional<double> rounded;
    try {
      rounded = RoundToAccuracy(value, factor);
    } catch (const CalculationFailure& failure) {
      if (fits) {
        Broken("RoundToAccuracy fails on " + Exact(value) + " at " + std::to_string(digits) +
               " digits, from " + Quoted(source));
      }
      if (failure.kind() != FailureKind::Overflow) {
        Broken("RoundToAccuracy fails as other than an overflow on " + Exact(value));
      }
      continue;
    }
    if (!fits || *rounded != whole / factor) {
      Broken("RoundToAccuracy of " + Exact(value) + " at " + std::to_string(digits) +
             " digits gives " + Exact(*rounded) + ", from " + Quoted(source));
    }
    const std::string written = NumberText(*rounded);
    const std::size_t point = written.find('.');
    // "1.25" has 4 - 1 - 1 = 2 decimals.
    const std::size_t decimals = point == std::string::npos ? 0 : written.size() - point - 1;
    if (decimals > static_cast<std::size_t>(digits) || ReadBack(written, source) != *rounded) {
      Broken("the rounded " + Exact(*rounded) + " is written " + Quoted(written) + " at " +
             std::to_string(digits) + " digits");
    }
  }
}

void CheckParseNumber(std::string_view text) {
  const Reading reading =
      Read([](std::string_view t) { return ParseNumber(t); }, text, "ParseNumber");
  const bool grammatical = MatchesNumberGrammar(text);
  if (!grammatical) {
    if (reading.value || reading.failure != FailureKind::NotANumber) {
      Broken("ParseNumber does not reject as not a number " + Quoted(text));
    }
    return;
  }
  const std::optional<double> expected = OracleDouble(text);
  if (!expected) {
    // An empty failure differs from Overflow too, so a returned value is caught as well. Underflow
    // is no failure: strtod reads 1E-400 as 0, and that is the value expected.
    if (reading.failure != FailureKind::Overflow) {
      Broken("ParseNumber does not fail as an overflow on " + Quoted(text));
    }
    return;
  }
  if (!reading.value) {
    Broken("ParseNumber rejects the number " + Quoted(text));
  }
  // 0.0 and -0.0 compare equal, so the sign bit is tested separately: "-0" must give negative
  // zero.
  if (*reading.value != *expected || std::signbit(*reading.value) != std::signbit(*expected)) {
    Broken("ParseNumber of " + Quoted(text) + " is " + Exact(*reading.value) + ", not " +
           Exact(*expected));
  }
  CheckNumberText(*reading.value, Trimmed(text));
  CheckRounding(*reading.value, text);
}

// The oracle's strtof rounds the text straight to a float, since going through a double could
// round twice and miss the nearest single. The narrower range counts as well: 1E39 fits a double
// but must overflow here.
void CheckParseSingle(std::string_view text) {
  const Reading reading =
      Read([](std::string_view t) { return ParseSingle(t); }, text, "ParseSingle");
  if (!MatchesNumberGrammar(text)) {
    if (reading.value || reading.failure != FailureKind::NotANumber) {
      Broken("ParseSingle does not reject as not a number " + Quoted(text));
    }
    return;
  }
  const std::optional<float> expected = OracleSingle(text);
  if (!expected) {
    if (reading.failure != FailureKind::Overflow) {
      Broken("ParseSingle does not fail as an overflow on " + Quoted(text));
    }
    return;
  }
  if (!reading.value || static_cast<float>(*reading.value) != *expected) {
    Broken("ParseSingle of " + Quoted(text) + " is not the nearest single " +
           Exact(static_cast<double>(*expected)));
  }
}

// No input may make LeadingNumber fail. Blanks are skipped, a text without a number gives 0, and a
// number beyond the range stops at the largest double with its sign: "12abc" gives 12, "3E+" gives
// 3 and "-1E999" gives -DBL_MAX.
void CheckLeadingNumber(std::string_view text) {
  const Reading reading =
      Read([](std::string_view t) { return LeadingNumber(t); }, text, "LeadingNumber");
  if (!reading.value) {
    Broken("LeadingNumber fails on " + Quoted(text));
  }
  std::string_view rest = text;
  while (!rest.empty() && IsBlank(rest.front())) {
    rest.remove_prefix(1);
  }
  const std::size_t length = NumberPrefixLength(rest);
  double expected = 0;
  if (length != 0) {
    const std::optional<double> value = OracleDouble(rest.substr(0, length));
    expected = value ? *value : (rest.front() == '-' ? -DBL_MAX : DBL_MAX);
  }
  if (*reading.value != expected) {
    Broken("LeadingNumber of " + Quoted(text) + " is " + Exact(*reading.value) + ", not " +
           Exact(expected));
  }
}

}  // namespace

}  // namespace tarvelo::fuzzing

// The bytes carry no terminating zero, so the checks get a view with its length, usable only
// during this call.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tarvelo::fuzzing::CheckParseNumber(text);
  tarvelo::fuzzing::CheckParseSingle(text);
  tarvelo::fuzzing::CheckLeadingNumber(text);
  return 0;
}
