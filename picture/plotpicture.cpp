#include "picture/plotpicture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "picture/figurepixels.h"
#include "toolkit/units.h"

namespace tarvelo {

QString PlotDocumentTitle() {
  //: The title of a saved or printed picture's document, as a viewer or the print queue shows it.
  return QCoreApplication::translate("tarvelo::PlotPicture", kPlotDocumentTitle);
}

QImage PlotPixels(const PlotPicture& picture, double pixelRatio) {
  // Long figures are cut at the window's edges, exactly as the screen cuts them: a line that
  // leaves the area through its top or bottom edge goes on to the window's, and the painter's
  // own cut there decides its pixels. So the canvas is the area's width and the window's height,
  // and the picture shows its first rows, in the canvas's own memory.
  const QRect window(0, 0, static_cast<int>(std::ceil(picture.windowSize.width() * pixelRatio)),
                     static_cast<int>(std::ceil(picture.windowSize.height() * pixelRatio)));
  // With the column and the row past the area, which the figures along its far edges touch.
  const int side = units::WholePixels(kAreaSideCm, pixelRatio) + 1;
  auto* canvas = new QImage(side, std::max(side, window.height()), QImage::Format_RGB32);
  canvas->fill(Qt::white);
  QPainter painter(canvas);
  for (const PlotFigure& figure : picture.figures) {
    const QColor colour = PenColourOf(figure.colour, picture.fore);
    if (figure.shape == PlotFigure::Shape::Segment) {
      PaintSegmentPixels(painter, window, pixelRatio, figure.from, figure.to, figure.widthPixels,
                         colour);
    } else {
      PaintCirclePixels(painter, window, pixelRatio, figure.from, figure.radius(),
                        figure.widthPixels, colour);
    }
  }
  painter.end();
  QImage area(
      canvas->bits(), side, side, canvas->bytesPerLine(), canvas->format(),
      [](void* kept) { delete static_cast<QImage*>(kept); }, canvas);
  // The resolution at which the picture measures its 10 cm, whatever the pixel ratio.
  const int dotsPerMetre = static_cast<int>(std::lround(side / (kAreaSideCm / 100.0)));
  area.setDotsPerMeterX(dotsPerMetre);
  area.setDotsPerMeterY(dotsPerMetre);
  return area;
}

void PaintPlotVectors(const PlotPicture& picture, QPainter& painter, double unitsPerCm) {
  painter.save();
  const double side = kAreaSideCm * unitsPerCm;
  painter.setClipRect(QRectF(0, 0, side, side), Qt::IntersectClip);
  painter.fillRect(QRectF(0, 0, side, side), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  // A pen is as wide as on the screen at 96 dots per inch.
  const double unitsPerPixel = unitsPerCm / units::kPixelsPerCm;
  // Far-off figures are cut near the area first, so that no device sees huge numbers.
  const QRectF nearArea(-1.0, -1.0, kAreaSideCm + 2.0, kAreaSideCm + 2.0);
  for (const PlotFigure& figure : picture.figures) {
    painter.setPen(QPen(PenColourOf(figure.colour, picture.fore),
                        figure.widthPixels * unitsPerPixel, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    if (figure.shape == PlotFigure::Shape::Segment) {
      QPointF from = figure.from;
      QPointF to = figure.to;
      if (ClipSegment(from, to, nearArea)) {
        painter.drawLine(from * unitsPerCm, to * unitsPerCm);
      }
    } else {
      const double radius = figure.radius();
      if (nearArea.adjusted(-radius, -radius, radius, radius).contains(figure.from)) {
        painter.drawEllipse(figure.from * unitsPerCm, radius * unitsPerCm, radius * unitsPerCm);
      }
    }
  }
  painter.restore();
}

}  // namespace tarvelo
