// The plot in words, for a screen reader: what lies on it, and what a command just changed.
#pragma once

#include <string>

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
