#include "model/linesound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "model/linecommands.h"
#include "model/numbers.h"
#include "model/plotdescription.h"

namespace tarvelo {

namespace {

constexpr double kCentreCm = 5.0;
constexpr double kToneLevel = 0.3;
constexpr double kStaticLevel = 0.06;
constexpr double kTickLevel = 0.5;
constexpr double kTickHz = 3000.0;
constexpr double kTickSeconds = 0.008;
// Every start and end of a tone is faded over this time, so that none clicks.
constexpr double kFadeSeconds = 0.01;
constexpr int kGridSteps = static_cast<int>(kAreaSideCm / kTraceStepCm);

// Where the sound stands at one moment, and whether it is on the plot there.
struct SoundPlace {
  double areaX = 0;
  double areaY = 0;
  bool audible = true;
};

bool OnPlot(double areaY) {
  return areaY >= 0.0 && areaY <= static_cast<double>(kAreaSideCm);
}

// Plays a path over the plot: place(f) gives where the sound stands at the fraction f of its
// length, 0 to 1. A tick marks each crossing of the Y axis when `ticks` is set.
StereoSound Render(std::size_t frames, const std::function<SoundPlace(double)>& place, bool ticks) {
  StereoSound sound;
  sound.samples.assign(frames * 2, 0.0f);
  const double fadeStep = 1.0 / (kFadeSeconds * kSoundFramesPerSecond);
  const auto tickFrames = static_cast<std::size_t>(kTickSeconds * kSoundFramesPerSecond);
  double phase = 0;
  double gain = 0;
  std::uint32_t noise = 0x2545F491u;
  std::size_t tickAt = frames;
  double lastX = std::nan("");
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const double fraction = frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0.0;
    const SoundPlace at = place(fraction);
    // Fades out over the last frames of the sound, and in and out wherever it leaves the plot.
    const bool closing = frames - frame <= static_cast<std::size_t>(1.0 / fadeStep);
    const double target = at.audible && !closing ? 1.0 : 0.0;
    gain = target > gain ? std::min(target, gain + fadeStep) : std::max(target, gain - fadeStep);
    // The sweep runs left to right: the first frame at or past the axis ticks.
    if (ticks && !std::isnan(lastX) && lastX < kCentreCm && at.areaX >= kCentreCm &&
        OnPlot(at.areaY)) {
      tickAt = frame;
    }
    lastX = at.areaX;
    phase += 2.0 * std::numbers::pi * PitchAtAreaY(at.areaY) / kSoundFramesPerSecond;
    phase = std::fmod(phase, 2.0 * std::numbers::pi);
    double mono = kToneLevel * std::sin(phase);
    if (at.areaY > kCentreCm) {
      noise = noise * 1664525u + 1013904223u;
      mono += kStaticLevel * (static_cast<double>(noise >> 8) / (1u << 23) - 1.0);
    }
    mono *= gain;
    if (frame >= tickAt && frame - tickAt < tickFrames) {
      const double since = static_cast<double>(frame - tickAt) / kSoundFramesPerSecond;
      mono += kTickLevel * std::sin(2.0 * std::numbers::pi * kTickHz * since) *
              std::exp(-since / (kTickSeconds / 4));
    }
    // Equal power: as loud in the middle as at either side.
    const double pan = PanAtAreaX(at.areaX) * std::numbers::pi / 2;
    sound.samples[2 * frame] = static_cast<float>(mono * std::cos(pan));
    sound.samples[2 * frame + 1] = static_cast<float>(mono * std::sin(pan));
  }
  return sound;
}

std::size_t FramesOf(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSoundFramesPerSecond));
}

struct GraphPoint {
  double x = 0;
  double y = 0;
};

GraphPoint PointOf(const PlotState& state, int point) {
  return point == 1 ? GraphPoint{ParseNumber(state.X1), ParseNumber(state.Y1)}
                    : GraphPoint{ParseNumber(state.X2), ParseNumber(state.Y2)};
}

std::string Rounded(double value, const AccuracySetting& accuracy) {
  return NumberText(RoundToAccuracy(value, AccuracyFactorOf(accuracy)));
}

}  // namespace

double PitchAtAreaY(double areaY) {
  const double octaves = std::log2(kTopHz / kBottomHz);
  return kBottomHz * std::exp2(octaves * (kAreaSideCm - areaY) / kAreaSideCm);
}

double PanAtAreaX(double areaX) {
  return std::clamp(areaX / kAreaSideCm, 0.0, 1.0);
}

StereoSound ToneAt(double areaX, double areaY, double seconds) {
  // A place beyond the top or bottom edge sounds at that edge's pitch.
  areaY = std::clamp(areaY, 0.0, static_cast<double>(kAreaSideCm));
  return Render(
      FramesOf(seconds),
      [=](double) {
        return SoundPlace{areaX, areaY, true};
      },
      false);
}

LineSound SoundOfLine(const PlotState& state, const ScaleRatio& scale,
                      const AccuracySetting& accuracy) {
  LineSound line;
  try {
    const double count = ParseNumber(state.PointCount);
    if (count != 1 && count != 2) {
      line.spoken = kPlaceTwoPointsToHear;
      return line;
    }
    const GraphPoint first = PointOf(state, 1);
    const double firstX = GraphToAreaX(scale, first.x);
    const double firstY = GraphToAreaY(scale, first.y);
    const GraphPoint second = count == 2 ? PointOf(state, 2) : first;
    if (second.x == first.x && second.y == first.y) {
      line.sound = ToneAt(firstX, firstY, kPointToneSeconds);
      return line;
    }
    if (second.x == first.x) {
      line.sound = Render(
          FramesOf(kSweepSeconds),
          [=](double f) {
            return SoundPlace{firstX, kAreaSideCm * (1.0 - f), true};
          },
          false);
      return line;
    }
    const EdgeHeights heights = DrawnLineHeights(state, scale, accuracy);
    const double left = heights.leftAreaY;
    const double rise = heights.rightAreaY - heights.leftAreaY;
    bool anyOnPlot = false;
    line.sound = Render(
        FramesOf(kSweepSeconds),
        [&](double f) {
          const double y = left + rise * f;
          anyOnPlot = anyOnPlot || OnPlot(y);
          return SoundPlace{kAreaSideCm * f, y, OnPlot(y)};
        },
        true);
    if (!anyOnPlot) line.spoken = kLineOffThePlot;
  } catch (const CalculationFailure&) {
    line.sound = {};
    line.spoken = kPlaceTwoPointsToHear;
  }
  return line;
}

std::optional<LineTrace> LineTrace::Start(const PlotState& state, const ScaleRatio& scale,
                                          const AccuracySetting& accuracy) {
  try {
    if (ParseNumber(state.PointCount) != 2) return std::nullopt;
    const GraphPoint first = PointOf(state, 1);
    const GraphPoint second = PointOf(state, 2);
    if (first.x == second.x && first.y == second.y) return std::nullopt;
    LineTrace trace;
    trace.scale = scale;
    trace.accuracy = accuracy;
    double nearest = 0;
    if (first.x == second.x) {
      trace.vertical = true;
      trace.verticalX = first.x;
      nearest = kAreaSideCm - GraphToAreaY(scale, first.y);
    } else {
      const RoundedLine line = DrawnLine(state, accuracy);
      trace.gradient = line.gradient;
      trace.intercept = line.intercept;
      nearest = GraphToAreaX(scale, first.x);
    }
    trace.step = static_cast<int>(
        std::clamp(std::round(nearest / kTraceStepCm), 0.0, static_cast<double>(kGridSteps)));
    // Fails here rather than at a later step.
    static_cast<void>(trace.Point());
    return trace;
  } catch (const CalculationFailure&) {
    return std::nullopt;
  }
}

void LineTrace::StepForward() {
  step = std::min(step + 1, kGridSteps);
}
void LineTrace::StepBack() {
  step = std::max(step - 1, 0);
}
void LineTrace::ToStart() {
  step = 0;
}
void LineTrace::ToEnd() {
  step = kGridSteps;
}
void LineTrace::GoTo(int gridStep) {
  step = std::clamp(gridStep, 0, kGridSteps);
}

TracePoint LineTrace::Point(const Wording& wording) const {
  const double along = step * kTraceStepCm;
  TracePoint point;
  double graphX = 0;
  double graphY = 0;
  if (vertical) {
    graphX = verticalX;
    point.areaX = GraphToAreaX(scale, graphX);
    point.areaY = kAreaSideCm - along;
    graphY = AreaToGraphY(scale, point.areaY);
  } else {
    point.areaX = along;
    graphX = AreaToGraphX(scale, point.areaX);
    graphY = CheckedSum(CheckedProduct(gradient, graphX), intercept);
    point.areaY = GraphToAreaY(scale, graphY);
  }
  point.onPlot = OnPlot(point.areaY) && point.areaX >= 0.0 && point.areaX <= kAreaSideCm;
  //: A point of the trace along the line: its X and Y rounded to the accuracy. X and Y stay as
  //: they are.
  const char* onPlot = QT_TRANSLATE_NOOP("tarvelo::LineSound", "X %1, Y %2");
  //: A point of the trace that lies beyond the plotting area's top or bottom edge.
  const char* offPlot = QT_TRANSLATE_NOOP("tarvelo::LineSound", "X %1, Y %2, off the plot");
  point.spoken = Filled(wording.Translated(kLineSoundWords, point.onPlot ? onPlot : offPlot),
                        {Rounded(graphX, accuracy), Rounded(graphY, accuracy)});
  return point;
}

std::string TraceStarted(const TracePoint& point, const Wording& wording) {
  Sentences said(wording);
  said.Add(wording.Translated(kLineSoundWords, kTraceOn));
  said.AddUnended(point.spoken);
  return said.Text();
}

}  // namespace tarvelo
