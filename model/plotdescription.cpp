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

}  // namespace tarvelo
