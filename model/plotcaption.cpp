/*
 * Builds the caption as a list of texts, copying the stored coordinates, ratio and results as they
 * stand without converting them to numbers.
 */
#include "model/plotcaption.h"

namespace tarvelo {

std::vector<std::string> PlotCaption(const PlotState& state, const ScaleRatio& scale,
                                     const LineResults& results, const Wording& wording) {
  // The count is compared as text: "1" gives two coordinate parts, "2" gives four, and "0" none,
  // so the scale then comes first.
  const bool firstShown = state.PointCount == "1" || state.PointCount == "2";
  const bool bothShown = state.PointCount == "2";
  std::vector<std::string> parts;
  if (firstShown) {
    parts.push_back("X1 = " + state.X1);
    parts.push_back("Y1 = " + state.Y1);
  }
  if (bothShown) {
    parts.push_back("X2 = " + state.X2);
    parts.push_back("Y2 = " + state.Y2);
  }
  //: The scale ratio in the caption under a printed or saved plot: graph units to centimetres.
  const char* scalePattern = QT_TRANSLATE_NOOP("tarvelo::PlotCaption", "Scale %1 : %2");
  // DescribeWholePlot looks up this same pattern in this same context, so change both together.
  parts.push_back(Filled(wording.Translated("tarvelo::PlotCaption", scalePattern),
                         {scale.ScaleUnits, scale.ScaleCm}));
  const EquationResult& equation = results.Equation;
  // At a count below two, a window still open adds nothing.
  if (bothShown && equation.WindowShown && FoundFromPointsNow(equation.FoundFrom, state)) {
    parts.push_back(equation.EquationText);
  }
  const GradientResult& gradient = results.Gradient;
  if (bothShown && gradient.WindowShown && FoundFromPointsNow(gradient.FoundFrom, state)) {
    parts.push_back(gradient.GradientText);
  }
  return parts;
}

}  // namespace tarvelo
