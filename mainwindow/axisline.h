// One of the main window's own axis elements: a fixed segment that the window paints itself.
#pragma once

#include <QObject>
#include <QPointF>

namespace tarvelo {

class AxisLine : public QObject {
  Q_OBJECT

 public:
  // Ends in centimetres from the client area's corner; width in logical pixels.
  AxisLine(QObject* parent, const char* objectName, QPointF fromCm, QPointF toCm, int widthPixels);

  QPointF from() const { return fromCm; }
  QPointF to() const { return toCm; }
  int width() const { return widthPixels; }

 private:
  QPointF fromCm;
  QPointF toCm;
  int widthPixels = 1;
};

}  // namespace tarvelo
