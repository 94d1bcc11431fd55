// The keys that let a user hear the plot, from any control of the main window: Alt+H plays the
// line as sound, Alt+T traces it a grid square at a time with the arrows, Home and End, each step
// a tone and its coordinates spoken, and Alt+D speaks the plot's description. None moves the
// focus or changes the plot; the trace's marker is painted over the picture, not into it.
#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "model/linesound.h"
#include "model/programstate.h"

class QPainter;
class QWidget;

namespace tarvelo {

class Announcer;
class SoundOutput;

class ListeningCommands : public QObject {
  Q_OBJECT

 public:
  // gridShown tells whether "Show Grid" is ticked, plotLeft where the plotting area's left edge
  // stands in the window (at the right in a right-to-left language); wording gives the model's
  // texts in the user's language.
  ListeningCommands(QWidget& window, const ProgramState& program, std::function<bool()> gridShown,
                    std::function<double()> plotLeft, Announcer& announcer, const Wording& wording);
  ~ListeningCommands() override;

  void HearLine();
  void ToggleTrace();
  void DescribePlotAloud();

  bool Tracing() const { return trace.has_value(); }
  // The trace point's marker, over the picture the window shows.
  void PaintMarker(QPainter& painter) const;

 signals:
  // A text for the note beside the plot, which a screen reader hears as it shows.
  void Note(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Play(StereoSound sound);
  void StopSound();
  void EndTrace();
  void StepTrace(void (LineTrace::*step)());
  void MoveMarker(std::optional<QPointF> to);
  // Keys are watched only while a sound plays or the trace is on.
  void WatchKeys();
  SoundOutput& Sound();

  QWidget& window;
  const ProgramState& program;
  std::function<bool()> gridShown;
  std::function<double()> plotLeft;
  Announcer& announcer;
  const Wording& wording;
  // Made at the first sound, so that nothing connects before.
  std::unique_ptr<SoundOutput> sound;
  // Set when no sound came out, until the next Alt+H or Alt+T: the trace's steps stay quiet
  // rather than say so at each step.
  bool soundFailed = false;
  bool watchingKeys = false;
  std::optional<LineTrace> trace;
  // What the trace was made from: a step after a change (Set, Reset, a spin, the accuracy) follows
  // the line on the plot now.
  ProgramState tracedFrom;
  // Where the marker stands, in the window's pixels; none while the point is off the plot.
  std::optional<QPointF> marker;
};

}  // namespace tarvelo
