#include "model/scale.h"

#include <cmath>

#include "model/numbers.h"

namespace tarvelo {

namespace {

constexpr double kCentre = 5.0;

// A pointer position keeps single precision up to its difference from the centre. The named
// float stops any widening: the difference is rounded to single before it takes part in more.
float SingleDifference(float a, float b) {
  const float difference = a - b;
  if (!std::isfinite(difference)) {
    throw CalculationFailure(std::isnan(difference) ? FailureKind::NotANumber
                                                    : FailureKind::Overflow);
  }
  return difference;
}

// Divides before it multiplies; the order shows in the last digit of some texts.
double ScaleToGraph(const ScaleRatio& scale, double difference) {
  const double quotient = CheckedQuotient(difference, ParseNumber(scale.ScaleCm));
  return CheckedProduct(quotient, ParseNumber(scale.ScaleUnits));
}

// Multiplies before it divides.
double ScaleToArea(const ScaleRatio& scale, double graph) {
  const double product = CheckedProduct(graph, ParseNumber(scale.ScaleCm));
  return CheckedQuotient(product, ParseNumber(scale.ScaleUnits));
}

}  // namespace

double PointerToGraphX(const ScaleRatio& scale, float pointerX) {
  return ScaleToGraph(scale, SingleDifference(pointerX, static_cast<float>(kCentre)));
}

double AreaToGraphX(const ScaleRatio& scale, double areaX) {
  return ScaleToGraph(scale, CheckedDifference(areaX, kCentre));
}

double PointerToGraphY(const ScaleRatio& scale, float pointerY) {
  return ScaleToGraph(scale, SingleDifference(static_cast<float>(kCentre), pointerY));
}

double AreaToGraphY(const ScaleRatio& scale, double areaY) {
  return ScaleToGraph(scale, CheckedDifference(kCentre, areaY));
}

double GraphToAreaX(const ScaleRatio& scale, double graphX) {
  return CheckedSum(ScaleToArea(scale, graphX), kCentre);
}

double GraphToAreaY(const ScaleRatio& scale, double graphY) {
  return CheckedDifference(kCentre, ScaleToArea(scale, graphY));
}

void IncrementScaleValue(std::string& scaleText) {
  scaleText = NumberText(CheckedSum(ParseNumber(scaleText), 1));
}

void DecrementScaleValue(std::string& scaleText) {
  if (ParseNumber(scaleText) > 1) {
    scaleText = NumberText(CheckedDifference(ParseNumber(scaleText), 1));
  }
}

}  // namespace tarvelo
