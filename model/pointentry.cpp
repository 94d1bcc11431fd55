/*
 * Turns pointer positions, edited boxes and keyed-in texts into the two points' area positions and
 * graph texts. The point count decides which point a pointer move or press affects, and placing a
 * point advances it. Apart from key-in, failures pass to the caller, so the order of writes
 * decides what remains changed.
 */
#include "model/pointentry.h"

#include "model/accuracy.h"
#include "model/drawing.h"
#include "model/numbers.h"

namespace tarvelo {

namespace {

// The references alias the PlotState passed to FieldsOf, so writing a field changes the state
// directly and the state must outlive this.
struct PointFields {
  const char* placedCount;
  std::string& areaX;
  std::string& areaY;
  std::string& shownX;
  std::string& shownY;
};

PointFields FieldsOf(PlotState& state, int point) {
  if (point == 1) {
    return {"1", state.P1AreaX, state.P1AreaY, state.X1, state.Y1};
  }
  return {"2", state.P2AreaX, state.P2AreaY, state.X2, state.Y2};
}

// A product already scaled by the factor, taken to a whole number as RoundToAccuracy takes it
// (ties to even, within the 16-bit range), then brought back to the factor's unit.
double RoundedScaledProduct(double product, double factor) {
  // With factor 10, an area position of 3.14 arrives as 31.4, rounds to 31 and returns as 3.1.
  return CheckedQuotient(RoundToAccuracy(product, 1.0), factor);
}

void PlaceFromPointer(PlotState& state, const ScaleRatio& scale, PlotSurface& surface, int point,
                      double factor, float areaX, float areaY) {
  PointFields fields = FieldsOf(state, point);
  state.PointCount = fields.placedCount;
  // Both products exist before either is rounded.
  const double productX = CheckedProduct(static_cast<double>(areaX), factor);
  // An overflow here leaves both area texts untouched, though the count has already changed.
  const double productY = CheckedProduct(static_cast<double>(areaY), factor);
  fields.areaX = NumberText(RoundedScaledProduct(productX, factor));
  fields.areaY = NumberText(RoundedScaledProduct(productY, factor));
  DrawMarker(surface, state, point);
  // Derived from the rounded area text, not the raw pointer, so it can differ from the live
  // readout. At scale 2 : 1 and factor 10, pointer X 6.27 reads 2.5 while moving, but is placed at
  // 6.3 and shown as 2.6.
  fields.shownX = NumberText(AreaToGraphX(scale, ParseNumber(fields.areaX)));
  fields.shownY = NumberText(AreaToGraphY(scale, ParseNumber(fields.areaY)));
}

}  // namespace

void PointerMove(PlotState& state, const ScaleRatio& scale, const AccuracySetting& accuracy,
                 float areaX, float areaY) {
  const double factor = AccuracyFactorOf(accuracy);
  // Written as a negation so that a not-a-number X is turned away too.
  if (!(areaX < kAreaSideCm)) {
    return;
  }
  const double count = ParseNumber(state.PointCount);
  std::string* shownX = nullptr;
  std::string* shownY = nullptr;
  if (count == 0) {
    shownX = &state.X1;
    shownY = &state.Y1;
  } else if (count == 1) {
    shownX = &state.X2;
    shownY = &state.Y2;
  } else {
    // With both points placed, moving the pointer leaves their texts alone.
    return;
  }
  *shownX = NumberText(RoundToAccuracy(PointerToGraphX(scale, areaX), factor));
  *shownY = NumberText(RoundToAccuracy(PointerToGraphY(scale, areaY), factor));
}

void PointerPress(PlotState& state, const ScaleRatio& scale, const AccuracySetting& accuracy,
                  PlotSurface& surface, float areaX, float areaY) {
  const double factor = AccuracyFactorOf(accuracy);
  const double count = ParseNumber(state.PointCount);
  if (count == 0) {
    PlaceFromPointer(state, scale, surface, 1, factor, areaX, areaY);
  } else if (count == 1) {
    PlaceFromPointer(state, scale, surface, 2, factor, areaX, areaY);
  }
}

void CoordinateFieldLeft(PlotState& state, const ScaleRatio& scale, CoordinateBox box) {
  const bool firstPoint = box == CoordinateBox::X1 || box == CoordinateBox::Y1;
  const bool across = box == CoordinateBox::X1 || box == CoordinateBox::X2;
  // Leaving a box of point 1 sets the count to "1" even after two points were placed, so the next
  // press places point 2.
  PointFields fields = FieldsOf(state, firstPoint ? 1 : 2);
  // The count first: it stays even when the box's text does not convert.
  state.PointCount = fields.placedCount;
  if (across) {
    fields.areaX = NumberText(GraphToAreaX(scale, ParseNumber(fields.shownX)));
  } else {
    // Only the axis of the box just left is converted. At scale 1 : 1, Y 2 gives area 3, as area Y
    // runs downward.
    fields.areaY = NumberText(GraphToAreaY(scale, ParseNumber(fields.shownY)));
  }
}

void SetPointFromKeyIn(PlotState& state, const ScaleRatio& scale, PlotSurface& surface,
                       MessageSink& messages, int point, const std::string& xText,
                       const std::string& yText) {
  const int placed = point == 1 ? 1 : 2;
  PointFields fields = FieldsOf(state, placed);
  try {
    // Point 2 takes its count first, point 1 only once both positions have converted.
    if (placed == 2) {
      state.PointCount = fields.placedCount;
    }
    fields.areaX = NumberText(GraphToAreaX(scale, ParseNumber(xText)));
    // If Y fails to convert, the new area X stays while both shown texts keep their old values.
    fields.areaY = NumberText(GraphToAreaY(scale, ParseNumber(yText)));
    if (placed == 1) {
      state.PointCount = fields.placedCount;
    }
    // The texts are shown exactly as entered, without reformatting through NumberText.
    fields.shownX = xText;
    fields.shownY = yText;
    DrawMarker(surface, state, placed);
  } catch (const CalculationFailure&) {
    messages.ShowMessage(kKeyInFailureMessage);
  }
}

}  // namespace tarvelo
