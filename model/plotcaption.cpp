#include "model/plotcaption.h"

#include <array>
#include <utility>

namespace tarvelo {

std::string PlotCaption(const PlotState& state, const ScaleRatio& scale, const LineResults& results,
                        const Wording& wording) {
  constexpr const char* kGap = "    ";
  const std::array<std::pair<const char*, const std::string*>, 4> coordinates{
      {{"X1", &state.X1}, {"Y1", &state.Y1}, {"X2", &state.X2}, {"Y2", &state.Y2}}};
  std::string caption;
  for (const auto& [name, text] : coordinates) {
    caption += name;
    caption += " = ";
    caption += *text;
    caption += kGap;
  }
  //: The scale ratio in the caption under a printed or saved plot: graph units to centimetres.
  const char* scalePattern = QT_TRANSLATE_NOOP("tarvelo::PlotCaption", "Scale %1 : %2");
  caption += Filled(wording.Translated("tarvelo::PlotCaption", scalePattern),
                    {scale.ScaleUnits, scale.ScaleCm});
  const EquationResult& equation = results.Equation;
  if (equation.WindowShown && FoundFromPointsNow(equation.FoundFrom, state)) {
    caption += kGap + equation.EquationText;
  }
  const GradientResult& gradient = results.Gradient;
  if (gradient.WindowShown && FoundFromPointsNow(gradient.FoundFrom, state)) {
    caption += kGap + gradient.GradientText;
  }
  return caption;
}

}  // namespace tarvelo
