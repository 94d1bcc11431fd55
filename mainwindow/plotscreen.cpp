#include "mainwindow/plotscreen.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <cmath>

#include "mainwindow/axisline.h"
#include "mainwindow/plotarea.h"
#include "model/drawing.h"
#include "picture/figurepixels.h"

namespace tarvelo {

namespace {

// The plotting area with what its figures reach past its edges: the 3-pixel axes and the
// grid's outer segments.
QRect PlotZone(const QWidget& window) {
  constexpr int kReach = 4;
  return PlotAreaPlace(window).adjusted(-kReach, -kReach, kReach, kReach);
}

// The device pixel of the window's picture where the plotting area's left edge stands.
int AreaLeftDevice(const QWidget& window, double pixelRatio) {
  return static_cast<int>(std::lround(PlotAreaPlace(window).x() * pixelRatio));
}

}  // namespace

PlotScreen::PlotScreen(QWidget& surfaceWindow)
    : window(surfaceWindow), painted(PlotZone(surfaceWindow)) {
  // The picture is made at the first showing, which rebuilds it anyway; until then a hidden
  // window holds no image and nothing drawn on it could be seen.
}

void PlotScreen::SetDrawWidth(int pixels) {
  drawWidth = pixels;
}

void PlotScreen::DrawSegment(float x1, float y1, float x2, float y2, PenColour colour) {
  PaintSegment(QPointF(x1, y1), QPointF(x2, y2), drawWidth, colour);
}

void PlotScreen::DrawCircle(float centreX, float centreY, float radius, PenColour colour) {
  const QPointF centre(centreX, centreY);
  figures.Add(CircleFigure(centre, radius, drawWidth, colour));
  // A hidden window has no picture yet (see the constructor).
  if (picture.isNull()) {
    return;
  }
  const QRectF touched = PaintCirclePixels(Painter(), AreaFrame(), pixelRatio, centre, radius,
                                           drawWidth, PenColourOf(colour, ForeColour()));
  if (!touched.isEmpty()) {
    Touch(touched);
  }
}

void PlotScreen::Clear() {
  EndPainting();
  pixelRatio = window.devicePixelRatioF();
  areaLeftDevice = AreaLeftDevice(window, pixelRatio);
  const QSize deviceSize(static_cast<int>(std::ceil(window.width() * pixelRatio)),
                         static_cast<int>(std::ceil(window.height() * pixelRatio)));
  if (picture.size() != deviceSize) {
    picture = QImage(deviceSize, QImage::Format_RGB32);
  }
  picture.fill(Qt::white);
  figures.Clear();
  window.update();
}

void PlotScreen::PaintAxisLine(const AxisLine& line) {
  PaintSegment(line.from(), line.to(), line.width(), PenColour::Fore);
}

void PlotScreen::Show(QPainter& painter, const QRegion& logical) const {
  EndPainting();
  // The window's background is not filled under the picture; before the first one, it is white.
  if (picture.isNull()) {
    for (const QRect& part : logical) {
      painter.fillRect(part, Qt::white);
    }
    return;
  }
  const int wholeRatio = static_cast<int>(pixelRatio);
  if (wholeRatio == pixelRatio && wholeRatio * (1.0 / wholeRatio) == 1.0) {
    // At a whole pixel ratio the picture's pixels meet the window's one to one. Copied a
    // rectangle at a time, each clipped to itself, the copy is a plain blit of pixel rows; over
    // the window's whole uneven paint region it would be cut into spans that the painter hands
    // to worker threads and waits for, which costs more than the copy itself.
    painter.save();
    painter.scale(1.0 / wholeRatio, 1.0 / wholeRatio);
    for (const QRect& part : logical) {
      const QRect device(part.topLeft() * wholeRatio, part.size() * wholeRatio);
      painter.setClipRect(device);
      painter.drawImage(device.topLeft(), picture, device);
    }
    painter.restore();
    return;
  }
  for (const QRect& part : logical) {
    const QRectF device(part.x() * pixelRatio, part.y() * pixelRatio, part.width() * pixelRatio,
                        part.height() * pixelRatio);
    painter.drawImage(QRectF(part), picture, device);
  }
}

void PlotScreen::PaintSegment(QPointF fromCm, QPointF toCm, int widthPixels, PenColour colour) {
  figures.Add(SegmentFigure(fromCm, toCm, widthPixels, colour));
  if (picture.isNull()) {
    return;
  }
  const QRectF touched = PaintSegmentPixels(Painter(), AreaFrame(), pixelRatio, fromCm, toCm,
                                            widthPixels, PenColourOf(colour, ForeColour()));
  if (!touched.isEmpty()) {
    Touch(touched);
  }
}

QColor PlotScreen::ForeColour() const {
  return window.palette().color(QPalette::WindowText);
}

void PlotScreen::ShowPainted() {
  EndPainting();
  const RepaintRegion::Parts parts = painted.Take();
  for (const QRect& part : {parts.plot, parts.beyond}) {
    if (!part.isEmpty()) {
      window.update(part);
    }
  }
}

QPainter& PlotScreen::Painter() {
  if (!painter) {
    painter = std::make_unique<QPainter>(&picture);
    // The figures are in centimetres from the plotting area's corner.
    painter->translate(areaLeftDevice, 0);
  }
  return *painter;
}

QRect PlotScreen::AreaFrame() const {
  return picture.rect().translated(-areaLeftDevice, 0);
}

double PlotScreen::AreaLeft() const {
  return areaLeftDevice / pixelRatio;
}

void PlotScreen::EndPainting() const {
  painter.reset();
}

void PlotScreen::Touch(const QRectF& area) {
  const QRectF device = area.translated(areaLeftDevice, 0);
  const QRectF logical(device.x() / pixelRatio, device.y() / pixelRatio,
                       device.width() / pixelRatio, device.height() / pixelRatio);
  painted.Add(logical.toAlignedRect().intersected(window.rect()));
}

}  // namespace tarvelo
