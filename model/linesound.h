// The line as sound: a tone whose pitch follows Y and which moves from the left ear to the right
// as X grows, with a soft static while Y is below zero and a tick where the line crosses the Y
// axis; and the trace, which steps a point along the line a grid square at a time.
//
// Everything is worked out in area centimetres: the sound is of the plot as drawn, whatever the
// scale ratio.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/accuracy.h"
#include "model/plotstate.h"
#include "model/scale.h"
#include "model/wording.h"

namespace tarvelo {

inline constexpr int kSoundFramesPerSecond = 44100;
// The sweep over the plotting area, left edge to right edge (or bottom to top for a vertical line).
inline constexpr double kSweepSeconds = 3.0;
inline constexpr double kPointToneSeconds = 0.4;
inline constexpr double kStepToneSeconds = 0.15;
// Two octaves over the plotting area's height: the bottom edge, the middle, the top edge.
inline constexpr double kBottomHz = 220.0;
inline constexpr double kTopHz = 880.0;
inline constexpr double kTraceStepCm = 1.0;

// The user's texts of the sound and the trace, in one place, in their translation context.
inline constexpr const char* kLineSoundWords = "tarvelo::LineSound";
//: Said when Alt+H is pressed before two points are on the plot.
inline constexpr const char* kPlaceTwoPointsToHear =
    QT_TRANSLATE_NOOP("tarvelo::LineSound", "Place two points to hear a line");
//: Said when Alt+T is pressed before two points are on the plot.
inline constexpr const char* kPlaceTwoPointsToTrace =
    QT_TRANSLATE_NOOP("tarvelo::LineSound", "Place two points to trace a line");
//: Said when the line through the two points lies wholly above or below the plotting area.
inline constexpr const char* kLineOffThePlot =
    QT_TRANSLATE_NOOP("tarvelo::LineSound", "The line does not cross the plot");
//: Said when the trace along the line starts (Alt+T), before the first point's coordinates.
inline constexpr const char* kTraceOn = QT_TRANSLATE_NOOP("tarvelo::LineSound", "Trace on");
//: Said when the trace along the line ends.
inline constexpr const char* kTraceOff = QT_TRANSLATE_NOOP("tarvelo::LineSound", "Trace off");
//: Said when the line's sound could not be played: no sound server, or one that does not answer.
inline constexpr const char* kNoSoundOutput =
    QT_TRANSLATE_NOOP("tarvelo::LineSound", "No sound output");

// Interleaved stereo frames, left then right, each sample from -1 to 1.
struct StereoSound {
  std::vector<float> samples;

  std::size_t Frames() const { return samples.size() / 2; }
  double Seconds() const { return static_cast<double>(Frames()) / kSoundFramesPerSecond; }
};

// The pitch of a height on the plot: kBottomHz at the bottom edge (area y 10), kTopHz at the top
// (area y 0), evenly in octaves between; beyond the edges it goes on the same way.
double PitchAtAreaY(double areaY);

// The stereo position of a place across the plot: 0 full left at the left edge, 1 full right at
// the right edge, held at the edges beyond them.
double PanAtAreaX(double areaX);

// What Alt+H plays: the line Draw would draw through the two points, swept across the plotting
// area and silent where it lies beyond the area's top or bottom; a vertical line from the bottom
// edge to the top at its place; one point (or two in one place) as a short tone. Where nothing
// plays, or the whole line lies off the plot, `spoken` says so.
struct LineSound {
  StereoSound sound;
  const char* spoken = nullptr;
};
LineSound SoundOfLine(const PlotState& state, const ScaleRatio& scale,
                      const AccuracySetting& accuracy);

// A short tone at a place on the plot, with the static below the X axis.
StereoSound ToneAt(double areaX, double areaY, double seconds);

// One place of the trace: where it stands in area centimetres and what is said of it,
// "X 2, Y 1.5", rounded to the accuracy.
struct TracePoint {
  double areaX = 0;
  double areaY = 0;
  bool onPlot = true;
  std::string spoken;
};

// What is said as the trace starts: "Trace on. X 2, Y 1.5".
std::string TraceStarted(const TracePoint& point, const Wording& wording = EnglishWording());

// The trace along the line through the two points, at the grid's whole centimetres across the
// plotting area: in X for a line that has a gradient, in Y (bottom to top) for a vertical one.
class LineTrace {
 public:
  // Null where there is no line to trace: fewer than two points, both in one place, or a text
  // that is no number. It starts at the grid line nearest point 1.
  static std::optional<LineTrace> Start(const PlotState& state, const ScaleRatio& scale,
                                        const AccuracySetting& accuracy);

  // Each moves by one grid square, or to an edge of the plotting area, and stays at the edges.
  void StepForward();
  void StepBack();
  void ToStart();
  void ToEnd();
  // The grid line it stands at, 0 at the left edge (the bottom for a vertical line), and a move
  // to another, held within the plotting area.
  int Step() const { return step; }
  void GoTo(int gridStep);

  // May fail as a calculation failure, for a scale whose numbers overflow there.
  TracePoint Point(const Wording& wording = EnglishWording()) const;

 private:
  LineTrace() = default;

  int step = 0;
  bool vertical = false;
  double gradient = 0;
  double intercept = 0;
  double verticalX = 0;
  ScaleRatio scale;
  AccuracySetting accuracy;
};

}  // namespace tarvelo
