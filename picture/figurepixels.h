// How a figure becomes whole device pixels: the screen's own way of painting, shared by every
// picture that must match the screen pixel for pixel.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include "model/ports.h"

class QPainter;

namespace tarvelo {

// Liang-Barsky: cuts the segment to the box; false when nothing of it lies inside. Ends inside
// the box stay exactly where they were.
bool ClipSegment(QPointF& from, QPointF& to, const QRectF& box);

// The colour a figure is painted in: white, or the window's fore colour.
QColor PenColourOf(PenColour colour, const QColor& fore);

// Each paints through a painter active on an image, at a device pixel ratio, with plain
// overwrite of pixels, and returns the rectangle of device pixels it may have changed (empty when
// the figure misses the frame). The frame is the window's client area in device pixels, which
// the screen cuts figures to; the image may hold only a part of it from its top-left corner, and
// shows that part as the screen does. One painter serves many figures: beginning one costs more
// than a short segment.
QRectF PaintSegmentPixels(QPainter& painter, const QRect& frame, double pixelRatio, QPointF fromCm,
                          QPointF toCm, int widthPixels, QColor colour);
QRectF PaintCirclePixels(QPainter& painter, const QRect& frame, double pixelRatio, QPointF centreCm,
                         double radiusCm, int widthPixels, QColor colour);

}  // namespace tarvelo
