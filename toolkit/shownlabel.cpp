/*
 * Until a text is placed, painting is left to QLabel; afterwards only the placed text is drawn.
 */
#include "toolkit/shownlabel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tarvelo {

void ShownTextLabel::ShowAs(const QString& text, QPoint corner) {
  if (placed && shown == text && lineCorner == corner) return;
  placed = true;
  shown = text;
  lineCorner = corner;
  update();
}

void ShownTextLabel::paintEvent(QPaintEvent* event) {
  if (!placed) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  // drawText takes the baseline, not the top: a corner at y 3 with ascent 12 draws at 15.
  const double ascent = QFontMetricsF(font(), this).ascent();
  painter.drawText(QPointF(lineCorner.x(), lineCorner.y() + ascent), shown);
}

}  // namespace tarvelo
