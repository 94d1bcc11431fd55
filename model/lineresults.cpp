/*
 * Snapshots the point texts and compares them with a stored snapshot.
 */
#include "model/lineresults.h"

namespace tarvelo {

PlotPoints PointsOf(const PlotState& state) {
  // Filled by position: all nine members are strings, so a swapped pair would still compile.
  return {state.PointCount, state.P1AreaX, state.P1AreaY, state.P2AreaX, state.P2AreaY,
          state.X1,         state.Y1,      state.X2,      state.Y2};
}

bool FoundFromPointsNow(const std::optional<PlotPoints>& foundFrom, const PlotState& state) {
  return foundFrom.has_value() && *foundFrom == PointsOf(state);
}

}  // namespace tarvelo
