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

bool HasPoints(const PlotState& state) {
  // The count is only ever written as "0", "1" or "2".
  return state.PointCount == "1" || state.PointCount == "2";
}

// What lies on the plot, a sentence each, not yet ended: the points the count holds or "No
// points", the line when it is drawn, the grid when it is shown.
std::vector<std::string> PlotSentences(const PlotState& state, bool gridShown,
                                       const Wording& wording) {
  std::vector<std::string> sentences;
  if (HasPoints(state)) sentences.push_back(DescribePoint(state, 1, wording));
  if (state.PointCount == "2") sentences.push_back(DescribePoint(state, 2, wording));
  if (!HasPoints(state)) sentences.push_back(wording.Translated(kPlotDescriptionWords, kNoPoints));
  if (LineIsDrawn(state))
    sentences.push_back(wording.Translated(kPlotDescriptionWords, kLineIsDrawn));
  if (gridShown) sentences.push_back(wording.Translated(kPlotDescriptionWords, kGridIsShown));
  return sentences;
}

// The sentences, each ended, one after another.
Sentences EachEnded(const std::vector<std::string>& sentences, const Wording& wording) {
  Sentences said(wording);
  for (const std::string& sentence : sentences) said.Add(sentence);
  return said;
}

}  // namespace

Sentences::Sentences(const Wording& wording)
    //: One sentence of the plot's description, ended as a sentence ends.
    : ended(wording.Translated(kPlotDescriptionWords,
                               QT_TRANSLATE_NOOP("tarvelo::PlotDescription", "%1."))),
      //: Two sentences of the plot's description, one after the other.
      joined(wording.Translated(kPlotDescriptionWords,
                                QT_TRANSLATE_NOOP("tarvelo::PlotDescription", "%1 %2"))) {}

void Sentences::Add(std::string_view sentence) {
  AddUnended(Filled(ended, {sentence}));
}

void Sentences::AddUnended(std::string_view phrase) {
  text = text.empty() ? std::string(phrase) : Filled(joined, {text, phrase});
}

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
  const std::vector<std::string> onThePlot = PlotSentences(state, gridShown, wording);
  // "No points" on a plot with nothing else on it is said alone, without a full stop.
  if (onThePlot.size() == 1 && !HasPoints(state)) return onThePlot.front();
  return EachEnded(onThePlot, wording).Text();
}

std::string DescribeWholePlot(const PlotState& state, const ScaleRatio& scale,
                              const LineResults& results, bool gridShown, const Wording& wording) {
  // The plot's own sentences, "No points" too, for the scale always follows them.
  Sentences description = EachEnded(PlotSentences(state, gridShown, wording), wording);
  description.Add(Filled(wording.Translated("tarvelo::PlotCaption", "Scale %1 : %2"),
                         {scale.ScaleUnits, scale.ScaleCm}));
  const EquationResult& equation = results.Equation;
  if (equation.WindowShown && FoundFromPointsNow(equation.FoundFrom, state)) {
    //: In the plot's description read aloud: the equation found, as its window shows it.
    const char* pattern = QT_TRANSLATE_NOOP("tarvelo::PlotDescription", "The equation is %1");
    description.Add(
        Filled(wording.Translated(kPlotDescriptionWords, pattern), {equation.EquationText}));
  }
  const GradientResult& gradient = results.Gradient;
  if (gradient.WindowShown && FoundFromPointsNow(gradient.FoundFrom, state)) {
    description.Add(gradient.GradientText);
  }
  return description.Text();
}

}  // namespace tarvelo
