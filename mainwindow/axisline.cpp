#include "mainwindow/axisline.h"

namespace tarvelo {

AxisLine::AxisLine(QObject* parent, const char* objectName, QPointF from, QPointF to, int width)
    : QObject(parent), fromCm(from), toCm(to), widthPixels(width) {
  setObjectName(QString::fromLatin1(objectName));
}

}  // namespace tarvelo
