// The line under the plot on a saved or printed page.
#pragma once

#include <string>

#include "model/lineresults.h"
#include "model/plotstate.h"
#include "model/scale.h"
#include "model/wording.h"

namespace tarvelo {

// The four coordinate texts, the scale ("Scale 125 : 25"), and then the equation and the
// gradient, each only while its window is shown and it was found from the points now on the
// plot: after Reset, or once a point has moved, a page does not give a result of other points.
std::string PlotCaption(const PlotState& state, const ScaleRatio& scale, const LineResults& results,
                        const Wording& wording = EnglishWording());

}  // namespace tarvelo
