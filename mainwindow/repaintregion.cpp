#include "mainwindow/repaintregion.h"

#include <QRegion>

namespace tarvelo {

RepaintRegion::RepaintRegion(const QRect& plotZone) : zone(plotZone) {}

void RepaintRegion::Add(const QRect& touched) {
  if (touched.isEmpty()) {
    return;
  }
  inside |= touched.intersected(zone);
  // Only the part beyond the plotting area widens the second rectangle.
  for (const QRect& part : QRegion(touched).subtracted(QRegion(zone))) {
    outside |= part;
  }
}

RepaintRegion::Parts RepaintRegion::Take() {
  Parts parts{inside, outside};
  inside = QRect();
  outside = QRect();
  return parts;
}

}  // namespace tarvelo
