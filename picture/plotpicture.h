// The plot's picture taken out of the window: its figures as they stand, painted again as pixels
// (matching the screen at the same resolution) or as vectors at true size, with a line of text
// under it on a page.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <vector>

#include "model/scale.h"
#include "picture/plotfigures.h"

class QImage;
class QPainter;
class QPaintDevice;

namespace tarvelo {

struct PlotPicture {
  std::vector<PlotFigure> figures;
  QColor fore;
  // The window's client area in logical pixels: the screen cuts long figures to it.
  QSize windowSize;
  // The line printed under the plot.
  QString caption;
};

// The title a saved or printed document carries.
inline constexpr char kPlotDocumentTitle[] = "Tarvelo plot";
// The title in the user's language.
QString PlotDocumentTitle();

// The plotting area at a device pixel ratio (1 is 96 dots per inch), as the screen would show
// it: its side is the pixel of 10 cm plus one, so that the far grid segments are whole.
QImage PlotPixels(const PlotPicture& picture, double pixelRatio);

// Paints the plotting area with its top-left corner at the painter's origin, unitsPerCm device
// units to the centimetre, cut to the 10 cm square.
void PaintPlotVectors(const PlotPicture& picture, QPainter& painter, double unitsPerCm);

// A page: the plotting area at true size with the caption under it, from the painter's origin.
void PaintPlotPage(const PlotPicture& picture, QPainter& painter, double unitsPerCm);
// The size in device units that the page's content takes.
QSizeF PlotPageSize(const PlotPicture& picture, const QPaintDevice& device, double unitsPerCm);

}  // namespace tarvelo
