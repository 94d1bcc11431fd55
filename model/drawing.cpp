#include "model/drawing.h"

#include "model/numbers.h"

namespace tarvelo {

namespace {

constexpr float kAreaSideCm = 10.0f;
constexpr float kAxisCm = 5.0f;
constexpr int kThinPen = 1;
constexpr int kAxisPen = 3;

const std::string& AreaXText(const PlotState& state, int point) {
  return point == 1 ? state.P1AreaX : state.P2AreaX;
}

const std::string& AreaYText(const PlotState& state, int point) {
  return point == 1 ? state.P1AreaY : state.P2AreaY;
}

void PaintMarker(PlotSurface& surface, const PlotState& state, int point, PenColour colour) {
  const float x = ParseSingle(AreaXText(state, point));
  const float y = ParseSingle(AreaYText(state, point));
  surface.DrawCircle(x, y, kMarkerRadiusCm, colour);
}

void PaintStoredLine(PlotSurface& surface, const PlotState& state, PenColour colour) {
  const float left = ParseSingle(state.LineLeftY);
  const float right = ParseSingle(state.LineRightY);
  surface.DrawSegment(0.0f, left, kAreaSideCm, right, colour);
}

void PaintGrid(PlotSurface& surface, PenColour colour) {
  surface.SetDrawWidth(kThinPen);
  for (int v = 0; v < 11; ++v) {
    const auto at = static_cast<float>(v);
    surface.DrawSegment(0.0f, at, kAreaSideCm, at, colour);
  }
  for (int v = 0; v < 11; ++v) {
    const auto at = static_cast<float>(v);
    surface.DrawSegment(at, 0.0f, at, kAreaSideCm, colour);
  }
}

// The flows must run to their end, so a figure whose texts do not convert is left out.
template <typename Figure>
void PaintUnlessUnreadable(Figure&& figure) {
  try {
    figure();
  } catch (const CalculationFailure&) {
  }
}

// 1 or 2 when that many markers are counted, else 0 (also for a count that does not convert).
int CountedMarkers(const PlotState& state) {
  try {
    const double count = ParseNumber(state.PointCount);
    if (count == 1) {
      return 1;
    }
    if (count == 2) {
      return 2;
    }
  } catch (const CalculationFailure&) {
  }
  return 0;
}

void PaintCountedMarkers(PlotSurface& surface, const PlotState& state, int counted,
                         PenColour colour) {
  for (int point = 1; point <= counted; ++point) {
    PaintUnlessUnreadable([&] { PaintMarker(surface, state, point, colour); });
  }
}

}  // namespace

void DrawMarker(PlotSurface& surface, const PlotState& state, int point) {
  PaintMarker(surface, state, point, PenColour::Fore);
}

void EraseMarker(PlotSurface& surface, const PlotState& state, int point) {
  PaintMarker(surface, state, point, PenColour::White);
}

void DrawStoredLine(PlotSurface& surface, const PlotState& state) {
  PaintStoredLine(surface, state, PenColour::Fore);
}

void EraseStoredLine(PlotSurface& surface, const PlotState& state) {
  PaintStoredLine(surface, state, PenColour::White);
}

void DrawGrid(PlotSurface& surface) {
  PaintGrid(surface, PenColour::Fore);
}

void EraseGrid(PlotSurface& surface) {
  PaintGrid(surface, PenColour::White);
}

void DrawAxes(PlotSurface& surface) {
  surface.SetDrawWidth(kAxisPen);
  surface.DrawSegment(0.0f, kAxisCm, kAreaSideCm, kAxisCm, PenColour::Fore);
  surface.DrawSegment(kAxisCm, 0.0f, kAxisCm, kAreaSideCm, PenColour::Fore);
  surface.SetDrawWidth(kThinPen);
}

void RepaintPlot(PlotSurface& surface, const PlotState& state) {
  PaintCountedMarkers(surface, state, CountedMarkers(state), PenColour::Fore);
  if (LineIsDrawn(state)) {
    PaintUnlessUnreadable([&] { DrawStoredLine(surface, state); });
  }
  if (!surface.GridShown()) {
    return;
  }
  DrawGrid(surface);
}

void ToggleGrid(PlotSurface& surface, const PlotState& state) {
  if (surface.GridShown()) {
    DrawGrid(surface);
  } else {
    EraseGrid(surface);
  }
  // The white grid has cut through whatever lay under it.
  if (LineIsDrawn(state)) {
    PaintUnlessUnreadable([&] { DrawStoredLine(surface, state); });
  }
  PaintCountedMarkers(surface, state, CountedMarkers(state), PenColour::Fore);
  DrawAxes(surface);
}

void ResetPlot(PlotSurface& surface, PlotState& state) {
  ClearCoordinateTexts(state);
  // The erasing goes by the old status and count, so read them before they are cleared.
  if (LineIsDrawn(state)) {
    PaintUnlessUnreadable([&] { EraseStoredLine(surface, state); });
  }
  PaintCountedMarkers(surface, state, CountedMarkers(state), PenColour::White);
  if (surface.GridShown()) {
    DrawGrid(surface);
  } else {
    EraseGrid(surface);
  }
  ClearLineAndCount(state);
  DrawAxes(surface);
}

}  // namespace tarvelo
