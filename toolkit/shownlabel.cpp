/*
 * Paints a line at a chosen corner from glyph runs kept between repaints. ShowAs records text and
 * corner and asks for a repaint; paintEvent draws the runs ShapedText finds or shapes. Before the
 * first ShowAs it paints as a plain QLabel.
 */
#include "toolkit/shownlabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace tarvelo {

void ShownTextLabel::ShowAs(const QString& text, QPoint corner) {
  // placed is tested too: a first call with an empty text at (0, 0) equals the fields' defaults.
  if (placed && shown == text && lineCorner == corner) return;
  placed = true;
  shown = text;
  lineCorner = corner;
  update();
}

const ShownTextLabel::Shaped& ShownTextLabel::ShapedText() {
  const int dpi = logicalDpiY();
  const Qt::LayoutDirection direction = layoutDirection();
  const QFont& shownFont = font();
  const auto found = std::find_if(shapes.begin(), shapes.end(), [&](const Shaped& kept) {
    return kept.text == shown && kept.dpi == dpi && kept.direction == direction &&
           kept.font == shownFont;
  });
  if (found != shapes.end()) return *found;
  // As QPainter::drawText shapes a line: the widget's font on its screen, in its direction.
  QTextLayout layout(shown, shownFont, this);
  QTextOption option;
  option.setTextDirection(direction);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  // The entry shaped earliest goes, even if lately used: a hit does not move it.
  if (shapes.size() >= kKeptShapes) shapes.erase(shapes.begin());
  shapes.push_back(
      {shown, shownFont, dpi, direction, line.isValid() ? line.ascent() : 0, layout.glyphRuns()});
  return shapes.back();
}

void ShownTextLabel::paintEvent(QPaintEvent* event) {
  if (!placed) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  // The runs stand on the line's baseline; the line's top-left corner goes to lineCorner.
  const Shaped& text = ShapedText();
  const double ascent = QFontMetricsF(font(), this).ascent();
  // With lineCorner.y() 4, ascent 12 and a line ascent of 15, the origin is 1 and the baseline 16,
  // thus 4 + 12.
  const QPointF origin(lineCorner.x(), lineCorner.y() + ascent - text.ascent);
  for (const QGlyphRun& run : text.runs) painter.drawGlyphRun(origin, run);
}

}  // namespace tarvelo
