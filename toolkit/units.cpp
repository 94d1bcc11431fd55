/*
 * Converts lengths by the header's constant ratios, rounding to the nearest whole number, halves
 * away from zero, only where the result is whole pixels.
 */
#include "toolkit/units.h"

#include <algorithm>
#include <cmath>

namespace tarvelo::units {

int TwipsToPixels(int twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect TwipsRect(int left, int top, int width, int height) {
  // Each measure is rounded by itself: left 8 and width 8 twips give 1 + 1, though 16 twips give
  // 1.
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

double CmToPixels(double cm) {
  return cm * kPixelsPerCm;
}

QPointF CmToPixels(double x, double y) {
  return {CmToPixels(x), CmToPixels(y)};
}

double PixelsToCm(double pixels) {
  return pixels / kPixelsPerCm;
}

int WholePixels(double cm, double devicePixelRatio) {
  // Scaled before rounding: 3 cm at ratio 2 are 227, not twice 113.
  return static_cast<int>(std::lround(CmToPixels(cm) * devicePixelRatio));
}

QPointF CmToDevicePixels(double x, double y, double devicePixelRatio) {
  return CmToPixels(x, y) * devicePixelRatio;
}

int DevicePenWidth(int logicalPixels, double devicePixelRatio) {
  return std::max(1, static_cast<int>(std::lround(logicalPixels * devicePixelRatio)));
}

}  // namespace tarvelo::units
