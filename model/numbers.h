// Numbers as text: every value the tool keeps lives as a text and is converted at each use.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tarvelo {

enum class FailureKind { NotANumber, Overflow, DivisionByZero };

// The one failure the commands trap. Thrown by every conversion and checked operation below.
class CalculationFailure : public std::exception {
 public:
  explicit CalculationFailure(FailureKind kind) noexcept : failureKind(kind) {}
  FailureKind kind() const noexcept { return failureKind; }
  const char* what() const noexcept override;

 private:
  FailureKind failureKind;
};

// The whole text (blanks around it allowed) must be one decimal number: [sign] digits [. digits]
// [E [sign] digits], with digits on at least one side of the full stop. Locale-independent.
double ParseNumber(std::string_view text);
// As ParseNumber, rounded to single precision; beyond the single range is an overflow.
float ParseSingle(std::string_view text);
// The number at the start of the text after leading blanks, or 0. Never fails.
double LeadingNumber(std::string_view text);
// 15 significant digits, no trailing zeros; positional from 0.001 to below 1E+15, else "1.5E+20".
std::string NumberText(double value);
// 10 raised to the digits text: 1, 10, 100 or 1000 for "0" to "3".
double AccuracyFactor(std::string_view accuracyDigits);
// Rounds value x factor to a whole number, ties to even, within -32768..32767, then divides by
// factor.
double RoundToAccuracy(double value, double factor);

// Arithmetic that never goes on with an infinity or a not-a-number value.
double CheckedSum(double a, double b);
double CheckedDifference(double a, double b);
double CheckedProduct(double a, double b);
double CheckedQuotient(double dividend, double divisor);

}  // namespace tarvelo
