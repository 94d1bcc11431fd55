/*
 * Draws a picture's figures, held in centimetres from the plot's corner, in two ways: as pixels of
 * an image sized like the window, or as vectors through the caller's painter at the caller's units
 * per centimetre. A page is the vectors with the caption below. PlotPageSize and PaintPlotPage
 * share the side, gap and font, so both need the same unitsPerCm for the page to fit.
 */
#include "mainwindow/plotpicture.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "mainwindow/figurepixels.h"
#include "toolkit/units.h"

namespace tarvelo {

namespace {

// Between the plot and its caption.
constexpr double kCaptionGapCm = 0.4;
constexpr double kCaptionPoints = 10.0;

QColor ColourOf(const PlotPicture& picture, PenColour colour) {
  return colour == PenColour::White ? QColor(Qt::white) : picture.fore;
}

QFont CaptionFont() {
  QFont font;
  font.setPointSizeF(kCaptionPoints);
  return font;
}

}  // namespace

QImage PlotPixels(const PlotPicture& picture, double pixelRatio) {
  // Painted as on a screen of the window's size, so that long figures are cut exactly as there.
  const QSize device(static_cast<int>(std::ceil(picture.windowSize.width() * pixelRatio)),
                     static_cast<int>(std::ceil(picture.windowSize.height() * pixelRatio)));
  QImage screen(device, QImage::Format_RGB32);
  screen.fill(Qt::white);
  QPainter painter(&screen);
  for (const PlotFigure& figure : picture.figures) {
    const QColor colour = ColourOf(picture, figure.colour);
    if (figure.shape == PlotFigure::Shape::Segment) {
      PaintSegmentPixels(painter, pixelRatio, figure.from, figure.to, figure.widthPixels, colour);
    } else {
      PaintCirclePixels(painter, pixelRatio, figure.from, figure.radius(), figure.widthPixels,
                        colour);
    }
  }
  painter.end();
  // One more than the rounded side, so that the far edge's own row and column are kept: a side of
  // 378 device pixels has its far edge at index 378.
  const int side = static_cast<int>(std::lround(units::CmToPixels(kPlotSideCm) * pixelRatio)) + 1;
  return screen.copy(0, 0, side, side);
}

void PaintPlotVectors(const PlotPicture& picture, QPainter& painter, double unitsPerCm) {
  painter.save();
  const double side = kPlotSideCm * unitsPerCm;
  // Intersecting keeps a clip the caller has already set; restore at the end brings that one back.
  painter.setClipRect(QRectF(0, 0, side, side), Qt::IntersectClip);
  painter.fillRect(QRectF(0, 0, side, side), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  // A pen is as wide as on the screen at 96 dots per inch.
  const double unitsPerPixel = unitsPerCm / units::kPixelsPerCm;
  // Far-off figures are cut near the area first, so that no device sees huge numbers.
  const QRectF nearArea(-1.0, -1.0, kPlotSideCm + 2.0, kPlotSideCm + 2.0);
  for (const PlotFigure& figure : picture.figures) {
    // At twice kPixelsPerCm units to the centimetre, a 3 pixel pen becomes 6 units wide.
    painter.setPen(QPen(ColourOf(picture, figure.colour), figure.widthPixels * unitsPerPixel,
                        Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (figure.shape == PlotFigure::Shape::Segment) {
      QPointF from = figure.from;
      QPointF to = figure.to;
      if (ClipSegment(from, to, nearArea)) {
        painter.drawLine(from * unitsPerCm, to * unitsPerCm);
      }
    } else {
      const double radius = figure.radius();
      // The near area is grown by the radius, so a circle whose centre lies outside but whose rim
      // may reach in is still drawn: with radius 0.1, a centre at x = -1.05 passes and one at -1.2
      // is skipped.
      if (nearArea.adjusted(-radius, -radius, radius, radius).contains(figure.from)) {
        painter.drawEllipse(figure.from * unitsPerCm, radius * unitsPerCm, radius * unitsPerCm);
      }
    }
  }
  painter.restore();
}

// The caption is measured at the device's own resolution, so unitsPerCm must be that device's too.
// A caption wider than the plot widens the page.
QSizeF PlotPageSize(const PlotPicture& picture, const QPaintDevice& device, double unitsPerCm) {
  // QFontMetricsF takes a non-const device only to read its resolution.
  const QFontMetricsF metrics(CaptionFont(), const_cast<QPaintDevice*>(&device));
  const double side = kPlotSideCm * unitsPerCm;
  return {std::max(side, metrics.horizontalAdvance(picture.caption)),
          side + kCaptionGapCm * unitsPerCm + metrics.height()};
}

void PaintPlotPage(const PlotPicture& picture, QPainter& painter, double unitsPerCm) {
  PaintPlotVectors(picture, painter, unitsPerCm);
  painter.save();
  painter.setFont(CaptionFont());
  painter.setPen(picture.fore);
  const QFontMetricsF metrics(painter.font(), painter.device());
  // drawText takes the baseline, so the ascent is added to put the top of the text one gap below
  // the plot. PaintPlotVectors has restored the painter by now; its clip would otherwise hide the
  // caption.
  const double baseline = kPlotSideCm * unitsPerCm + kCaptionGapCm * unitsPerCm + metrics.ascent();
  painter.drawText(QPointF(0.0, baseline), picture.caption);
  painter.restore();
}

}  // namespace tarvelo
