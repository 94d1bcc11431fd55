// The one place that converts twips, logical pixels and centimetres.
#pragma once

#include <QPointF>
#include <QRect>

namespace tarvelo::units {

// 96 logical dots per inch: 15 twips to a logical pixel; Qt's high-DPI scaling does the rest.
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kLogicalDotsPerInch = 96.0;
inline constexpr double kTwipsPerPixel = kTwipsPerInch / kLogicalDotsPerInch;
inline constexpr double kCmPerInch = 2.54;
inline constexpr double kTwipsPerCm = kTwipsPerInch / kCmPerInch;
inline constexpr double kPixelsPerCm = kTwipsPerCm / kTwipsPerPixel;

int TwipsToPixels(int twips);
QRect TwipsRect(int left, int top, int width, int height);
double CmToPixels(double cm);
QPointF CmToPixels(double x, double y);
double PixelsToCm(double pixels);
// A length, such as the plotting area's side, as whole pixels at a device pixel ratio (1 for
// logical pixels), rounded to the nearest: 10 cm are 378 logical pixels.
int WholePixels(double cm, double devicePixelRatio = 1.0);

// A drawing position in device pixels, unrounded.
QPointF CmToDevicePixels(double x, double y, double devicePixelRatio);
// A pen width in logical pixels as whole device pixels, at least one.
int DevicePenWidth(int logicalPixels, double devicePixelRatio);

}  // namespace tarvelo::units
