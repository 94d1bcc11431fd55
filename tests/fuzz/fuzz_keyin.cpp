// SetPointFromKeyIn on two arbitrary texts at any scale, then the pointer readout and a press at
// any accuracy. Each run is compared field by field with what the order of the steps allows.
//
// Input: 3 bytes ScaleUnits, 3 bytes ScaleCm, 1 byte of choices, 8 bytes pointer position, then
// the X text and the Y text, split at the first zero byte.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/numbers.h"
#include "model/plotstate.h"
#include "model/pointentry.h"
#include "model/ports.h"
#include "model/scale.h"
#include "tests/fuzz/fuzzcheck.h"
#include "tests/fuzz/numbergrammar.h"
#include "tests/model/fakeports.h"

namespace tarvelo::fuzzing {

namespace {

// Turns one byte string into a scale, a plot state, two texts and a pointer position, then drives
// the key-in, pointer move and pointer press on that one state. Before a call, the check copies
// the state, applies to the copy the writes that the step order permits up to the first failing
// step, and works out whether the call should fail. Afterwards it compares state, outcome and,
// where a surface is passed, the drawing, and reports a mismatch through Broken. The state is
// carried from one check to the next, so their order decides which point a later call works on.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : bytes(data), length(size) {}
  // Past the end this yields 0, so an input of any length, even an empty one, still gives a full
  // set of values.
  std::uint8_t Byte() { return at < length ? bytes[at++] : 0; }
  // Takes whatever is left and uses it up, so it must be read last. The view points into the
  // caller's bytes and owns nothing.
  std::string_view Rest() {
    const std::size_t start = at < length ? at : length;
    at = length;
    return {reinterpret_cast<const char*>(bytes) + start, length - start};
  }

 private:
  const std::uint8_t* bytes;
  std::size_t length;
  std::size_t at = 0;
};

// A whole number of at least 1: 1 to 65536, times a power of ten up to 10^255.
std::string ScaleText(Input& input) {
  const unsigned low = input.Byte();
  const unsigned high = input.Byte();
  const unsigned power = input.Byte();
  double value = 1.0 + static_cast<double>(low | (high << 8));
  // Most runs stay at ordinary ratios; a few go to ratios far beyond any spin.
  if (power >= 0xf0) {
    // 0xf0 gives 10^0 and 0xff gives 10^(15*17) = 10^255. Even 65536 times that stays within a
    // double, yet later products with it can overflow, which exercises the failing steps.
    value *= std::pow(10.0, static_cast<double>((power - 0xf0) * 17));
  } else if (power >= 0x80) {
    // The high byte is dropped here, leaving whole numbers from 1 to 16.
    value = 1.0 + static_cast<double>(low % 16);
  }
  return NumberText(value);
}

// Reads four bytes, highest first, as the bit pattern of a float. Finite patterns pass unchanged,
// including negative and huge ones.
float PointerCoordinate(Input& input) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) {
    bits = (bits << 8) | input.Byte();
  }
  float value;
  std::memcpy(&value, &bits, sizeof value);
  // Window systems deliver finite positions; keep the plausible ones most of the time.
  if (!std::isfinite(value)) {
    // Maps infinities and NaN to -15.00 to 24.99, on both sides of the plot's range: 0x7f800000
    // leaves 3040 after the modulo and becomes 15.4.
    value = static_cast<float>(bits % 4000) / 100.0f - 15.0f;
  }
  return value;
}

std::string Describe(const PlotState& s) {
  return "PointCount=" + Quoted(s.PointCount) + " P1=(" + Quoted(s.P1AreaX) + "," +
         Quoted(s.P1AreaY) + ") P2=(" + Quoted(s.P2AreaX) + "," + Quoted(s.P2AreaY) +
         ") LineStatus=" + Quoted(s.LineStatus) + " Line=(" + Quoted(s.LineLeftY) + "," +
         Quoted(s.LineRightY) + ") X1=" + Quoted(s.X1) + " Y1=" + Quoted(s.Y1) +
         " X2=" + Quoted(s.X2) + " Y2=" + Quoted(s.Y2);
}

void RequireState(const PlotState& actual, const PlotState& expected, const std::string& run) {
  if (actual != expected) {
    Broken(run + "\n  expected " + Describe(expected) + "\n  actual   " + Describe(actual));
  }
}

// Our own arithmetic of the conversions, one rounded step at a time; nothing when a step leaves
// the double range.
std::optional<double> Finite(double value) {
  return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

struct Ratio {
  double units;
  double cm;
};

std::optional<double> GraphToArea(const Ratio& ratio, double graph, bool yAxis) {
  const auto product = Finite(graph * ratio.cm);
  if (!product) {
    return std::nullopt;
  }
  const auto quotient = Finite(*product / ratio.units);
  if (!quotient) {
    return std::nullopt;
  }
  return Finite(yAxis ? 5.0 - *quotient : *quotient + 5.0);
}

// The way back, dividing first. The caller passes the distance from the centre with its sign
// already set for the axis: 1.5 at units 2 and cm 1 gives 3.
std::optional<double> AreaToGraph(const Ratio& ratio, double difference) {
  const auto quotient = Finite(difference / ratio.cm);
  return quotient ? Finite(*quotient * ratio.units) : std::nullopt;
}

// Rounds to the decimals that factor stands for; in the default rounding mode ties go to the even
// neighbour, so 2.5 at factor 1 becomes 2. An empty value stays empty.
std::optional<double> Rounded(std::optional<double> value, double factor) {
  if (!value) {
    return std::nullopt;
  }
  const double product = *value * factor;
  const double whole = std::nearbyint(product);
  // The 16-bit range applies to the scaled whole number, so more digits leave less room: at factor
  // 100, 400 becomes 40000 and fails, while 1.234 becomes 123 and returns 1.23.
  if (!std::isfinite(product) || whole < -32768 || whole > 32767) {
    return std::nullopt;
  }
  return whole / factor;
}

// An area text as the key-in writes it, or nothing when the step fails.
std::optional<std::string> KeyedArea(const Ratio& ratio, const std::string& text, bool yAxis) {
  if (!MatchesNumberGrammar(text)) {
    return std::nullopt;
  }
  const std::optional<double> graph = OracleDouble(text);
  if (!graph) {
    return std::nullopt;
  }
  const std::optional<double> area = GraphToArea(ratio, *graph, yAxis);
  if (!area) {
    return std::nullopt;
  }
  return NumberText(*area);
}

void CheckKeyIn(const ScaleRatio& scale, const Ratio& ratio, PlotState& state, int point,
                const std::string& xText, const std::string& yText) {
  const std::string run = "SetPointFromKeyIn(" + std::to_string(point) + ", " + Quoted(xText) +
                          ", " + Quoted(yText) + ") at " + scale.ScaleUnits + " : " +
                          scale.ScaleCm + " from " + Describe(state);
  // Copied before the call, because SetPointFromKeyIn changes state in place.
  PlotState expected = state;
  std::optional<std::pair<float, float>> marker;
  bool fails = true;
  // References into expected, so the assignments below write the fields of the chosen point.
  std::string& areaX = point == 1 ? expected.P1AreaX : expected.P2AreaX;
  std::string& areaY = point == 1 ? expected.P1AreaY : expected.P2AreaY;
  // The steps in their order; the first failing one ends the run.
  [&] {
    // Point 2 sets the count before any text is read, so a bad X text still leaves "2". Point 1
    // sets it only after both areas are written, so the same bad text changes nothing.
    if (point == 2) {
      expected.PointCount = "2";
    }
    const auto x = KeyedArea(ratio, xText, false);
    if (!x) {
      return;
    }
    // Written before the Y text is looked at: a bad Y leaves the new X area beside the old Y area.
    areaX = *x;
    const auto y = KeyedArea(ratio, yText, true);
    if (!y) {
      return;
    }
    areaY = *y;
    if (point == 1) {
      expected.PointCount = "1";
    }
    (point == 1 ? expected.X1 : expected.X2) = xText;
    (point == 1 ? expected.Y1 : expected.Y2) = yText;
    // The marker is read back from the area texts as single precision. If that fails, the areas,
    // count and graph texts stay written, but there is a message and no marker.
    const auto markerX = OracleSingle(areaX);
    const auto markerY = OracleSingle(areaY);
    if (!markerX || !markerY) {
      return;
    }
    marker = std::make_pair(*markerX, *markerY);
    fails = false;
  }();

  testing::FakeSurface surface;
  testing::FakeMessages messages;
  PlotState stateWhileShown;
  // Takes a snapshot while the message is open, to be compared with the final expectation below.
  messages.whileOpen = [&] { stateWhileShown = state; };
  try {
    SetPointFromKeyIn(state, scale, surface, messages, point, xText, yText);
  } catch (...) {
    Broken("a failure left the trapping " + run);
  }
  RequireState(state, expected, run);
  // A failing run needs exactly one message and a successful run none. The second test catches
  // several messages on success, which the first lets through; front() is reached only when a
  // message exists.
  if (fails != (messages.shown.size() == 1) || messages.shown.size() > 1 ||
      (fails && messages.shown.front() != kKeyInFailureMessage)) {
    Broken("wrong message from " + run);
  }
  if (fails && stateWhileShown != expected) {
    Broken("a step ran after the message of " + run);
  }
  const bool drewMarker =
      marker && surface.circles.size() == 1 && surface.circles[0].x == marker->first &&
      surface.circles[0].y == marker->second && surface.circles[0].radius == 0.0625f &&
      surface.circles[0].colour == PenColour::Fore;
  // Nothing but the marker: no segment and no change of the pen.
  if ((marker ? !drewMarker : !surface.circles.empty()) ||
      surface.calls.size() != surface.circles.size()) {
    Broken("wrong drawing from " + run);
  }
}

void CheckPointerMove(const ScaleRatio& scale, const Ratio& ratio, PlotState& state,
                      const std::string& digits, float x, float y) {
  const std::string run = "PointerMove(" + Exact(x) + ", " + Exact(y) + ") at " + digits +
                          " digits, " + scale.ScaleUnits + " : " + scale.ScaleCm + " from " +
                          Describe(state);
  // Relies on digits being one character from '0' to '3', giving factors 1 to 1000.
  const double factor = std::pow(10.0, digits[0] - '0');
  PlotState expected = state;
  bool fails = false;
  // Only the right edge limits the readout; negative x and any y pass. With two points set,
  // nothing may change.
  if (x < 10.0f && state.PointCount != "2") {
    std::string& shownX = state.PointCount == "0" ? expected.X1 : expected.X2;
    std::string& shownY = state.PointCount == "0" ? expected.Y1 : expected.Y2;
    // The subtraction is done in single precision and widened afterwards. For x = 6.5, units 2, cm
    // 1 and one digit, the readout is 3.
    const auto graphX = Rounded(AreaToGraph(ratio, static_cast<double>(x - 5.0f)), factor);
    const auto graphY = Rounded(AreaToGraph(ratio, static_cast<double>(5.0f - y)), factor);
    fails = !graphX || !graphY;
    // X is kept when Y fails, but Y is not written when X fails.
    if (graphX) {
      shownX = NumberText(*graphX);
      if (graphY) {
        shownY = NumberText(*graphY);
      }
    }
  }
  const AccuracySetting accuracy{digits};
  bool failed = false;
  try {
    PointerMove(state, scale, accuracy, x, y);
  } catch (const CalculationFailure&) {
    failed = true;
  } catch (...) {
    Broken("not a CalculationFailure from " + run);
  }
  RequireState(state, expected, run);
  if (failed != fails) {
    Broken("wrong outcome of " + run);
  }
}

void CheckPointerPress(const ScaleRatio& scale, const Ratio& ratio, PlotState& state,
                       const std::string& digits, float x, float y) {
  const std::string run = "PointerPress(" + Exact(x) + ", " + Exact(y) + ") at " + digits +
                          " digits, " + scale.ScaleUnits + " : " + scale.ScaleCm + " from " +
                          Describe(state);
  const double factor = std::pow(10.0, digits[0] - '0');
  PlotState expected = state;
  bool fails = false;
  std::optional<std::pair<float, float>> marker;
  if (state.PointCount != "2") {
    const int point = state.PointCount == "0" ? 1 : 2;
    // The count moves on before anything can fail, so a press outside the rounding range still
    // uses up the point.
    expected.PointCount = point == 1 ? "1" : "2";
    const auto areaX = Rounded(static_cast<double>(x), factor);
    const auto areaY = Rounded(static_cast<double>(y), factor);
    // Presumed failed until the last graph field is written.
    fails = true;
    // Both products are formed first, but each area field is written as soon as it is rounded.
    if (areaX) {
      (point == 1 ? expected.P1AreaX : expected.P2AreaX) = NumberText(*areaX);
    }
    if (areaX && areaY) {
      const std::string areaXText = NumberText(*areaX);
      const std::string areaYText = NumberText(*areaY);
      (point == 1 ? expected.P1AreaY : expected.P2AreaY) = areaYText;
      // Rounded has bounded both areas, so their texts read back as numbers. The marker is
      // expected even if a graph conversion fails afterwards.
      marker = std::make_pair(*OracleSingle(areaXText), *OracleSingle(areaYText));
      // Graph values come from the rounded area text, not the raw position, and are not rounded
      // again: x = 6.54 at one digit becomes 6.5, which at units 2 and cm 1 gives 3.
      const auto graphX = AreaToGraph(ratio, *OracleDouble(areaXText) - 5.0);
      const auto graphY = AreaToGraph(ratio, 5.0 - *OracleDouble(areaYText));
      if (graphX) {
        (point == 1 ? expected.X1 : expected.X2) = NumberText(*graphX);
        if (graphY) {
          (point == 1 ? expected.Y1 : expected.Y2) = NumberText(*graphY);
          fails = false;
        }
      }
    }
  }
  const AccuracySetting accuracy{digits};
  testing::FakeSurface surface;
  bool failed = false;
  try {
    PointerPress(state, scale, accuracy, surface, x, y);
  } catch (const CalculationFailure&) {
    failed = true;
  } catch (...) {
    Broken("not a CalculationFailure from " + run);
  }
  RequireState(state, expected, run);
  if (failed != fails) {
    Broken("wrong outcome of " + run);
  }
  const bool drewMarker = marker && surface.circles.size() == 1 &&
                          surface.circles[0].x == marker->first &&
                          surface.circles[0].y == marker->second;
  if (marker ? !drewMarker : !surface.circles.empty()) {
    Broken("wrong marker from " + run);
  }
}

}  // namespace

}  // namespace tarvelo::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvelo;
  using namespace tarvelo::fuzzing;
  Input input(data, size);
  ScaleRatio scale;
  scale.ScaleUnits = ScaleText(input);
  scale.ScaleCm = ScaleText(input);
  // ScaleText yields at least 1, so neither divisor is zero.
  const Ratio ratio{*OracleDouble(scale.ScaleUnits), *OracleDouble(scale.ScaleCm)};
  const unsigned choices = input.Byte();
  const float pointerX = PointerCoordinate(input);
  const float pointerY = PointerCoordinate(input);
  const std::string_view texts = input.Rest();
  const std::size_t split = texts.find('\0');
  // Without a zero byte, X takes the whole rest and Y is empty. Further zero bytes stay inside Y.
  const std::string xText(texts.substr(0, split));
  const std::string yText(split == std::string_view::npos ? std::string_view{}
                                                          : texts.substr(split + 1));

  // A state with every field distinct, so that a stray write shows.
  PlotState state;
  // The remainder uses the whole byte, so it overlaps the flag bits below: 0x1D gives count "2", a
  // drawn line, point 2 and one digit.
  state.PointCount = std::to_string(choices % 3);
  state.P1AreaX = "1.25";
  state.P1AreaY = "2.5";
  state.P2AreaX = "7.75";
  state.P2AreaY = "8.5";
  state.LineStatus = (choices & 0x04) != 0 ? kLineDrawn : kLineNotDrawn;
  state.LineLeftY = (choices & 0x04) != 0 ? "3.5" : "Label15";
  state.LineRightY = (choices & 0x04) != 0 ? "6.5" : "Label16";
  state.X1 = "-3.75";
  state.Y1 = "2.5";
  state.X2 = "";
  state.Y2 = "4.125";
  const int point = (choices & 0x08) != 0 ? 2 : 1;
  const std::string digits = std::to_string((choices >> 4) & 3);

  CheckKeyIn(scale, ratio, state, point, xText, yText);
  CheckPointerMove(scale, ratio, state, digits, pointerX, pointerY);
  CheckPointerPress(scale, ratio, state, digits, pointerX, pointerY);
  // Swapped coordinates give a second position without more input. If the press set the second
  // point, this move must leave the state alone.
  CheckPointerMove(scale, ratio, state, digits, pointerY, pointerX);
  return 0;
}
