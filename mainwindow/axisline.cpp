/*
 * Gives an axis its object name and its own copy of the segment.
 */
#include "mainwindow/axisline.h"

namespace tarvelo {

AxisLine::AxisLine(QObject* parent, const char* objectName, const SegmentCm& axis)
    : QObject(parent), segment(axis) {
  setObjectName(QString::fromLatin1(objectName));
}

}  // namespace tarvelo
