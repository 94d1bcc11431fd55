// The plot in words, for a screen reader: what lies on it, and what a command just changed.
#pragma once

#include <string>
#include <string_view>

#include "model/lineresults.h"
#include "model/plotstate.h"
#include "model/scale.h"
#include "model/wording.h"

namespace tarvelo {

// The translation context of the texts below: what a screen reader hears of the plot.
inline constexpr const char* kPlotDescriptionWords = "tarvelo::PlotDescription";
inline constexpr const char* kNoPoints = QT_TRANSLATE_NOOP("tarvelo::PlotDescription", "No points");
inline constexpr const char* kLineIsDrawn =
    QT_TRANSLATE_NOOP("tarvelo::PlotDescription", "A line is drawn");
inline constexpr const char* kGridIsShown =
    QT_TRANSLATE_NOOP("tarvelo::PlotDescription", "The grid is shown");
inline constexpr const char* kGridIsHidden =
    QT_TRANSLATE_NOOP("tarvelo::PlotDescription", "The grid is hidden");
inline constexpr const char* kPlotCleared =
    QT_TRANSLATE_NOOP("tarvelo::PlotDescription", "Plot cleared");

// Sentences said one after another, as the description writes them in the user's language: each
// ended as a sentence ends ("Trace on."), and a last phrase after them as it stands ("Trace on.
// X 2, Y 1.5").
class Sentences {
 public:
  explicit Sentences(const Wording& wording);

  void Add(std::string_view sentence);
  void AddUnended(std::string_view phrase);
  const std::string& Text() const { return text; }

 private:
  std::string ended;
  std::string joined;
  std::string text;
};

// "Point 1 at X 1, Y 2": the point by its coordinate boxes' texts, an empty box said as "empty".
std::string DescribePoint(const PlotState& state, int point,
                          const Wording& wording = EnglishWording());

// The points the count holds, the line when it is drawn, the grid when it is shown:
// "Point 1 at X 1, Y 2. Point 2 at X 3, Y 4. A line is drawn. The grid is shown."; "No points"
// when the count is 0 and nothing else lies on the plot.
std::string DescribePlot(const PlotState& state, bool gridShown,
                         const Wording& wording = EnglishWording());

// The description, then the scale and the results while their windows show them and they were
// found from the points now on the plot: "... The grid is shown. Scale 1 : 1. The equation is
// Y = 1 X + 0.08. The Gradient is 1."
std::string DescribeWholePlot(const PlotState& state, const ScaleRatio& scale,
                              const LineResults& results, bool gridShown,
                              const Wording& wording = EnglishWording());

}  // namespace tarvelo
