/*
 * Finds a font size at which a text stays within a width. ShowFitted sets a label through
 * FittingFont, which gives LargestFittingFont a test built on TextWidth. That search judges the
 * full size, then halves over whole quarter points; when it finds none, FittingFont settles for
 * kSmallestPoints.
 */
#include "toolkit/textfit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace tarvelo {

double TextWidth(const QWidget& widget, const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font, &widget);
  // An italic's last glyph may reach past its advance, while trailing spaces count only in the
  // advance: the larger holds.
  return std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right());
}

std::optional<QFont> LargestFittingFont(const QFont& fullFont,
                                        const std::function<bool(const QFont&)>& fits,
                                        double largestPossible) {
  QFont font = fullFont;
  if (fits(font)) return font;
  constexpr int kQuartersPerPoint = 4;
  double start = fullFont.pointSizeF() - 1.0 / kQuartersPerPoint;
  if (largestPossible > 0) start = std::min(start, largestPossible);
  const auto fitsAt = [&](int quarters) {
    font.setPointSizeF(static_cast<double>(quarters) / kQuartersPerPoint);
    return fits(font);
  };
  const int smallest = static_cast<int>(std::lround(kSmallestPoints * kQuartersPerPoint));
  int fitting = smallest - 1;  // below the smallest size: taken as fitting
  // The lowest size taken as failing: for 10 points start is 9.75 and this is 40, so 39 quarters
  // is the largest tried.
  int failing = static_cast<int>(std::floor(start * kQuartersPerPoint)) + 1;
  int lastJudged = failing;
  while (failing - fitting > 1) {
    const int middle = (failing + fitting) / 2;
    lastJudged = middle;
    if (fitsAt(middle)) {
      fitting = middle;
    } else {
      failing = middle;
    }
  }
  if (fitting < smallest) return std::nullopt;
  // The halving may end on a size that failed; judging the chosen one again makes it the last the
  // caller saw.
  if (lastJudged != fitting) fitsAt(fitting);
  font.setPointSizeF(static_cast<double>(fitting) / kQuartersPerPoint);
  return font;
}

QFont FittingFont(const QWidget& widget, const QFont& fullFont, const QString& text, double width) {
  if (auto font = LargestFittingFont(
          fullFont, [&](const QFont& font) { return TextWidth(widget, font, text) <= width; })) {
    return *font;
  }
  QFont smallest = fullFont;
  smallest.setPointSizeF(kSmallestPoints);
  return smallest;
}

void ShowFitted(QLabel& label, const QFont& fullFont, const QString& text, int width) {
  label.setFont(FittingFont(label, fullFont, text, width));
  label.setText(text);
}

}  // namespace tarvelo
