#include "mainwindow/plotscreen.h"

#include <QCheckBox>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <cmath>

#include "mainwindow/axisline.h"
#include "toolkit/units.h"

namespace tarvelo {

namespace {

// Figures may lie far outside the window (a keyed-in point, a steep line); they are cut to a
// little more than the picture before their ends become whole pixels.
constexpr double kClipMargin = 16.0;

// The plotting area with what its figures reach past its edges: the 3-pixel axes and the
// grid's outer segments.
QRect PlotZone() {
  constexpr int kReach = 4;
  const int side = static_cast<int>(std::ceil(units::CmToPixels(10.0)));
  return QRect(0, 0, side, side).adjusted(-kReach, -kReach, kReach, kReach);
}

QPoint WholePixel(QPointF device) {
  return {static_cast<int>(std::lround(device.x())), static_cast<int>(std::lround(device.y()))};
}

// Liang-Barsky: cuts the segment to the box; false when nothing of it lies inside.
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
  // Ends inside the box stay exactly where they were.
  if (leave < 1.0) {
    to = QPointF(start.x() + leave * dx, start.y() + leave * dy);
  }
  if (enter > 0.0) {
    from = QPointF(start.x() + enter * dx, start.y() + enter * dy);
  }
  return true;
}

}  // namespace

PlotScreen::PlotScreen(QWidget& surfaceWindow, const QCheckBox& gridBox)
    : window(surfaceWindow), showGrid(gridBox), painted(PlotZone()) {
  // The picture is made at the first showing, which rebuilds it anyway; until then a hidden
  // window holds no image and nothing drawn on it could be seen.
}

void PlotScreen::SetDrawWidth(int pixels) {
  drawWidth = pixels;
}

void PlotScreen::DrawSegment(float x1, float y1, float x2, float y2, PenColour colour) {
  PaintSegment(QPointF(x1, y1), QPointF(x2, y2), drawWidth, ColourOf(colour));
}

void PlotScreen::DrawCircle(float centreX, float centreY, float radius, PenColour colour) {
  const QPointF centre = units::CmToDevicePixels(centreX, centreY, pixelRatio);
  const double deviceRadius = units::CmToPixels(radius) * pixelRatio;
  const int pen = units::DevicePenWidth(drawWidth, pixelRatio);
  const double reach = deviceRadius + pen + 1.0;
  const QRectF reachable = QRectF(picture.rect()).adjusted(-reach, -reach, reach, reach);
  if (!reachable.contains(centre)) {
    return;
  }
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(ColourOf(colour), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  const QPoint at = WholePixel(centre);
  // Centred on the middle of its pixel, the small circle comes out round and symmetric.
  painter.drawEllipse(QPointF(at) + QPointF(0.5, 0.5), deviceRadius, deviceRadius);
  Touch(QRectF(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach));
}

bool PlotScreen::GridShown() const {
  return showGrid.isChecked();
}

void PlotScreen::Clear() {
  pixelRatio = window.devicePixelRatioF();
  const QSize deviceSize(static_cast<int>(std::ceil(window.width() * pixelRatio)),
                         static_cast<int>(std::ceil(window.height() * pixelRatio)));
  if (picture.size() != deviceSize) {
    picture = QImage(deviceSize, QImage::Format_RGB32);
  }
  picture.fill(Qt::white);
  window.update();
}

void PlotScreen::PaintAxisLine(const AxisLine& line) {
  PaintSegment(line.from(), line.to(), line.width(), ColourOf(PenColour::Fore));
}

void PlotScreen::Show(QPainter& painter, const QRect& logical) const {
  const QRectF device(logical.x() * pixelRatio, logical.y() * pixelRatio,
                      logical.width() * pixelRatio, logical.height() * pixelRatio);
  painter.drawImage(QRectF(logical), picture, device);
}

void PlotScreen::PaintSegment(QPointF fromCm, QPointF toCm, int widthPixels, QColor colour) {
  QPointF from = units::CmToDevicePixels(fromCm.x(), fromCm.y(), pixelRatio);
  QPointF to = units::CmToDevicePixels(toCm.x(), toCm.y(), pixelRatio);
  const QRectF box =
      QRectF(picture.rect()).adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin);
  if (!ClipSegment(from, to, box)) {
    return;
  }
  const int pen = units::DevicePenWidth(widthPixels, pixelRatio);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Square caps: a segment covers its end pixels, so the grid's corners close.
  painter.setPen(QPen(colour, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  const QPoint start = WholePixel(from);
  const QPoint end = WholePixel(to);
  painter.drawLine(start, end);
  const double reach = pen + 1.0;
  Touch(QRectF(QPointF(start), QPointF(end)).normalized().adjusted(-reach, -reach, reach, reach));
}

QColor PlotScreen::ColourOf(PenColour colour) const {
  return colour == PenColour::White ? QColor(Qt::white)
                                    : window.palette().color(QPalette::WindowText);
}

void PlotScreen::ShowPainted() {
  const RepaintRegion::Parts parts = painted.Take();
  for (const QRect& part : {parts.plot, parts.beyond}) {
    if (!part.isEmpty()) {
      window.update(part);
    }
  }
}

void PlotScreen::Touch(const QRectF& device) {
  const QRectF logical(device.x() / pixelRatio, device.y() / pixelRatio,
                       device.width() / pixelRatio, device.height() / pixelRatio);
  painted.Add(logical.toAlignedRect().intersected(window.rect()));
}

}  // namespace tarvelo
