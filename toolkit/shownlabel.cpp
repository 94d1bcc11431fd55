#include "toolkit/shownlabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace tarvelo {

void ShownTextLabel::ShowAs(const QString& text, QPoint corner) {
  if (placed && shown == text && lineCorner == corner) return;
  placed = true;
  shown = text;
  lineCorner = corner;
  update();
}

const ShownTextLabel::Shaped& ShownTextLabel::ShapedText() {
  const int dpi = logicalDpiY();
  const Qt::LayoutDirection direction = layoutDirection();
  if (!shaped.runs.isEmpty() && shaped.text == shown && shaped.dpi == dpi &&
      shaped.direction == direction && shaped.font == font()) {
    return shaped;
  }
  // As QPainter::drawText shapes a line: the widget's font on its screen, in its direction.
  QTextLayout layout(shown, font(), this);
  QTextOption option;
  option.setTextDirection(direction);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  shaped = {shown, font(), dpi, direction, line.isValid() ? line.ascent() : 0,
            layout.glyphRuns()};
  return shaped;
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
  const QPointF origin(lineCorner.x(), lineCorner.y() + ascent - text.ascent);
  for (const QGlyphRun& run : text.runs) painter.drawGlyphRun(origin, run);
}

}  // namespace tarvelo
