/*
 * Starts from a square at the window's top left corner and has visualRect mirror it within the
 * window's rectangle right to left.
 */
#include "mainwindow/plotarea.h"

#include <QGuiApplication>
#include <QStyle>
#include <QWidget>

#include "model/scale.h"
#include "toolkit/units.h"

namespace tarvelo {

QRect PlotAreaPlace(const QWidget& window) {
  const int side = units::WholePixels(kAreaSideCm);
  return QStyle::visualRect(QGuiApplication::layoutDirection(), window.rect(),
                            QRect(0, 0, side, side));
}

}  // namespace tarvelo
