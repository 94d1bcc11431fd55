// Placing and changing the two points: the live readout, pointer presses, the coordinate boxes,
// key-in.
#pragma once

#include <string>

#include "model/accuracy.h"
#include "model/plotstate.h"
#include "model/ports.h"
#include "model/scale.h"
#include "model/wording.h"

namespace tarvelo {

enum class CoordinateBox { X1, Y1, X2, Y2 };

//: The message of a Set button whose X or Y is not a number. Where numbers are written with a
//: decimal comma, it adds that a number is typed with a full stop, for example 2.5.
inline constexpr const char* kKeyInFailureMessage = QT_TRANSLATE_NOOP(
    "tarvelo::Messages", "You have entered invalid values for the X and Y coordinates.");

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
