/*
 * Steps a font down from its full size until the measured text fits, then gives the label that
 * font and the text.
 */
#include "toolkit/textfit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

namespace tarvelo {

double TextWidth(const QWidget& widget, const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font, &widget);
  // The last glyph's ink can reach past its advance, as in italics, so the larger extent counts.
  return std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right());
}

QFont FittingFont(const QWidget& widget, const QFont& fullFont, const QString& text, double width) {
  QFont font = fullFont;
  for (double points = fullFont.pointSizeF(); points >= kSmallestPoints; points -= 0.25) {
    font.setPointSizeF(points);
    if (TextWidth(widget, font, text) <= width) return font;
  }
  // The steps can miss the smallest size: from 8.1 points the last one tried is 7.6.
  font.setPointSizeF(kSmallestPoints);
  return font;
}

void ShowFitted(QLabel& label, const QFont& fullFont, const QString& text, int width) {
  label.setFont(FittingFont(label, fullFont, text, width));
  label.setText(text);
}

}  // namespace tarvelo
