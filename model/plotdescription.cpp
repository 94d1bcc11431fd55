#include "model/plotdescription.h"

#include <vector>

namespace tarvelo {

namespace {

std::string Spoken(const std::string& text, const Wording& wording) {
  return text.empty() ? wording.Translated(kPlotDescriptionWords,
                                           //: Said of a coordinate box with no text in it.
                                           QT_TRANSLATE_NOOP("tarvelo::PlotDescription", "empty"))
                      : text;
}

}  // namespace

std::string DescribePoint(const PlotState& state, int point, const Wording& wording) {
  const std::string& x = point == 1 ? state.X1 : state.X2;
  const std::string& y = point == 1 ? state.Y1 : state.Y2;
  //: A point the user placed: its number (1 or 2), then its X and Y as the coordinate boxes
  //: show them. X and Y stay as they are.
  const char* pattern = QT_TRANSLATE_NOOP("tarvelo::PlotDescription", "Point %1 at X %2, Y %3");
  return Filled(wording.Translated(kPlotDescriptionWords, pattern),
                {std::to_string(point), Spoken(x, wording), Spoken(y, wording)});
}

std::string DescribePlot(const PlotState& state, bool gridShown, const Wording& wording) {
  // The count is only ever written as "0", "1" or "2".
  std::vector<std::string> sentences;
  if (state.PointCount == "1" || state.PointCount == "2")
    sentences.push_back(DescribePoint(state, 1, wording));
  if (state.PointCount == "2") sentences.push_back(DescribePoint(state, 2, wording));
  const bool noPoints = sentences.empty();
  if (noPoints) sentences.push_back(wording.Translated(kPlotDescriptionWords, kNoPoints));
  if (LineIsDrawn(state))
    sentences.push_back(wording.Translated(kPlotDescriptionWords, kLineIsDrawn));
  if (gridShown) sentences.push_back(wording.Translated(kPlotDescriptionWords, kGridIsShown));
  if (noPoints && sentences.size() == 1) return sentences.front();
  //: One sentence of the plot's description, ended as a sentence ends.
  const std::string ended = wording.Translated(
      kPlotDescriptionWords, QT_TRANSLATE_NOOP("tarvelo::PlotDescription", "%1."));
  //: Two sentences of the plot's description, one after the other.
  const std::string joined = wording.Translated(
      kPlotDescriptionWords, QT_TRANSLATE_NOOP("tarvelo::PlotDescription", "%1 %2"));
  std::string description;
  for (const std::string& sentence : sentences) {
    const std::string whole = Filled(ended, {sentence});
    description = description.empty() ? whole : Filled(joined, {description, whole});
  }
  return description;
}

std::string DescribeWholePlot(const PlotState& state, const ScaleRatio& scale,
                              const LineResults& results, bool gridShown, const Wording& wording) {
  const std::string ended = wording.Translated(kPlotDescriptionWords, "%1.");
  const std::string joined = wording.Translated(kPlotDescriptionWords, "%1 %2");
  std::string description = DescribePlot(state, gridShown, wording);
  // "No points" alone comes without its full stop.
  if (state.PointCount != "1" && state.PointCount != "2" && !LineIsDrawn(state) && !gridShown) {
    description = Filled(ended, {description});
  }
  const auto add = [&](const std::string& sentence) {
    description = Filled(joined, {description, Filled(ended, {sentence})});
  };
  add(Filled(wording.Translated("tarvelo::PlotCaption", "Scale %1 : %2"),
             {scale.ScaleUnits, scale.ScaleCm}));
  const EquationResult& equation = results.Equation;
  if (equation.WindowShown && FoundFromPointsNow(equation.FoundFrom, state)) {
    //: In the plot's description read aloud: the equation found, as its window shows it.
    const char* pattern = QT_TRANSLATE_NOOP("tarvelo::PlotDescription", "The equation is %1");
    add(Filled(wording.Translated(kPlotDescriptionWords, pattern), {equation.EquationText}));
  }
  const GradientResult& gradient = results.Gradient;
  if (gradient.WindowShown && FoundFromPointsNow(gradient.FoundFrom, state)) {
    add(gradient.GradientText);
  }
  return description;
}

}  // namespace tarvelo
