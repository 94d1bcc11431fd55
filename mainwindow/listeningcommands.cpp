/*
 * Turns three window shortcuts into sound, speech and a moving marker, all read from the program's
 * live state. A trace step moves the trace point, then takes its coordinates once to feed the
 * announcer, the marker and a tone. What is playing and whether a trace is on together decide if
 * an application-wide key filter is installed. Code that changes either must therefore end in
 * WatchKeys, or Escape and the arrows stay captured, or go unheard, at the wrong time.
 */
#include "mainwindow/listeningcommands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include "mainwindow/picturekeys.h"
#include "model/plotdescription.h"
#include "toolkit/announcer.h"
#include "toolkit/handlerguard.h"
#include "toolkit/soundoutput.h"
#include "toolkit/units.h"
#include "windows/translatedwording.h"

namespace tarvelo {

namespace {

// The marker's ring, in centimetres: wider than a point's marker, so the two are told apart.
constexpr double kMarkerRadiusCm = 0.2;
constexpr double kMarkerPenPixels = 2;

// One of the sound's marked texts (model/linesound.h), in the user's language.
QString Text(const char* text) {
  return WholeTranslatedText(kLineSoundWords, text);
}

// The window owns the action, while the connection belongs to owner, so a key pressed after owner
// has gone runs nothing.
void AddKey(QWidget& window, QObject& owner, const ListeningKey& key, std::function<void()> run) {
  auto* action = new QAction(&window);
  action->setObjectName(QString::fromLatin1(key.name));
  action->setShortcut(QKeySequence(key.keys));
  // Whichever of the main window's controls has the focus.
  action->setShortcutContext(Qt::WindowShortcut);
  window.addAction(action);
  QObject::connect(action, &QAction::triggered, &owner, [run = std::move(run)] { Guarded(run); });
}

}  // namespace

ListeningCommands::ListeningCommands(QWidget& target, const ProgramState& state,
                                     std::function<bool()> grid, std::function<double()> left,
                                     Announcer& speaker, const Wording& words)
    : QObject(&target),
      window(target),
      program(state),
      gridShown(std::move(grid)),
      plotLeft(std::move(left)),
      announcer(speaker),
      wording(words) {
  // Keys are bound by position: reordering kListeningKeys without these lines would swap the
  // commands.
  AddKey(window, *this, kListeningKeys[0], [this] { HearLine(); });
  AddKey(window, *this, kListeningKeys[1], [this] { ToggleTrace(); });
  AddKey(window, *this, kListeningKeys[2], [this] { DescribePlotAloud(); });
}

ListeningCommands::~ListeningCommands() {
  if (watchingKeys) QCoreApplication::instance()->removeEventFilter(this);
}

SoundOutput& ListeningCommands::Sound() {
  if (!sound) {
    sound = std::make_unique<SoundOutput>();
    // A sound that ends by itself calls nothing else here, so this is where the filter comes off
    // when no trace is on.
    connect(sound.get(), &SoundOutput::Finished, this, [this] { WatchKeys(); });
    connect(sound.get(), &SoundOutput::Failed, this, [this] {
      soundFailed = true;
      emit Note(Text(kNoSoundOutput));
      WatchKeys();
    });
  }
  return *sound;
}

// After a failure this stays silent until HearLine or ToggleTrace clears soundFailed, so a trace
// goes on with speech and marker alone.
void ListeningCommands::Play(StereoSound made) {
  if (made.samples.empty() || soundFailed) return;
  Sound().Play(std::move(made.samples), kSoundFramesPerSecond);
  WatchKeys();
}

void ListeningCommands::StopSound() {
  if (sound) sound->Stop();
  WatchKeys();
}

void ListeningCommands::HearLine() {
  // While tracing, what is playing may be just a step's tone, so the command then starts the line
  // instead of stopping the sound.
  if (sound && sound->Playing() && !Tracing()) {
    StopSound();
    return;
  }
  soundFailed = false;
  LineSound line = SoundOfLine(program.Plot, program.Scale, program.Accuracy);
  if (line.spoken != nullptr) emit Note(Text(line.spoken));
  Play(std::move(line.sound));
}

void ListeningCommands::ToggleTrace() {
  if (Tracing()) {
    EndTrace();
    return;
  }
  trace = LineTrace::Start(program.Plot, program.Scale, program.Accuracy);
  if (!trace) {
    emit Note(Text(kPlaceTwoPointsToTrace));
    return;
  }
  tracedFrom = program;
  soundFailed = false;
  StepTrace(nullptr);
}

void ListeningCommands::EndTrace() {
  // The trace must be gone before StopSound, whose WatchKeys would otherwise find it still on and
  // keep the filter installed.
  trace.reset();
  MoveMarker(std::nullopt);
  StopSound();
  announcer.Announce(Text(kTraceOff));
}

// A null step announces the start of a trace that ToggleTrace has just made; otherwise step is the
// LineTrace move to apply first. Needs a trace to be on.
void ListeningCommands::StepTrace(void (LineTrace::*step)()) {
  const auto changed = [&] {
    return program.Plot != tracedFrom.Plot ||
           program.Scale.ScaleUnits != tracedFrom.Scale.ScaleUnits ||
           program.Scale.ScaleCm != tracedFrom.Scale.ScaleCm ||
           program.Accuracy.AccuracyDigits != tracedFrom.Accuracy.AccuracyDigits;
  };
  if (step != nullptr && changed()) {
    std::optional<LineTrace> now = LineTrace::Start(program.Plot, program.Scale, program.Accuracy);
    if (!now) {
      // The line has gone (Reset, a point taken back): so has the trace.
      EndTrace();
      return;
    }
    // The new trace takes over the old step number, so a change of scale or accuracy does not send
    // the user back to the start.
    now->GoTo(trace->Step());
    trace = now;
    tracedFrom = program;
  }
  if (step != nullptr) (*trace.*step)();
  TracePoint point;
  try {
    // Read before anything is announced, moved or played, so a failure leaves speech, marker and
    // sound untouched.
    point = trace->Point(wording);
  } catch (const CalculationFailure&) {
    // A scale that overflows at this place: the trace stays where it was, unheard.
    return;
  }
  announcer.Announce(
      QString::fromStdString(step == nullptr ? TraceStarted(point, wording) : point.spoken));
  // The point is measured from the plotting area's corner, the marker from the window's, hence the
  // shift by plotLeft.
  MoveMarker(point.onPlot ? std::optional(units::CmToPixels(point.areaX, point.areaY) +
                                          QPointF(plotLeft(), 0))
                          : std::nullopt);
  Play(ToneAt(point.areaX, point.areaY, kStepToneSeconds));
}

void ListeningCommands::DescribePlotAloud() {
  announcer.Announce(QString::fromStdString(
      DescribeWholePlot(program.Plot, program.Scale, program.Results, gridShown(), wording)));
}

void ListeningCommands::MoveMarker(std::optional<QPointF> to) {
  // Half the side of the square to repaint: radius, pen and a spare margin for smoothed edges and
  // rounding. At 96 pixels to the inch, 0.2 cm is about 7.56, so reach is 11 and the square 23
  // pixels wide.
  const int reach = static_cast<int>(units::CmToPixels(kMarkerRadiusCm) + kMarkerPenPixels + 2);
  const auto area = [&](QPointF at) {
    return QRect(at.toPoint() - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
  };
  // Both the old and the new place are repainted; without the first, the old ring would stay on
  // the window.
  if (marker) window.update(area(*marker));
  marker = to;
  if (marker) window.update(area(*marker));
}

void ListeningCommands::PaintMarker(QPainter& painter) const {
  if (!marker) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double radius = units::CmToPixels(kMarkerRadiusCm);
  const QColor ink = window.palette().color(QPalette::Highlight);
  painter.setPen(QPen(ink, kMarkerPenPixels));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(*marker, radius, radius);
  painter.drawLine(*marker - QPointF(radius / 2, 0), *marker + QPointF(radius / 2, 0));
  painter.drawLine(*marker - QPointF(0, radius / 2), *marker + QPointF(0, radius / 2));
  painter.restore();
}

// Safe to repeat: it acts only when the answer differs from watchingKeys, so the filter is
// installed and removed in pairs.
void ListeningCommands::WatchKeys() {
  const bool wanted = Tracing() || (sound && sound->Playing());
  if (wanted == watchingKeys) return;
  watchingKeys = wanted;
  if (wanted) {
    QCoreApplication::instance()->installEventFilter(this);
  } else {
    QCoreApplication::instance()->removeEventFilter(this);
  }
}

// Returning true keeps the key from the focused control. With a sound playing but no trace, Escape
// is taken and the arrows, Home and End pass through.
bool ListeningCommands::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // The filter sees events for the whole application, so keys for other windows and for objects
  // that are not widgets pass on.
  if (widget == nullptr || widget->window() != &window) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Shift+Right, say, still reaches a coordinate box to select text; the keypad's own arrows count
  // as plain ones.
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  bool handled = true;
  Guarded([&] {
    switch (key->key()) {
      case Qt::Key_Escape:
        if (Tracing()) {
          EndTrace();
        } else {
          StopSound();
        }
        break;
      // While the trace is on, the arrows move only the trace point.
      case Qt::Key_Right:
      case Qt::Key_Up:
        if (Tracing()) StepTrace(&LineTrace::StepForward);
        handled = Tracing();
        break;
      case Qt::Key_Left:
      case Qt::Key_Down:
        if (Tracing()) StepTrace(&LineTrace::StepBack);
        handled = Tracing();
        break;
      case Qt::Key_Home:
        if (Tracing()) StepTrace(&LineTrace::ToStart);
        handled = Tracing();
        break;
      case Qt::Key_End:
        if (Tracing()) StepTrace(&LineTrace::ToEnd);
        handled = Tracing();
        break;
      default:
        handled = false;
        break;
    }
  });
  return handled;
}

}  // namespace tarvelo
