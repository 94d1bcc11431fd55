// One of the main window's own axis elements: a fixed segment that the window paints itself.
#pragma once

#include <QObject>
#include <QPointF>

#include "model/drawing.h"

namespace tarvelo {

class AxisLine : public QObject {
  Q_OBJECT

 public:
  // The axis as DrawAxes paints it: ends in centimetres, kAxisPenPixels logical pixels wide.
  AxisLine(QObject* parent, const char* objectName, const SegmentCm& axis);

  QPointF from() const { return {segment.x1, segment.y1}; }
  QPointF to() const { return {segment.x2, segment.y2}; }
  int width() const { return kAxisPenPixels; }

 private:
  SegmentCm segment;
};

}  // namespace tarvelo
