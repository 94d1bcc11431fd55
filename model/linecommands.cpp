#include "model/linecommands.h"

#include "model/accuracy.h"
#include "model/drawing.h"
#include "model/numbers.h"

namespace tarvelo {

namespace {

// m = (Y2 - Y1) / (X2 - X1), each text read in that order; fails for a vertical line or one point.
double GradientOf(const PlotState& state) {
  const double x1 = ParseNumber(state.X1);
  const double x2 = ParseNumber(state.X2);
  const double dx = CheckedDifference(x2, x1);
  const double y1 = ParseNumber(state.Y1);
  const double y2 = ParseNumber(state.Y2);
  const double dy = CheckedDifference(y2, y1);
  return CheckedQuotient(dy, dx);
}

// c = Y1 - X1 * m, from the unreduced gradient and the texts read afresh.
double InterceptOf(const PlotState& state, double gradient) {
  const double y1 = ParseNumber(state.Y1);
  const double x1 = ParseNumber(state.X1);
  return CheckedDifference(y1, CheckedProduct(x1, gradient));
}

struct Line {
  double gradient = 0;
  double intercept = 0;
};

Line LineThroughPoints(const PlotState& state) {
  Line line;
  line.gradient = GradientOf(state);
  line.intercept = InterceptOf(state, line.gradient);
  return line;
}

}  // namespace

RoundedLine DrawnLine(const PlotState& state, const AccuracySetting& accuracy) {
  const double factor = AccuracyFactorOf(accuracy);
  const Line line = LineThroughPoints(state);
  return {RoundToAccuracy(line.gradient, factor), RoundToAccuracy(line.intercept, factor)};
}

EdgeHeights DrawnLineHeights(const PlotState& state, const ScaleRatio& scale,
                             const AccuracySetting& accuracy) {
  const RoundedLine line = DrawnLine(state, accuracy);
  const double leftX = AreaToGraphX(scale, 0.0);
  const double rightX = AreaToGraphX(scale, kAreaSideCm);
  const double rightY = CheckedSum(CheckedProduct(line.gradient, rightX), line.intercept);
  const double leftY = CheckedSum(CheckedProduct(line.gradient, leftX), line.intercept);
  return {GraphToAreaY(scale, leftY), GraphToAreaY(scale, rightY)};
}

void FindGradient(const PlotState& state, const AccuracySetting& accuracy, GradientResult& gradient,
                  ResultWindows& windows, MessageSink& messages, const Wording& wording) {
  try {
    const double factor = AccuracyFactorOf(accuracy);
    // The window comes up before the points are read.
    gradient.WindowShown = true;
    windows.ShowGradientWindow(gradient);
    const double reduced = RoundToAccuracy(GradientOf(state), factor);
    gradient.GradientText =
        Filled(wording.Translated(kLineResultWords, kGradientPattern), {NumberText(reduced)});
    gradient.FoundFrom = PointsOf(state);
    windows.ShowGradientText(gradient);
  } catch (const CalculationFailure&) {
    gradient.WindowShown = false;
    windows.HideGradientWindow();
    messages.ShowMessage(kLineFailureMessage);
  }
}

void FindEquation(const PlotState& state, const AccuracySetting& accuracy, EquationResult& equation,
                  ResultWindows& windows, MessageSink& messages) {
  try {
    const double factor = AccuracyFactorOf(accuracy);
    Line line = LineThroughPoints(state);
    // The sign goes on the unreduced intercept, which is then shown without its own sign.
    if (line.intercept < 0) {
      equation.SignText = "- ";
      line.intercept = -line.intercept;
    } else if (line.intercept > 0) {
      equation.SignText = "+ ";
    } else {
      equation.SignText = "";
    }
    equation.GradientText = NumberText(RoundToAccuracy(line.gradient, factor));
    equation.InterceptText = NumberText(RoundToAccuracy(line.intercept, factor));
    equation.WindowShown = true;
    windows.ShowEquationWindow(equation);
    // Built from the parts, in the order they appear.
    std::string text = "Y = " + equation.GradientText + " X " + equation.SignText;
    if (line.intercept != 0) {
      text += equation.InterceptText;
    }
    equation.EquationText = text;
    equation.FoundFrom = PointsOf(state);
    windows.ShowEquationTexts(equation);
  } catch (const CalculationFailure&) {
    // The parts written before the failure keep their new texts; the equation shown stays.
    windows.ShowEquationTexts(equation);
    messages.ShowMessage(kLineFailureMessage);
  }
}

void DrawLine(PlotState& state, const ScaleRatio& scale, const AccuracySetting& accuracy,
              PlotSurface& surface, MessageSink& messages) {
  try {
    if (ParseNumber(state.PointCount) != 2) {
      return;
    }
  } catch (const CalculationFailure&) {
    return;
  }
  state.LineStatus = kLineDrawn;
  try {
    const EdgeHeights heights = DrawnLineHeights(state, scale, accuracy);
    state.LineLeftY = NumberText(heights.leftAreaY);
    state.LineRightY = NumberText(heights.rightAreaY);
    DrawStoredLine(surface, state);
  } catch (const CalculationFailure&) {
    messages.ShowMessage(kLineFailureMessage);
    // Only once the message is gone: a repaint while it is open still sees "drawn".
    state.LineStatus = kLineNotDrawn;
  }
}

}  // namespace tarvelo
