// The figures drawn on the plot and the three flows that draw them: repaint, grid toggle and reset.
#pragma once

#include "model/plotstate.h"
#include "model/ports.h"
#include "model/scale.h"

namespace tarvelo {

inline constexpr float kMarkerRadiusCm = 0.0625f;

// A straight segment in centimetres from the client area's corner.
struct SegmentCm {
  float x1;
  float y1;
  float x2;
  float y2;
};

// The plotting area's axes cross at its centre, 3 pixels wide. The main window's own axis
// elements Line1 and Line2 and DrawAxes both draw these.
inline constexpr SegmentCm kXAxisCm{0.0f, 5.0f, kAreaSideCm, 5.0f};
inline constexpr SegmentCm kYAxisCm{5.0f, 0.0f, 5.0f, kAreaSideCm};
inline constexpr int kAxisPenPixels = 3;

// Each reads its stored position with ParseSingle and may fail as a calculation failure.
void DrawMarker(PlotSurface& surface, const PlotState& state, int point);
void EraseMarker(PlotSurface& surface, const PlotState& state, int point);
void DrawStoredLine(PlotSurface& surface, const PlotState& state);
void EraseStoredLine(PlotSurface& surface, const PlotState& state);
void DrawGrid(PlotSurface& surface);
void EraseGrid(PlotSurface& surface);
void DrawAxes(PlotSurface& surface);

// The flows never stop half way: a figure whose texts do not convert is skipped. Each is told
// whether "Show Grid" is ticked.
void RepaintPlot(PlotSurface& surface, const PlotState& state, bool gridShown);
void ToggleGrid(PlotSurface& surface, const PlotState& state, bool gridShown);
void ResetPlot(PlotSurface& surface, PlotState& state, bool gridShown);

}  // namespace tarvelo
