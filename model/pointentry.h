// Placing and changing the two points: the live readout, pointer presses, the coordinate boxes,
// key-in.
#pragma once

#include <string>

#include "model/accuracy.h"
#include "model/plotstate.h"
#include "model/ports.h"
#include "model/scale.h"

namespace tarvelo {

enum class CoordinateBox { X1, Y1, X2, Y2 };

inline constexpr const char* kKeyInFailureMessage =
    "You have entered invalid values for the X and Y coordinates.";

// Handlers that do not trap: a failing step throws CalculationFailure, earlier steps stay done.
void PointerMove(PlotState& state, const ScaleRatio& scale, const AccuracySetting& accuracy,
                 float areaX, float areaY);
void PointerPress(PlotState& state, const ScaleRatio& scale, const AccuracySetting& accuracy,
                  PlotSurface& surface, float areaX, float areaY);
void CoordinateFieldLeft(PlotState& state, const ScaleRatio& scale, CoordinateBox box);

// Traps: at the first failure it stops, keeps what was done and shows its message.
void SetPointFromKeyIn(PlotState& state, const ScaleRatio& scale, PlotSurface& surface,
                       MessageSink& messages, int point, const std::string& xText,
                       const std::string& yText);

}  // namespace tarvelo
