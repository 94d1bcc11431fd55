#include "toolkit/textfit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

namespace tarvelo {

double TextWidth(const QWidget& widget, const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font, &widget);
  return std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right());
}

std::optional<QFont> LargestFittingFont(const QFont& fullFont,
                                        const std::function<bool(const QFont&)>& fits) {
  constexpr double kPointStep = 0.25;
  QFont font = fullFont;
  if (fits(font)) return font;
  for (double points = fullFont.pointSizeF() - kPointStep; points >= kSmallestPoints;
       points -= kPointStep) {
    font.setPointSizeF(points);
    if (fits(font)) return font;
  }
  return std::nullopt;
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
