// The two coordinate systems of the plot and the scale ratio between them.
#pragma once

#include <string>

namespace tarvelo {

// ScaleUnits graph units to ScaleCm centimetres, both whole numbers of at least 1, kept as texts.
struct ScaleRatio {
  std::string ScaleUnits = "1";
  std::string ScaleCm = "1";
};

// The plotting area: 10 cm square, from the client area's top-left corner.
inline constexpr float kAreaSideCm = 10.0f;

// Area coordinates: centimetres from the client area's top-left corner, y downward.
// Graph coordinates: origin at area (5, 5), y upward. Each step is rounded before the next.
double AreaToGraphX(const ScaleRatio& scale, double areaX);
double AreaToGraphY(const ScaleRatio& scale, double areaY);
// A pointer position arrives in single precision and forms its difference from 5 in single
// precision, so it gives a different result from the same value converted as an area position.
double PointerToGraphX(const ScaleRatio& scale, float pointerX);
double PointerToGraphY(const ScaleRatio& scale, float pointerY);
double GraphToAreaX(const ScaleRatio& scale, double graphX);
double GraphToAreaY(const ScaleRatio& scale, double graphY);

// The spin rules: a scale text goes up by one, or down by one while it stays at least 1.
void IncrementScaleValue(std::string& scaleText);
void DecrementScaleValue(std::string& scaleText);

}  // namespace tarvelo
