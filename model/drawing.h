// The figures drawn on the plot and the three flows that draw them: repaint, grid toggle and reset.
#pragma once

#include "model/plotstate.h"
#include "model/ports.h"

namespace tarvelo {

inline constexpr float kMarkerRadiusCm = 0.0625f;

// Each reads its stored position with ParseSingle and may fail as a calculation failure.
void DrawMarker(PlotSurface& surface, const PlotState& state, int point);
void EraseMarker(PlotSurface& surface, const PlotState& state, int point);
void DrawStoredLine(PlotSurface& surface, const PlotState& state);
void EraseStoredLine(PlotSurface& surface, const PlotState& state);
void DrawGrid(PlotSurface& surface);
void EraseGrid(PlotSurface& surface);
void DrawAxes(PlotSurface& surface);

// The flows never stop half way: a figure whose texts do not convert is skipped.
void RepaintPlot(PlotSurface& surface, const PlotState& state);
void ToggleGrid(PlotSurface& surface, const PlotState& state);
void ResetPlot(PlotSurface& surface, PlotState& state);

}  // namespace tarvelo
