/*
 * Draws the plot's markers, stored line, grid and axes through a PlotSurface, working from the
 * position texts held in PlotState. Nothing is ever removed from the surface: erasing paints the
 * same figure again in white, which also cuts through whatever it crosses. So the flows erase
 * first and then redraw what may have been damaged, with the axes last. Pen width is state shared
 * through the surface, and markers and the stored line use whatever width was set last.
 */
#include "model/drawing.h"

#include "model/numbers.h"

namespace tarvelo {

namespace {

constexpr int kThinPen = 1;

// Any point other than 1 selects the second point's text.
const std::string& AreaXText(const PlotState& state, int point) {
  return point == 1 ? state.P1AreaX : state.P2AreaX;
}

const std::string& AreaYText(const PlotState& state, int point) {
  return point == 1 ? state.P1AreaY : state.P2AreaY;
}

// Both texts are converted before anything is drawn, so a failure leaves no partial marker.
void PaintMarker(PlotSurface& surface, const PlotState& state, int point, PenColour colour) {
  const float x = ParseSingle(AreaXText(state, point));
  const float y = ParseSingle(AreaYText(state, point));
  surface.DrawCircle(x, y, kMarkerRadiusCm, colour);
}

// The line spans the full width of the area, so only its heights at the left and right edges are
// stored.
void PaintStoredLine(PlotSurface& surface, const PlotState& state, PenColour colour) {
  const float left = ParseSingle(state.LineLeftY);
  const float right = ParseSingle(state.LineRightY);
  surface.DrawSegment(0.0f, left, kAreaSideCm, right, colour);
}

void PaintGrid(PlotSurface& surface, PenColour colour) {
  surface.SetDrawWidth(kThinPen);
  // Eleven lines, at 0 to 10 cm, so both borders are included; the one at 5 lies along an axis.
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
  // Only a calculation failure is swallowed; any other exception still leaves the flow.
  try {
    figure();
  } catch (const CalculationFailure&) {
  }
}

// 1 or 2 when that many markers are counted, else 0 (also for a count that does not convert).
int CountedMarkers(const PlotState& state) {
  try {
    // The comparison is exact: a count of 1.5 or 3 gives 0, and no marker is painted.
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

// DrawMarker or EraseMarker for each counted point.
template <typename MarkerStep>
void EachCountedMarker(PlotSurface& surface, const PlotState& state, MarkerStep step) {
  const int counted = CountedMarkers(state);
  for (int point = 1; point <= counted; ++point) {
    // Each marker has its own guard, so an unreadable first point does not keep the second from
    // being painted.
    PaintUnlessUnreadable([&] { step(surface, state, point); });
  }
}

void DrawAxis(PlotSurface& surface, const SegmentCm& segment) {
  surface.DrawSegment(segment.x1, segment.y1, segment.x2, segment.y2, PenColour::Fore);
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
  surface.SetDrawWidth(kAxisPenPixels);
  DrawAxis(surface, kXAxisCm);
  DrawAxis(surface, kYAxisCm);
  // Back to the thin pen, or later markers and lines would come out 3 pixels wide.
  surface.SetDrawWidth(kThinPen);
}

void RepaintPlot(PlotSurface& surface, const PlotState& state, bool gridShown) {
  EachCountedMarker(surface, state, DrawMarker);
  if (LineIsDrawn(state)) {
    PaintUnlessUnreadable([&] { DrawStoredLine(surface, state); });
  }
  if (!gridShown) {
    return;
  }
  DrawGrid(surface);
}

void ToggleGrid(PlotSurface& surface, const PlotState& state, bool gridShown) {
  if (gridShown) {
    DrawGrid(surface);
  } else {
    EraseGrid(surface);
  }
  // The white grid has cut through whatever lay under it.
  if (LineIsDrawn(state)) {
    PaintUnlessUnreadable([&] { DrawStoredLine(surface, state); });
  }
  EachCountedMarker(surface, state, DrawMarker);
  // Needed after an erase, since the white lines at 5 cm run along both axes.
  DrawAxes(surface);
}

void ResetPlot(PlotSurface& surface, PlotState& state, bool gridShown) {
  ClearCoordinateTexts(state);
  // The erasing goes by the old status and count, so read them before they are cleared.
  if (LineIsDrawn(state)) {
    PaintUnlessUnreadable([&] { EraseStoredLine(surface, state); });
  }
  EachCountedMarker(surface, state, EraseMarker);
  if (gridShown) {
    DrawGrid(surface);
  } else {
    EraseGrid(surface);
  }
  // Clearing this any earlier would leave the old line and markers on the surface, as the steps
  // above would find nothing to erase.
  ClearLineAndCount(state);
  DrawAxes(surface);
}

}  // namespace tarvelo
