// Exact comparison of floating-point results: QCOMPARE forgives the last digits of a double.
#pragma once

#include <QString>
#include <QTest>
#include <bit>
#include <cstdint>
#include <string_view>

#include "model/numbers.h"

namespace tarvelo::testing {

// Compares floating-point results by their bit patterns and turns values and failures into texts
// for test messages. Unlike ==, SameBits tells 0.0 from -0.0 and accepts a NaN with the same bits.
// COMPARE_EXACTLY combines it with Exact, whose 17 digits tell any two different finite doubles
// apart.
inline bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

inline bool SameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// QString::number is locale-free, so messages read the same under any locale.
inline QString Exact(double value) {
  return QString::number(value, 'g', 17);
}

inline QString KindName(FailureKind kind) {
  switch (kind) {
    case FailureKind::NotANumber:
      return QStringLiteral("not a number");
    case FailureKind::Overflow:
      return QStringLiteral("overflow");
    case FailureKind::DivisionByZero:
      return QStringLiteral("division by zero");
  }
  // Reached only by a value outside the cases above.
  return QStringLiteral("unknown");
}

// "none", or the kind of the calculation failure the operation threw.
template <typename Operation>
QString FailureOf(Operation operation) {
  // Any other exception passes through to the caller.
  try {
    operation();
  } catch (const CalculationFailure& failure) {
    return KindName(failure.kind());
  }
  return QStringLiteral("none");
}

// The view borrows the array's bytes, so the array must outlive it and stay unchanged.
inline std::string_view View(const QByteArray& text) {
  return std::string_view(text.constData(), static_cast<std::size_t>(text.size()));
}

}  // namespace tarvelo::testing

// Both arguments need the same type, float or double: a mix makes the SameBits overloads ambiguous
// and does not compile. Each argument is evaluated once. In a helper function, a failed QVERIFY2
// leaves only that helper, not the test calling it.
#define COMPARE_EXACTLY(actual, expected)                                                         \
  do {                                                                                            \
    const auto actualValue = (actual);                                                            \
    const auto expectedValue = (expected);                                                        \
    QVERIFY2(::tarvelo::testing::SameBits(actualValue, expectedValue),                            \
             qPrintable(QStringLiteral("%1 is %2, expected %3")                                   \
                            .arg(QStringLiteral(#actual), ::tarvelo::testing::Exact(actualValue), \
                                 ::tarvelo::testing::Exact(expectedValue))));                     \
  } while (false)
