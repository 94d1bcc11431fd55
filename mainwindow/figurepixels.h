// How a figure becomes whole device pixels: the screen's own way of painting, shared by every
// picture that must match the screen pixel for pixel.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace tarvelo {

// Liang-Barsky: cuts the segment to the box; false when nothing of it lies inside. Ends inside
// the box stay exactly where they were.
bool ClipSegment(QPointF& from, QPointF& to, const QRectF& box);

// Each paints through a painter active on an image, at a device pixel ratio, with plain
// overwrite of pixels, and returns the rectangle of device pixels it may have changed (empty when
// the figure misses the image). One painter serves many figures: beginning one costs more than
// a short segment.
QRectF PaintSegmentPixels(QPainter& painter, double pixelRatio, QPointF fromCm, QPointF toCm,
                          int widthPixels, QColor colour);
QRectF PaintCirclePixels(QPainter& painter, double pixelRatio, QPointF centreCm, double radiusCm,
                         int widthPixels, QColor colour);

}  // namespace tarvelo
