// The random-event soak: the whole program in this process, on the offscreen platform, driven by
// a seeded random sequence of pointer, keyboard and window events as a window system delivers
// them. After every event the invariants of the plot state and the windows are checked; on a
// broken one the seed, the event's index, the last events and the state are printed, exit 1.
//
// Usage: tarvelo_soak [seed] [events]      (defaults: 1 and 50000)
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "mainwindow/mainwindow.h"
#include "model/linecommands.h"
#include "model/numbers.h"
#include "model/pointentry.h"
#include "startup/program.h"
#include "startup/startupwindow.h"
#include "tests/ui/windowtesting.h"
#include "toolkit/messagebox.h"
#include "toolkit/textbox.h"
#include "toolkit/units.h"
#include "windows/accuracywindow.h"
#include "windows/equationwindow.h"
#include "windows/gradientwindow.h"
#include "windows/keyinwindow.h"
#include "windows/secondarywindows.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// X and Y alternate, point 1 before point 2. KeyIn relies on this order in both lists: row * 2 +
// column finds the same coordinate in either window.
constexpr const char* kMainBoxes[] = {form1::kX1, form1::kY1, form1::kX2, form1::kY2};
constexpr const char* kKeyInBoxes[] = {form5::kX1, form5::kY1, form5::kX2, form5::kY2};

constexpr std::size_t kRecentEvents = 12;
// Seconds without a new event index after which the watchdog ends the process.
constexpr int kHangSeconds = 120;
constexpr qsizetype kMegabyte = qsizetype{1} << 20;
// How often the soak reports its progress, widget count and memory.
constexpr long kProgressEvery = 100000;

// The texts that may appear in a message box, and nothing else.
const char* const kKnownMessages[] = {kKeyInFailureMessage, kAccuracyFailureMessage,
                                      kLineFailureMessage, kTextTooLongMessage};

// What the main window shows: the four coordinate boxes, the scale ratio and the plotting area.
struct Snapshot {
  std::array<std::string, 4> boxes;
  std::string scaleUnits;
  std::string scaleCm;
  // QImage compares pixels, so two separate grabs of an unchanged picture are equal.
  QImage plot;

  bool operator==(const Snapshot& other) const = default;
};

// Keeps reports readable when a box holds a very long pasted text: it prints the first 60
// characters and the full length.
std::string Shown(const std::string& text) {
  constexpr std::size_t kShown = 60;
  if (text.size() <= kShown) return '"' + text + '"';
  return '"' + text.substr(0, kShown) + "...\" (" + std::to_string(text.size()) + " chars)";
}

// The plot is printed as its cache key, which identifies the image object and not its pixels. Two
// equal grabs print different keys, so the report alone does not tell whether the picture changed.
std::string Describe(const Snapshot& s) {
  return "X1=" + Shown(s.boxes[0]) + " Y1=" + Shown(s.boxes[1]) + " X2=" + Shown(s.boxes[2]) +
         " Y2=" + Shown(s.boxes[3]) + " Scale=" + Shown(s.scaleUnits) + ":" + Shown(s.scaleCm) +
         " plot " + std::to_string(s.plot.cacheKey());
}

// The second number in statm is the resident size in pages, hence the factor of the page size in
// kB. The result is 0 if the file cannot be opened or read.
long ResidentKilobytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, the unit ResidentKilobytes returns as well.
  return usage.ru_maxrss;
}

// Drives the program from within its own event loop. Run repeats a cycle: take a snapshot, send
// one random event, let its consequences play out, check. An event method may narrow expect to say
// what it is allowed to change; Check compares the windows with the snapshot accordingly. A broken
// invariant ends the process at once through Fail.
class Soak {
 public:
  Soak(unsigned long long seedValue, long eventCount)
      : seed(seedValue), events(eventCount), random(seedValue) {}

  // Runs inside the event loop; ends the program as it ends itself.
  void Run();

 private:
  // Events, each as a window system would deliver it.
  void NextEvent();
  void MovePointer();
  void PressPointer();
  void DragPointer();
  void TabKey();
  void OtherKey();
  void ClickSomeButton();
  void SpinArrows();
  void ChooseAccuracy();
  void KeyIn();
  void CloseSomeWindow();
  void ActivateSomeWindow();
  void ExposeMainWindow();

  void StartUp();
  void Mouse(QWidget& window, QPointF local, Qt::MouseButtons state, Qt::MouseButton button,
             QEvent::Type type);
  void ClickAt(QWidget& control, QPointF at, Qt::MouseButton button = Qt::LeftButton);
  void Click(QWidget& control) { ClickAt(control, QRectF(control.rect()).center()); }
  void Key(int key, Qt::KeyboardModifiers modifiers, const QString& text = QString());
  void Activate(QWidget& window);
  QPointF RandomPointOnMainWindow();
  std::string RandomKeyInText();
  std::vector<QWidget*> VisibleWindows();

  // Between events: message boxes, deferred deletes, the checks.
  void ArmDismiss();
  void DismissMessageBox();
  void Settle();
  void Check();
  void Require(bool holds, const std::string& what);
  [[noreturn]] void Fail(const std::string& what);
  void Note(std::string event);
  Snapshot Take() const;

  // The engine yields the same numbers for a seed everywhere, but the standard leaves the
  // distributions' algorithms to the library, so a seed replays a run with the same library.
  // Adding, removing or reordering a draw changes what follows for an existing seed.
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  double Real(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random); }

  const unsigned long long seed;
  const long events;
  std::mt19937_64 random;
  MainWindow* form1 = nullptr;
  // Number of the current event. SpinArrows advances it as well, so that the presses of a long run
  // count as events of their own.
  long index = 0;
  // Atomic because the watchdog thread reads it. It holds the event index during the run and -1
  // once the run is over.
  std::atomic<long> progress{0};
  // A made-up clock for mouse events, so the time between them does not depend on how fast the
  // soak runs.
  ulong timestamp = 0;
  std::deque<std::string> recent;
  // Focus changes since the current event began; cleared before the next one.
  std::vector<std::string> focusTrace;
  std::map<std::string, long> kinds;
  std::map<std::string, long> messages;
  QTimer dismissPoll;
  // Set by events whose effect on what the main window shows is known: nothing, only the
  // readout texts, or only the picture.
  // A rebuild of the picture (an expose) may change its pixels, never the texts.
  enum class Expect { Anything, NoChange, ReadoutOnly, TextsOnly } expect = Expect::Anything;
  // What the main window showed just before the current event, the reference for expect.
  Snapshot before;
};

void Soak::Run() {
  QElapsedTimer clock;
  clock.start();
  // Started before StartUp, while progress is still 0, so a start that hangs is caught too. The
  // thread touches nothing of the windows, just the atomic and the constant seed.
  std::thread watchdog([this] {
    long seen = -1;
    int still = 0;
    while (progress.load() >= 0) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const long now = progress.load();
      // Counts the seconds in a row with an unchanged index; any progress sets it back to 0.
      still = now == seen ? still + 1 : 0;
      seen = now;
      if (still >= kHangSeconds) {
        std::fprintf(stderr, "soak: no progress for %d s at event %ld (seed %llu)\n", kHangSeconds,
                     now, seed);
        // The main thread is stuck at this point, so the process ends without running destructors
        // that might wait for it.
        std::_Exit(3);
      }
    }
  });
  QObject::connect(&dismissPoll, &QTimer::timeout, [this] { DismissMessageBox(); });
  // ArmDismiss fires once per event. The poll catches a message box that opens after that shot is
  // spent, and it also runs inside the box's own loop.
  dismissPoll.start(10);

  // What the focus did during the event, for the report of a broken invariant.
  QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget* old, QWidget* now) {
    // Either side of a focus change may be null, for instance when the whole application loses the
    // focus.
    const auto name = [](QWidget* widget) {
      if (widget == nullptr) return std::string("nothing");
      return widget->window()->objectName().toStdString() + "." +
             widget->objectName().toStdString();
    };
    focusTrace.push_back("focus " + name(old) + " -> " + name(now));
  });

  StartUp();
  for (index = 0; index < events; ++index) {
    progress = index;
    focusTrace.clear();
    ArmDismiss();
    // The snapshot and the reset of expect must precede the event, since the event narrows expect
    // for itself. A value left from the previous event would judge this one by the wrong rule.
    before = Take();
    expect = Expect::Anything;
    NextEvent();
    Settle();
    Check();
    if ((index + 1) % kProgressEvery == 0) {
      std::printf("soak: %ld events, %.0f s, %lld widgets, resident %ld kB\n", index + 1,
                  static_cast<double>(clock.elapsed()) / 1000.0,
                  static_cast<long long>(QApplication::allWidgets().size()), ResidentKilobytes());
      std::fflush(stdout);
    }
  }
  // Read before the join, because the watchdog may sleep for up to another second.
  const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
  // A negative value ends the watchdog's loop; without it the join below would wait until the
  // watchdog killed the process.
  progress = -1;
  watchdog.join();

  std::printf("soak: seed %llu, %ld events in %.1f s (%.0f events/s), peak RSS %ld kB\n", seed,
              events, seconds, static_cast<double>(events) / seconds, PeakResidentKilobytes());
  for (const auto& [kind, count] : kinds) std::printf("  %-22s %ld\n", kind.c_str(), count);
  for (const auto& [text, count] : messages) {
    std::printf("  message %-60.60s %ld\n", text.c_str(), count);
  }
  std::fflush(stdout);
  dismissPoll.stop();
  // The main window's close box ends the program.
  form1->close();
}

// Follows the path of a user: wait for the start button, click it, and require that the main
// window has replaced the startup window. The closing Check makes sure the invariants hold before
// the first random event.
void Soak::StartUp() {
  StartProgram();
  auto* box = FindWindow<StartupWindow>("AboutBox");
  form1 = FindWindow<MainWindow>("Form1");
  if (box == nullptr || form1 == nullptr) Fail("StartProgram made no windows");
  auto* timer1 = box->findChild<QTimer*>(QLatin1String(aboutBox::kTimer));
  auto* command1 = Find<QPushButton>(*box, aboutBox::kStart);
  if (timer1 == nullptr || command1 == nullptr) Fail("AboutBox lacks Timer1 or Command1");
  // The countdown runs on its own timer, made quick.
  timer1->start(1);
  // Ten seconds at most. The loop handles events in slices of up to 5 ms, as the countdown needs
  // the event loop to advance.
  QDeadlineTimer deadline(10000);
  while (!(box->isVisible() && command1->isVisible()) && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  if (!command1->isVisible()) Fail("the start button never showed");
  Click(*command1);
  Settle();
  if (!form1->isVisible() || box->isVisible()) Fail("the start button did not lead to Form1");
  Activate(*form1);
  Check();
}

// The roll is out of 1000, so the steps between the bounds are weights in thousandths: 300 for
// moves, 440 - 300 = 140 for presses, down to 10 for an expose. The bounds must stay in rising
// order.
void Soak::NextEvent() {
  const int roll = Uniform(0, 999);
  if (roll < 300) return MovePointer();
  if (roll < 440) return PressPointer();
  if (roll < 470) return DragPointer();
  if (roll < 570) return TabKey();
  if (roll < 600) return OtherKey();
  if (roll < 750) return ClickSomeButton();
  if (roll < 830) return SpinArrows();
  if (roll < 870) return ChooseAccuracy();
  if (roll < 945) return KeyIn();
  if (roll < 975) return CloseSomeWindow();
  if (roll < 990) return ActivateSomeWindow();
  return ExposeMainWindow();
}

QPointF Soak::RandomPointOnMainWindow() {
  const double width = form1->width();
  const double height = form1->height();
  const double plot = units::CmToPixels(10);
  // Of 20 equally likely values, 14 pick the plotting area, 5 the panel beside it and 1 a region
  // reaching 40 pixels past the window on every side. Braced initialisation draws x before y,
  // which keeps a seeded run repeatable.
  const int where = Uniform(0, 19);
  if (where < 14) return {Real(0, plot), Real(0, std::min(plot, height))};  // the plotting area
  if (where < 19) return {Real(plot, width), Real(0, height)};              // the command panel
  return {Real(-40, width + 40), Real(-40, height + 40)};                   // beyond the window
}

void Soak::MovePointer() {
  const QPointF at = RandomPointOnMainWindow();
  QWidget* under = form1->childAt(at.toPoint());
  // childAt returns null both on the bare surface and outside the window, so the rectangle decides
  // between them. Outside, expect stays at Anything.
  const bool onSurface = under == nullptr && form1->rect().contains(at.toPoint());
  Note("move to (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")" +
       (under ? " over " + under->objectName().toStdString() : std::string()));
  // Over a control the move is the control's; on the bare surface only the readout changes.
  if (under != nullptr) expect = Expect::NoChange;
  if (onSurface) expect = Expect::ReadoutOnly;
  Mouse(*form1, at, Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
}

void Soak::PressPointer() {
  const QPointF at = RandomPointOnMainWindow();
  // The left button is listed twice and so comes up in half of the presses, the other two in a
  // quarter each.
  static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                            Qt::MiddleButton};
  const Qt::MouseButton button = buttons[Uniform(0, 3)];
  QWidget* under = form1->childAt(at.toPoint());
  Note("press " + std::to_string(static_cast<int>(button)) + " at (" + std::to_string(at.x()) +
       ", " + std::to_string(at.y()) + ")" +
       (under ? " on " + under->objectName().toStdString() : std::string()));
  // A label takes no focus and runs nothing; the press is its own, not the window's.
  if (qobject_cast<QLabel*>(under) != nullptr) expect = Expect::NoChange;
  if (!form1->isActiveWindow()) Activate(*form1);
  // Now and then two presses close together, which Qt makes a double click.
  if (Chance(0.05)) timestamp -= 900;
  // The state argument names the buttons held after the event: the pressed one here, none for the
  // release.
  Mouse(*form1, at, button, button, QEvent::MouseButtonPress);
  Mouse(*form1, at, Qt::NoButton, button, QEvent::MouseButtonRelease);
}

void Soak::DragPointer() {
  QPointF at = RandomPointOnMainWindow();
  Note("drag from (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")");
  if (!form1->isActiveWindow()) Activate(*form1);
  Mouse(*form1, at, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
  // One to eight moves of up to 60 pixels along each axis with the button held. The path may leave
  // the window, so the release can land outside it.
  for (int step = Uniform(1, 8); step > 0; --step) {
    at += QPointF(Real(-60, 60), Real(-60, 60));
    Mouse(*form1, at, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
  }
  Mouse(*form1, at, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void Soak::TabKey() {
  const bool back = Chance(0.3);
  Note(back ? "Shift+Tab" : "Tab");
  if (back) {
    // Qt reports Shift+Tab as a key of its own, Backtab, with the Shift modifier still set.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
  } else {
    Key(Qt::Key_Tab, Qt::NoModifier);
  }
}

void Soak::OtherKey() {
  static const int keys[] = {Qt::Key_Space, Qt::Key_Space,  Qt::Key_Up,    Qt::Key_Down,
                             Qt::Key_Left,  Qt::Key_A,      Qt::Key_5,     Qt::Key_Return,
                             Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Delete};
  const int key = keys[Uniform(0, static_cast<int>(std::size(keys)) - 1)];
  // Keys that type a character must carry it as text, because a line edit inserts the text of the
  // event and not its key code. The others go without.
  QString text;
  if (key == Qt::Key_Space) text = QStringLiteral(" ");
  if (key == Qt::Key_A) text = QStringLiteral("a");
  if (key == Qt::Key_5) text = QStringLiteral("5");
  Note("key " + QKeySequence(key).toString().toStdString());
  Key(key, Qt::NoModifier, text);
}

std::vector<QWidget*> Soak::VisibleWindows() {
  std::vector<QWidget*> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Matching on "Form" leaves out the startup window, named AboutBox, as well as windows under
    // other names.
    if (window->isVisible() && window->objectName().startsWith(QLatin1String("Form"))) {
      windows.push_back(window);
    }
  }
  return windows;
}

void Soak::ClickSomeButton() {
  std::vector<QAbstractButton*> buttons;
  for (QWidget* window : VisibleWindows()) {
    // Just the direct children are taken, so buttons nested inside another control are not clicked
    // from here.
    for (QAbstractButton* button :
         window->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (button->isVisible()) buttons.push_back(button);
    }
  }
  // With no button to click, the turn goes to a pointer move, so the event is not lost.
  if (buttons.empty()) return MovePointer();
  QAbstractButton* button =
      buttons[static_cast<std::size_t>(Uniform(0, static_cast<int>(buttons.size()) - 1))];
  Note("click " + button->window()->objectName().toStdString() + "." +
       button->objectName().toStdString());
  Click(*button);
}

void Soak::SpinArrows() {
  auto* spin = Find(*form1, Chance(0.5) ? form1::kScaleCmSpin : form1::kScaleUnitsSpin);
  if (spin == nullptr) Fail("Form1 lacks its spin buttons");
  // Mostly single steps; now and then a long run up to a large ratio, or back down.
  const bool down = Chance(0.55);
  int presses = Chance(0.03) ? Uniform(20, 200) : 1;
  // The lower half of the control counts down and the upper half up, so the click lands in the
  // middle of either half, at 0.75 or 0.25 of the height.
  const QPointF arrow(spin->width() / 2.0, spin->height() * (down ? 0.75 : 0.25));
  for (; presses > 0 && index < events; --presses) {
    Note(spin->objectName().toStdString() + (down ? " down arrow" : " up arrow"));
    ClickAt(*spin, arrow);
    Settle();
    // Run settles and checks after the last press. The presses before it are completed here, with
    // a check, a new index for the watchdog and a fresh snapshot: a run of 20 adds 19 to the index
    // here and the last 1 in Run.
    if (presses > 1) {
      Check();
      ++index;
      progress = index;
      before = Take();
    }
  }
}

void Soak::ChooseAccuracy() {
  AccuracyWindow* accuracy = FindWindow<AccuracyWindow>("Form2");
  // A closed window is opened in this turn and an option is chosen in a later one, so other events
  // can fall between the two.
  if (accuracy == nullptr || !accuracy->isVisible()) {
    Note("click Form1.Command4 (Accuracy)");
    return Click(*Find(*form1, form1::kAccuracy));
  }
  const char* option = form2::kOptions[Uniform(0, 3)];
  Note(std::string("choose Form2.") + option);
  Click(*Find(*accuracy, option));
}

std::string Soak::RandomKeyInText() {
  // Texts at the edges of number reading: empty and malformed ones, signs and blanks, and
  // magnitudes near or beyond the limits of float and double. 3.4E+38 fits a float and 3.5E+38
  // does not; 1E-400 is below the smallest double.
  static const char* const fixed[] = {
      "",        "abc",    "x1",       "1E+308", "-1E+308", "1E+39",   "-1E+39",
      "1E-39",   "1E-320", "4.9E-324", "1E-400", "+2.5",    "-0",      "  3  ",
      "2.50",    ".5",     "5.",       "1e",     "--1",     "1,5",     "32.7675",
      "-327.68", "0",      "1E+15",    "9E+37",  "3.4E+38", "3.5E+38", "1.79769313486231E+308"};
  // 40 in 100 picks take a fixed text, 30 a whole number from -20 to 20, 28 a decimal within 400
  // of zero with up to 4 places, and the last 2 an empty text.
  const int pick = Uniform(0, 99);
  if (pick < 40) return fixed[Uniform(0, static_cast<int>(std::size(fixed)) - 1)];
  if (pick < 70) return std::to_string(Uniform(-20, 20));
  if (pick < 98) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", Uniform(0, 4), Real(-400, 400));
    return text;
  }
  return "";  // the megabyte texts are made where they are typed
}

void Soak::KeyIn() {
  KeyInWindow* keyIn = FindWindow<KeyInWindow>("Form5");
  if (keyIn == nullptr || !keyIn->isVisible()) {
    Note("click Form1.Command6 (Key in X,Y values)");
    return Click(*Find(*form1, form1::kKeyIn));
  }
  // The row is the point and the column its X or Y. Row 1, column 0 gives index 2, the X2 box.
  const int row = Uniform(0, 1);
  for (int column = 0; column < 2; ++column) {
    auto* box = Find<QLineEdit>(*keyIn, kKeyInBoxes[row * 2 + column]);
    if (box == nullptr) Fail("Form5 lacks a text box");
    if (Chance(0.4)) continue;  // leave what was typed before
    if (Chance(0.01)) {
      // Pasted, as long as a box takes or a megabyte: digits, zeros before a digit, or blanks.
      // The first goes in whole, the second is refused with the message and changes nothing.
      const bool fits = Chance(0.5);
      const qsizetype length = fits ? kTextBoxLimit : kMegabyte;
      const int shape = Uniform(0, 2);
      const QString text = shape == 0   ? QString(length, QLatin1Char('7'))
                           : shape == 1 ? QString(length - 1, QLatin1Char('0')) + QLatin1Char('1')
                                        : QString(length, QLatin1Char(' '));
      Note("paste " + std::to_string(length) + " characters into Form5." +
           box->objectName().toStdString());
      // This local text hides the member snapshot of the same name; Check goes on using the
      // member.
      const QString before = box->text();
      // The count before the paste, so that the comparison afterwards sees this paste alone and
      // not earlier refusals.
      const long refusals = messages[kTextTooLongMessage];
      QApplication::clipboard()->setText(text);
      if (!keyIn->isActiveWindow()) Activate(*keyIn);
      box->setFocus();
      box->selectAll();
      // A refused paste opens its message box inside this call. The dismiss timers count and close
      // the box there, so the counter is up to date when the call returns.
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      Require(box->text() == (fits ? text : before),
              "Form5." + box->objectName().toStdString() + " holds " +
                  std::to_string(box->text().size()) + " characters after the paste");
      Require(messages[kTextTooLongMessage] == refusals + (fits ? 0 : 1),
              "a paste too long for the box was not refused with the message");
      if (fits && shape == 1) {
        // "000...01" reads as 1: with 1 beside it the Set succeeds, and the plot state must hold
        // the pasted text whole.
        auto* partner = Find<QLineEdit>(*keyIn, kKeyInBoxes[row * 2 + 1 - column]);
        // Cleared first because the partner may hold a text from an earlier event that would make
        // the Set fail.
        partner->clear();
        QTest::keyClicks(partner, QStringLiteral("1"));
        Note(std::string("click Form5.") + (row == 0 ? form5::kSetPoint1 : form5::kSetPoint2));
        Click(*Find(*keyIn, row == 0 ? form5::kSetPoint1 : form5::kSetPoint2));
        Settle();
        const std::string held =
            Find<QLineEdit>(*form1, kMainBoxes[row * 2 + column])->text().toStdString();
        Require(held == text.toStdString(), "the main window shows " + std::to_string(held.size()) +
                                                " of the " + std::to_string(text.size()) +
                                                " pasted characters");
      }
      continue;
    }
    const std::string text = RandomKeyInText();
    Note("type " + Shown(text) + " into Form5." + box->objectName().toStdString());
    // keyClicks inserts at the cursor, so the old text has to go first or the new one would be
    // mixed into it.
    box->clear();
    QTest::keyClicks(box, QString::fromStdString(text));
  }
  const char* set = row == 0 ? form5::kSetPoint1 : form5::kSetPoint2;
  Note(std::string("click Form5.") + set);
  // Clicked whatever the boxes hold. Texts that do not convert are part of the exercise and lead
  // to one of the known messages.
  Click(*Find(*keyIn, set));
}

void Soak::CloseSomeWindow() {
  std::vector<QWidget*> secondary;
  for (QWidget* window : VisibleWindows()) {
    // Closing the main window ends the program, so it is left out here and closed by Run after the
    // last event.
    if (window != form1) secondary.push_back(window);
  }
  if (secondary.empty()) return ClickSomeButton();
  QWidget* window =
      secondary[static_cast<std::size_t>(Uniform(0, static_cast<int>(secondary.size()) - 1))];
  Note("close box of " + window->objectName().toStdString());
  // The close box asks the window to close, as close() does.
  window->close();
}

void Soak::ActivateSomeWindow() {
  const std::vector<QWidget*> windows = VisibleWindows();
  if (windows.empty()) return;
  QWidget* window =
      windows[static_cast<std::size_t>(Uniform(0, static_cast<int>(windows.size()) - 1))];
  Note("activate " + window->objectName().toStdString());
  Activate(*window);
}

void Soak::ExposeMainWindow() {
  // Minimised and restored, or covered and uncovered: the window system asks for the picture.
  if (Chance(0.2)) {
    Note("Form1 minimised and restored");
    form1->showMinimized();
    // Lets the minimising take effect before the window is restored; otherwise the two requests
    // could follow each other with no event handled between them.
    Settle();
    form1->showNormal();
  } else {
    Note("Form1 repainted");
    form1->repaint();
  }
  expect = Expect::TextsOnly;
}

void Soak::Mouse(QWidget& window, QPointF local, Qt::MouseButtons state, Qt::MouseButton button,
                 QEvent::Type type) {
  // Events are addressed to the native window, which a widget has only once it has been created.
  // Without one there is nothing to deliver to.
  QWindow* handle = window.windowHandle();
  if (handle == nullptr) return;
  timestamp += 1000;
  qt_handleMouseEvent(handle, local, handle->mapToGlobal(local), state, button, type,
                      Qt::NoModifier, static_cast<int>(timestamp));
}

void Soak::ClickAt(QWidget& control, QPointF at, Qt::MouseButton button) {
  QWidget& window = *control.window();
  if (!window.isActiveWindow()) Activate(window);
  // The click is sent to the top-level window in its own coordinates and not to the control. Qt
  // then finds the receiver itself, as it does for a real pointer.
  const QPointF local = control.mapTo(&window, at);
  Mouse(window, local, button, button, QEvent::MouseButtonPress);
  Mouse(window, local, Qt::NoButton, button, QEvent::MouseButtonRelease);
}

void Soak::Key(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  // Keys go to the active window only; with none active the user first clicks the main window.
  if (QApplication::activeWindow() == nullptr) Activate(*form1);
  QWidget* window = QApplication::activeWindow();
  if (window == nullptr || window->windowHandle() == nullptr) return;
  QWindow* handle = window->windowHandle();
  qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text);
  qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text);
}

void Soak::Activate(QWidget& window) {
  window.activateWindow();
  // Activation is reported through events; handling them here lets the caller's next key or click
  // find the window active.
  QCoreApplication::processEvents();
}

void Soak::ArmDismiss() {
  // A message box runs a loop of its own; this fires inside it.
  QTimer::singleShot(0, [this] { DismissMessageBox(); });
}

// Reached from the timers and from Settle. It does nothing unless a visible message box is the
// active modal window. Otherwise it requires a known text and the application's title, counts the
// text, checks the state behind the box and clicks OK.
void Soak::DismissMessageBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  const std::string text = box->text().toStdString();
  bool known = false;
  for (const char* message : kKnownMessages) known = known || text == message;
  if (!known || box->windowTitle() != QLatin1String(kApplicationTitle)) {
    Fail("unexpected message box \"" + box->windowTitle().toStdString() + "\": " + text);
  }
  ++messages[text];
  // Behind the box the boxes must already show what the model holds.
  Check();
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  if (ok == nullptr) Fail("message box without an OK button: " + text);
  ok->click();
}

void Soak::Settle() {
  QCoreApplication::processEvents();
  // Run occupies a single timer callback of the outer event loop, and processEvents leaves
  // deferred deletes alone. Without this line, widgets given to deleteLater would pile up until
  // the soak ends.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A box opened while the events were handled may still be up. It is closed here, and the second
  // round of events carries out what follows from that.
  if (QApplication::activeModalWidget() != nullptr) {
    DismissMessageBox();
    QCoreApplication::processEvents();
  }
}

Snapshot Soak::Take() const {
  Snapshot shown;
  for (std::size_t box = 0; box < shown.boxes.size(); ++box) {
    shown.boxes[box] = Find<QLineEdit>(*form1, kMainBoxes[box])->text().toStdString();
  }
  shown.scaleUnits = Find<QLabel>(*form1, form1::kScaleUnits)->text().toStdString();
  shown.scaleCm = Find<QLabel>(*form1, form1::kScaleCm)->text().toStdString();
  // The plotting area is 10 cm square at the top left. The extra pixel takes in the one on its far
  // edge.
  const int side = static_cast<int>(std::lround(units::CmToPixels(10))) + 1;
  shown.plot = form1->grab(QRect(0, 0, side, side)).toImage();
  return shown;
}

// Runs after events and also while a message box is open, so the rules must hold in both
// situations. It reads the widgets and changes nothing; the first rule that does not hold ends the
// process.
void Soak::Check() {
  const Snapshot now = Take();
  Require(QApplication::activeModalWidget() == nullptr || index < 0 ||
              qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr,
          "a modal window other than a message box");
  for (const std::string* text : {&now.scaleUnits, &now.scaleCm}) {
    double value = 0;
    try {
      value = ParseNumber(*text);
    } catch (const CalculationFailure&) {
      Fail("a scale text is not a number");
    }
    Require(value >= 1 && value == std::floor(value), "a scale value is not a whole number >= 1");
  }
  // Not limited to a visible window: the digits and the chosen option must agree as long as the
  // window can be found at all.
  if (AccuracyWindow* accuracy = FindWindow<AccuracyWindow>("Form2")) {
    const QString digits = Find<QLineEdit>(*accuracy, form2::kDigits)->text();
    Require(digits.size() == 1 && digits[0] >= QLatin1Char('0') && digits[0] <= QLatin1Char('3'),
            "AccuracyDigits is " + Shown(digits.toStdString()));
    int checked = 0;
    for (int option = 1; option <= 4; ++option) {
      auto* button = Find<QRadioButton>(*accuracy, form2::kOptions[option - 1]);
      Require(button != nullptr, "Form2 lacks an option");
      if (button->isChecked()) {
        ++checked;
        // Options are numbered from 1 and digits from 0, so Option3 goes with "2".
        Require(digits == QString::number(option - 1), "AccuracyDigits " + digits.toStdString() +
                                                           " but Option" + std::to_string(option) +
                                                           " is chosen");
      }
    }
    Require(checked == 1, "not exactly one accuracy option chosen");
  }

  if (expect == Expect::NoChange) Require(now == before, "an event changed the state");
  if (expect == Expect::TextsOnly) {
    // The old snapshot with the new picture put in: equality then means that the texts are
    // unchanged, whatever the pixels do.
    Snapshot texts = before;
    texts.plot = now.plot;
    Require(now == texts, "a rebuild of the picture changed a text");
  }
  if (expect == Expect::ReadoutOnly) {
    Snapshot readout = before;
    // Takes over all four boxes, so a change of the scale texts or the picture is what makes the
    // comparison fail.
    readout.boxes = now.boxes;
    Require(now == readout, "a pointer move changed more than the readout");
  }
}

void Soak::Require(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

// Prints what is needed to replay and understand the failure. form1 is still null if the start
// failed early, and then there is no state to show.
void Soak::Fail(const std::string& what) {
  std::fprintf(stderr, "soak: invariant broken at event %ld of seed %llu: %s\n", index, seed,
               what.c_str());
  std::fprintf(stderr, "  last events:\n");
  for (const std::string& event : recent) std::fprintf(stderr, "    %s\n", event.c_str());
  std::fprintf(stderr, "  during the last event:\n");
  for (const std::string& change : focusTrace) std::fprintf(stderr, "    %s\n", change.c_str());
  if (form1 != nullptr) {
    std::fprintf(stderr, "  before: %s\n  now:    %s\n", Describe(before).c_str(),
                 Describe(Take()).c_str());
  }
  std::fflush(stderr);
  // Ends the process from however many nested event loops are running, without unwinding them. The
  // stream is flushed first, since _Exit need not do it.
  std::_Exit(1);
}

void Soak::Note(std::string event) {
  // The kind is the text up to the first blank or bracket: "move to (3, 4)" counts as "move", and
  // "Tab" stays whole. This has to come before the next line moves the string away.
  ++kinds[event.substr(0, event.find_first_of(" ("))];
  recent.push_back(std::to_string(index) + ": " + std::move(event));
  if (recent.size() > kRecentEvents) recent.pop_front();
}

// The program reports a failure it did not expect with qCritical; that ends the soak. What the
// offscreen platform says about the window features it lacks is left out.
void ReportMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  static const char* const platformNotes[] = {"This plugin does not support"};
  for (const char* note : platformNotes) {
    if (message.startsWith(QLatin1String(note))) return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(message));
  // Warnings and lesser messages are printed and the run goes on; just these two types end it.
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "soak: the program reported an error\n");
    std::fflush(stderr);
    std::_Exit(1);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // Must be set before QApplication is constructed, which reads it. A value given by the caller is
  // kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Installed ahead of the application object, so messages from its construction pass through the
  // handler too.
  qInstallMessageHandler(ReportMessage);
  QApplication application(argc, argv);
  const unsigned long long seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
  const long events = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 50000;
  Soak soak(seed, events);
  // The shot fires once exec is running, so Run works inside a live event loop. The soak object
  // lives in main and outlasts that loop.
  QTimer::singleShot(0, [&soak] { soak.Run(); });
  return QApplication::exec();
}
