// The main window's drawing surface: the picture as the window system would hold it on screen.
// Each figure is painted into it at once; only a repaint that the window system asks for
// rebuilds it, so figures that the plot state no longer counts stay until then.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <memory>

#include "mainwindow/repaintregion.h"
#include "model/ports.h"
#include "picture/plotfigures.h"

class QRect;
class QRegion;
class QWidget;

namespace tarvelo {

class AxisLine;

class PlotScreen : public PlotSurface {
 public:
  explicit PlotScreen(QWidget& window);

  void SetDrawWidth(int pixels) override;
  void DrawSegment(float x1, float y1, float x2, float y2, PenColour colour) override;
  void DrawCircle(float centreX, float centreY, float radius, PenColour colour) override;

  // What was painted since the last clear, to paint the same picture elsewhere.
  const PlotFigures& Figures() const { return figures; }
  QColor ForeColour() const;

  // White all over, at the window's present size and pixel ratio.
  void Clear();
  // The axis elements go through the same pen as the figures, so DrawAxes covers them exactly.
  void PaintAxisLine(const AxisLine& line);
  // Copies the part of the picture under a logical region of the window.
  void Show(QPainter& painter, const QRegion& logical) const;
  // Asks the window to show what was painted since the last call: at the end of each command,
  // and before anything that lets the window system paint in the middle of one.
  void ShowPainted();
  // The plotting area's left edge in the window, in logical pixels: 0, or in a right-to-left
  // language the window's width less the area's, so that the area stands at the right while its
  // X still grows to the right. A whole number of device pixels.
  double AreaLeft() const;

 private:
  void PaintSegment(QPointF fromCm, QPointF toCm, int widthPixels, PenColour colour);
  // Notes a rectangle of the picture, in device pixels from the plotting area's left edge, for
  // the next ShowPainted.
  void Touch(const QRectF& area);
  // The picture's rectangle in device pixels from the plotting area's left edge.
  QRect AreaFrame() const;
  // One painter on the picture for all the figures of a command, ended when the picture is shown
  // or made anew.
  QPainter& Painter();
  void EndPainting() const;

  QWidget& window;
  // The plotting area's left edge in device pixels of the picture.
  int areaLeftDevice = 0;
  QImage picture;
  double pixelRatio = 1.0;
  int drawWidth = 1;
  RepaintRegion painted;
  mutable std::unique_ptr<QPainter> painter;
  PlotFigures figures;
};

}  // namespace tarvelo
