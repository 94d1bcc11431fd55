// A page of the plot: the plotting area at true size with its caption under it, the caption's
// parts broken into lines within the page's width, in the program's own font.
#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <Qt>

class QPaintDevice;
class QPainter;

namespace tarvelo {

struct PlotPicture;

// The caption's parts, a gap between two on a line, each line within the width in the device's
// units; a part wider than a whole line is broken within it. Written right to left, each part is
// set apart (a Unicode isolate), so that the line takes the parts from the right and each part
// keeps its own direction: an equation left to right, an Arabic sentence with its number on its
// left.
QStringList CaptionLines(const QStringList& parts, const QPaintDevice& device, double width,
                         Qt::LayoutDirection direction = Qt::LeftToRight);

struct PlotPageContent {
  QStringList captionLines;
  // The device units that the plotting area and the caption take, from the painter's origin.
  QSizeF size;
};

// The page laid out within a width in device units, unitsPerCm of them to the centimetre.
PlotPageContent LayOutPlotPage(const PlotPicture& picture, const QPaintDevice& device,
                               double unitsPerCm, double width);
void PaintPlotPage(const PlotPicture& picture, const PlotPageContent& content, QPainter& painter,
                   double unitsPerCm);

// Paints the picture's page on the device, resolution dots to the inch, the caption within the
// device's width: empty when the device took the whole page, else why not, a page whose end
// failed included.
QString PrintPage(QPaintDevice& device, int resolution, const PlotPicture& picture);

}  // namespace tarvelo
