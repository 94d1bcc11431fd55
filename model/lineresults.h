// What the line commands found, as the gradient and equation windows show it: their texts, the
// parts the equation is built from, whether each window is shown, and the points each result was
// found from. Kept beside PlotState; a window's close box discards its record.
#pragma once

#include <optional>
#include <string>

#include "model/plotstate.h"
#include "model/wording.h"

namespace tarvelo {

// The translation context of the result texts.
inline constexpr const char* kLineResultWords = "tarvelo::LineResults";
//: The gradient window's one label (on two lines where it must), 12 points in a room of 153 px:
//: the gradient of the line through the two points, a number such as -327.68.
inline constexpr const char* kGradientPattern =
    QT_TRANSLATE_NOOP("tarvelo::LineResults", "The Gradient is %1");
// What the gradient window shows before its first result.
inline constexpr const char* kGradientStartNumber = "0.000";
inline constexpr const char* kGradientStartText = "The Gradient is 0.000";

// Where the points stood when a result was found: their count, their places on the plotting
// area and their coordinate texts.
struct PlotPoints {
  std::string PointCount;
  std::string P1AreaX;
  std::string P1AreaY;
  std::string P2AreaX;
  std::string P2AreaY;
  std::string X1;
  std::string Y1;
  std::string X2;
  std::string Y2;

  bool operator==(const PlotPoints&) const = default;
};

PlotPoints PointsOf(const PlotState& state);

struct GradientResult {
  // The text of the window's one label.
  std::string GradientText = kGradientStartText;
  bool WindowShown = false;
  // Set by each Find Gradient that succeeds.
  std::optional<PlotPoints> FoundFrom;
};

// The equation and its parts, each with the initial text of the label that shows it.
struct EquationResult {
  std::string SignText = "Label5";
  std::string GradientText = "Label2";
  std::string InterceptText = "Label4";
  std::string EquationText;
  bool WindowShown = false;
  // Set by each Find Equation that succeeds.
  std::optional<PlotPoints> FoundFrom;
};

struct LineResults {
  GradientResult Gradient;
  EquationResult Equation;
};

// Whether the result was found from the points as they stand now: none placed, moved or cleared
// since, and no coordinate text changed.
bool FoundFromPointsNow(const std::optional<PlotPoints>& foundFrom, const PlotState& state);

}  // namespace tarvelo
