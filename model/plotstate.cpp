#include "model/plotstate.h"

namespace tarvelo {

void ClearCoordinateTexts(PlotState& state) {
  state.X1.clear();
  state.Y1.clear();
  state.X2.clear();
  state.Y2.clear();
}

void ClearLineAndCount(PlotState& state) {
  state.LineStatus = kLineNotDrawn;
  state.PointCount = "0";
}

// The whole text, case and blanks included.
bool LineIsDrawn(const PlotState& state) {
  return state.LineStatus == kLineDrawn;
}

}  // namespace tarvelo
