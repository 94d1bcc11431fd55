// A plot record with a point count and its coordinate texts (a second point at 0, 0 unless
// given), all else as at the start.
#pragma once

#include "model/plotstate.h"

namespace tarvelo::test {

inline PlotState Points(const char* count, const char* x1, const char* y1, const char* x2 = "0",
                        const char* y2 = "0") {
  PlotState state;
  state.PointCount = count;
  state.X1 = x1;
  state.Y1 = y1;
  state.X2 = x2;
  state.Y2 = y2;
  return state;
}

}  // namespace tarvelo::test
