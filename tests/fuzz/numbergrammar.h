// An oracle for the number texts, written apart from the model so that the fuzzers compare two
// readings: the grammar by hand, the value by the C library's strtod/strtof.
#pragma once

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo::fuzzing {

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the number at the start of the text: [+-] (digits [. digits] | . digits)
// [(E|e) [+-] digits]; an E without digits after it is not part of the number. 0 when none.
inline std::size_t NumberPrefixLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    ++i;
  }
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    ++i;
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) {
    return 0;
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      ++j;
    }
    const std::size_t exponentStart = j;
    while (j < text.size() && IsDigit(text[j])) {
      ++j;
    }
    if (j > exponentStart) {
      i = j;
    }
  }
  return i;
}

inline std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// ^[ \t]*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?[ \t]*$
inline bool MatchesNumberGrammar(std::string_view text) {
  const std::string_view number = Trimmed(text);
  const std::size_t length = NumberPrefixLength(number);
  return length != 0 && length == number.size();
}

// Significant digits of a number text: from the first to the last nonzero digit of its mantissa.
inline std::size_t SignificantDigits(std::string_view number) {
  std::string mantissa;
  for (const char c : number) {
    if (c == 'E' || c == 'e') {
      break;
    }
    if (IsDigit(c)) {
      mantissa += c;
    }
  }
  const std::size_t first = mantissa.find_first_not_of('0');
  if (first == std::string::npos) {
    return 0;
  }
  return mantissa.find_last_not_of('0') - first + 1;
}

// What a correct reader gives for a text the grammar accepts: the nearest value, or nothing
// when the value is beyond the type's range.
inline std::optional<double> OracleDouble(std::string_view number) {
  const std::string copy(Trimmed(number));
  const double value = std::strtod(copy.c_str(), nullptr);
  if (std::isinf(value)) {
    return std::nullopt;
  }
  return value;
}

inline std::optional<float> OracleSingle(std::string_view number) {
  const std::string copy(Trimmed(number));
  const float value = std::strtof(copy.c_str(), nullptr);
  if (std::isinf(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace tarvelo::fuzzing
