#include "model/plotdescription.h"

#include <vector>

namespace tarvelo {

namespace {

std::string Spoken(const std::string& text) {
  return text.empty() ? std::string("empty") : text;
}

}  // namespace

std::string DescribePoint(const PlotState& state, int point) {
  const std::string& x = point == 1 ? state.X1 : state.X2;
  const std::string& y = point == 1 ? state.Y1 : state.Y2;
  return "Point " + std::to_string(point) + " at X " + Spoken(x) + ", Y " + Spoken(y);
}

std::string DescribePlot(const PlotState& state, bool gridShown) {
  // The count is only ever written as "0", "1" or "2".
  std::vector<std::string> sentences;
  if (state.PointCount == "1" || state.PointCount == "2")
    sentences.push_back(DescribePoint(state, 1));
  if (state.PointCount == "2") sentences.push_back(DescribePoint(state, 2));
  if (sentences.empty()) sentences.emplace_back(kNoPoints);
  if (LineIsDrawn(state)) sentences.emplace_back(kLineIsDrawn);
  if (gridShown) sentences.emplace_back(kGridIsShown);
  if (sentences.size() == 1 && sentences.front() == kNoPoints) return kNoPoints;
  std::string description;
  for (const std::string& sentence : sentences) {
    if (!description.empty()) description += ' ';
    description += sentence + '.';
  }
  return description;
}

std::string DescribeWholePlot(const PlotState& state, const ScaleRatio& scale,
                              const LineResults& results, bool gridShown) {
  std::string description = DescribePlot(state, gridShown);
  if (description.back() != '.') description += '.';
  description += " Scale " + scale.ScaleUnits + " : " + scale.ScaleCm + '.';
  const EquationResult& equation = results.Equation;
  if (equation.WindowShown && FoundFromPointsNow(equation.FoundFrom, state)) {
    description += " The equation is " + equation.EquationText + '.';
  }
  const GradientResult& gradient = results.Gradient;
  if (gradient.WindowShown && FoundFromPointsNow(gradient.FoundFrom, state)) {
    description += ' ' + gradient.GradientText + '.';
  }
  return description;
}

}  // namespace tarvelo
