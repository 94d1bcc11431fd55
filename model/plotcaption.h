// The caption under the plot on a saved or printed page.
#pragma once

#include <string>
#include <vector>

#include "model/lineresults.h"
#include "model/plotstate.h"
#include "model/scale.h"
#include "model/wording.h"

namespace tarvelo {

// The caption's parts, in order, each one that a page keeps on one line where it fits: the
// coordinates of each point the plot counts ("X1 = 2", "Y1 = 3"; point 1 from a count of 1 on,
// point 2 at a count of 2), so that a pointer's readout never passes for a point; the scale
// ("Scale 125 : 25"); then the equation and the gradient, each only while its window is shown
// and it was found from both points now on the plot: after Reset, or once a point has moved, a
// page does not give a result of other points.
std::vector<std::string> PlotCaption(const PlotState& state, const ScaleRatio& scale,
                                     const LineResults& results,
                                     const Wording& wording = EnglishWording());

}  // namespace tarvelo
