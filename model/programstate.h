// Everything the program knows between two events: the plot, the scale ratio, the accuracy and
// the line commands' results. Nothing of it is kept between runs. The program owns it; the
// windows show it and pass the user's acts on to the operations that change it.
#pragma once

#include "model/accuracy.h"
#include "model/lineresults.h"
#include "model/plotstate.h"
#include "model/scale.h"

namespace tarvelo {

struct ProgramState {
  PlotState Plot;
  ScaleRatio Scale;
  AccuracySetting Accuracy;
  LineResults Results;
};

}  // namespace tarvelo
