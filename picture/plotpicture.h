// The plot's picture taken out of the window: its figures as they stand, painted again as pixels
// (matching the screen at the same resolution) or as vectors at true size; a page adds the
// caption under it (plotpage).
#pragma once

#include <QColor>
#include <QSize>
#include <QStringList>
#include <vector>

#include "model/scale.h"
#include "picture/plotfigures.h"

class QImage;
class QPainter;

namespace tarvelo {

struct PlotPicture {
  std::vector<PlotFigure> figures;
  QColor fore;
  // The window's client area in logical pixels: the screen cuts long figures to it.
  QSize windowSize;
  // The parts of the caption printed under the plot.
  QStringList caption;
  // The way the user's language is written: right to left, the caption's parts go from the right
  // edge, each written its own way.
  Qt::LayoutDirection direction = Qt::LeftToRight;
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

}  // namespace tarvelo
