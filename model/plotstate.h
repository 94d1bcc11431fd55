// The main window's record of the plot, all texts.
#pragma once

#include <string>

namespace tarvelo {

inline constexpr const char* kLineDrawn = "drawn";
inline constexpr const char* kLineNotDrawn = "Not drawn";

struct PlotState {
  std::string PointCount = "0";
  std::string P1AreaX = "0";
  std::string P1AreaY = "0";
  std::string P2AreaX = "0";
  std::string P2AreaY = "0";
  std::string LineStatus = kLineNotDrawn;
  // Not numbers until the first line is drawn; read only while LineStatus is "drawn".
  std::string LineLeftY = "Label15";
  std::string LineRightY = "Label16";
  // The coordinate boxes X1, Y1, X2, Y2 in graph units, as shown.
  std::string X1 = "0";
  std::string Y1 = "0";
  std::string X2 = "0";
  std::string Y2 = "0";

  bool operator==(const PlotState&) const = default;
};

// ResetPlotState, the state side of Reset, runs in two steps: the coordinate texts first, then,
// after the line and the markers have been erased, the line status and the count.
void ClearCoordinateTexts(PlotState& state);
void ClearLineAndCount(PlotState& state);

bool LineIsDrawn(const PlotState& state);

}  // namespace tarvelo
