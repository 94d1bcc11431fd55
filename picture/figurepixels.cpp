#include "picture/figurepixels.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <optional>

#include "toolkit/units.h"

namespace tarvelo {

namespace {

// Figures may lie far outside the image (a keyed-in point, a steep line); they are cut to a
// little more than the image before their ends become whole pixels.
constexpr double kClipMargin = 16.0;

QPoint WholePixel(QPointF device) {
  return {static_cast<int>(std::lround(device.x())), static_cast<int>(std::lround(device.y()))};
}

// The pixels a square-capped pen of that width covers along a level or upright segment between
// whole pixels, where they make one rectangle: the pen reaches width / 2 pixels before the
// segment's first pixel and (width - 1) / 2 past its last, across it and along it alike. Near the
// edges of the frame or the image the pen's own clipping rounds otherwise, so there it is left to
// the pen.
std::optional<QRect> PenBlock(const QPainter& painter, const QRect& frame, QPoint start, QPoint end,
                              int width) {
  if (start == end || (start.x() != end.x() && start.y() != end.y())) {
    return std::nullopt;
  }
  const int before = width / 2;
  const int after = (width - 1) / 2;
  const QRect block(
      QPoint(std::min(start.x(), end.x()) - before, std::min(start.y(), end.y()) - before),
      QPoint(std::max(start.x(), end.x()) + after, std::max(start.y(), end.y()) + after));
  const int margin = width == 1 ? 0 : width;
  const QRect image(0, 0, painter.device()->width(), painter.device()->height());
  if (!frame.intersected(image).adjusted(margin, margin, -margin, -margin).contains(block)) {
    return std::nullopt;
  }
  return block;
}

}  // namespace

bool ClipSegment(QPointF& from, QPointF& to, const QRectF& box) {
  const double dx = to.x() - from.x();
  const double dy = to.y() - from.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {from.x() - box.left(), box.right() - from.x(), from.y() - box.top(),
                       box.bottom() - from.y()};
  double enter = 0.0;
  double leave = 1.0;
  for (int side = 0; side < 4; ++side) {
    if (p[side] == 0.0) {
      if (q[side] < 0.0) {
        return false;
      }
      continue;
    }
    const double t = q[side] / p[side];
    if (p[side] < 0.0) {
      if (t > leave) {
        return false;
      }
      enter = std::max(enter, t);
    } else {
      if (t < enter) {
        return false;
      }
      leave = std::min(leave, t);
    }
  }
  const QPointF start = from;
  if (leave < 1.0) {
    to = QPointF(start.x() + leave * dx, start.y() + leave * dy);
  }
  if (enter > 0.0) {
    from = QPointF(start.x() + enter * dx, start.y() + enter * dy);
  }
  return true;
}

QColor PenColourOf(PenColour colour, const QColor& fore) {
  return colour == PenColour::White ? QColor(Qt::white) : fore;
}

QRectF PaintSegmentPixels(QPainter& painter, const QRect& frame, double pixelRatio, QPointF fromCm,
                          QPointF toCm, int widthPixels, QColor colour) {
  QPointF from = units::CmToDevicePixels(fromCm.x(), fromCm.y(), pixelRatio);
  QPointF to = units::CmToDevicePixels(toCm.x(), toCm.y(), pixelRatio);
  const QRectF box = QRectF(frame).adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin);
  if (!ClipSegment(from, to, box)) {
    return {};
  }
  const int pen = units::DevicePenWidth(widthPixels, pixelRatio);
  const QPoint start = WholePixel(from);
  const QPoint end = WholePixel(to);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The grid, the axes and many lines are level or upright: filled as a rectangle, such a
  // segment costs a small part of the pen's pixel-by-pixel path, with the same pixels.
  if (const std::optional<QRect> block = PenBlock(painter, frame, start, end, pen)) {
    painter.fillRect(*block, colour);
  } else {
    // Square caps: a segment covers its end pixels, so the grid's corners close.
    painter.setPen(QPen(colour, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(start, end);
  }
  const double reach = pen + 1.0;
  return QRectF(QPointF(start), QPointF(end)).normalized().adjusted(-reach, -reach, reach, reach);
}

QRectF PaintCirclePixels(QPainter& painter, const QRect& frame, double pixelRatio, QPointF centreCm,
                         double radiusCm, int widthPixels, QColor colour) {
  const QPointF centre = units::CmToDevicePixels(centreCm.x(), centreCm.y(), pixelRatio);
  const double deviceRadius = units::CmToPixels(radiusCm) * pixelRatio;
  const int pen = units::DevicePenWidth(widthPixels, pixelRatio);
  const double reach = deviceRadius + pen + 1.0;
  const QRectF reachable = QRectF(frame).adjusted(-reach, -reach, reach, reach);
  if (!reachable.contains(centre)) {
    return {};
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(colour, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  const QPoint at = WholePixel(centre);
  // Centred on the middle of its pixel, the small circle comes out round and symmetric.
  painter.drawEllipse(QPointF(at) + QPointF(0.5, 0.5), deviceRadius, deviceRadius);
  return {at.x() - reach, at.y() - reach, 2 * reach, 2 * reach};
}

}  // namespace tarvelo
