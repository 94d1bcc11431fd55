// The three commands on the line through the two points: gradient, equation, draw.
#pragma once

#include "model/accuracy.h"
#include "model/lineresults.h"
#include "model/plotstate.h"
#include "model/ports.h"
#include "model/scale.h"
#include "model/wording.h"

namespace tarvelo {

//: The message of a failed Find Gradient, Find Equation or Draw.
inline constexpr const char* kLineFailureMessage = QT_TRANSLATE_NOOP(
    "tarvelo::Messages",
    "There has been an error, this could well be due to you entering a perfectly verticle or "
    "horizontal line, neither of which are supported by this programme at the moment");

// The line Draw draws: the gradient and intercept rounded to the accuracy, and its heights at the
// plotting area's edges in area centimetres. Each fails as Draw's steps do (a vertical line, one
// point, a text that is no number).
struct RoundedLine {
  double gradient = 0;
  double intercept = 0;
};
struct EdgeHeights {
  double leftAreaY = 0;
  double rightAreaY = 0;
};
RoundedLine DrawnLine(const PlotState& state, const AccuracySetting& accuracy);
EdgeHeights DrawnLineHeights(const PlotState& state, const ScaleRatio& scale,
                             const AccuracySetting& accuracy);

// Each traps: the first calculation failure stops it, what was done stays, the message is shown.
// The results go into their records, which the result windows show.
void FindGradient(const PlotState& state, const AccuracySetting& accuracy, GradientResult& gradient,
                  ResultWindows& windows, MessageSink& messages,
                  const Wording& wording = EnglishWording());
void FindEquation(const PlotState& state, const AccuracySetting& accuracy, EquationResult& equation,
                  ResultWindows& windows, MessageSink& messages);
void DrawLine(PlotState& state, const ScaleRatio& scale, const AccuracySetting& accuracy,
              PlotSurface& surface, MessageSink& messages);

}  // namespace tarvelo
