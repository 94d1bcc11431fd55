// Latency as a user meets it: from an input event, sent through XTest, until the X server's
// framebuffer shows the result, for programs that each run on an X server of their own.
//
//   tarvelo_screenlatency interact [--control] <rounds> <cycles> <label>,<display>,<program> ...
//     Each program shows a main window and prints "window <id>" and "place <name> x y w h" for
//     Check1, Command2, Command3 and SpinButton2. One cycle moves the pointer, presses two
//     points, clicks Draw, ticks and unticks Show Grid, clicks Reset, and presses the scale's
//     units spin button down and up. The first program is compared with each
//     of the others: a round runs <cycles> cycles on every program, step by step in turn, and the
//     ratio of their median latencies is taken each round; the figure is the median of these
//     ratios, with the range that holds the true median with 95 % confidence whatever the
//     distribution, and the rounds' extremes. With --control, the last program is a second copy of
//     the one before it: their ratio, which should be 1, shows how far the machine's noise alone
//     moves a ratio. Before each timed step every program, the X servers and the processes named in
//     BENCH_QUIET_PIDS (and their children) are left to go idle, so that what one program or a
//     listener still does after its picture is not timed in another's step.
//   tarvelo_screenlatency startup <rounds> <display> <program> <program>
//     From the process start until its first window shows its first complete picture, and the
//     peak resident memory by then; alternating runs, medians of the round ratios.
//
// A step is done when the framebuffer holds the picture that a calibration run left after the
// step: the window's damage reports are followed until every pixel that the step changes has
// been drawn over, and then the window is read back and compared as a whole.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
  if (values.empty()) {
    return NAN;
  }
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 != 0 ? values[half] : (values[half - 1] + values[half]) / 2.0;
}

// The order statistics around the median that hold the true median with at least 95 %
// confidence (the sign test's interval: the count of values below the median is binomial).
std::pair<double, double> MedianInterval(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // The largest k with P(X < k) <= 2.5 % for X ~ Binomial(n, 1/2); the interval is the k-th
  // value from either end (at least the extremes).
  std::size_t k = 1;
  double below = std::pow(0.5, static_cast<double>(n));  // P(X = 0)
  double term = below;
  for (std::size_t j = 1; j < n / 2; ++j) {
    term *= static_cast<double>(n - j + 1) / static_cast<double>(j);
    if (below + term > 0.025) break;
    below += term;
    k = j + 1;
  }
  return {values[k - 1], values[n - k]};
}

[[noreturn]] void Fail(const std::string& why) {
  throw std::runtime_error(why);
}

// A program's windows go away while their damage is followed; the errors that follow are expected.
int IgnoreXError(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// A process started with its standard output on a pipe.
struct Child {
  pid_t pid = -1;
  int output = -1;
};

Child Launch(const std::string& display, const std::string& program) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    Fail("pipe");
  }
  const pid_t pid = fork();
  if (pid < 0) {
    Fail("fork");
  }
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  return {pid, pipeEnds[0]};
}

// Ends the process; returns its peak resident memory in kB.
long Stop(Child& child) {
  if (child.pid <= 0) {
    return 0;
  }
  kill(child.pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(child.pid, &status, 0, &usage);
  if (child.output >= 0) {
    close(child.output);
  }
  child.pid = -1;
  return usage.ru_maxrss;
}

// The threads of the processes, and of their children, that are running or ready to run now.
bool AnyRunning(const std::vector<pid_t>& roots) {
  std::vector<pid_t> pending(roots.begin(), roots.end());
  while (!pending.empty()) {
    const pid_t pid = pending.back();
    pending.pop_back();
    const std::string taskDir = "/proc/" + std::to_string(pid) + "/task/";
    std::ifstream children(taskDir + std::to_string(pid) + "/children");
    for (pid_t child = 0; children >> child;) pending.push_back(child);
    std::error_code gone;  // a process that has ended has no threads to list
    for (const auto& task : std::filesystem::directory_iterator(taskDir, gone)) {
      std::ifstream stat(task.path() / "stat");
      std::string line;
      std::getline(stat, line);
      // "pid (name) state ...": the name may hold spaces and parentheses.
      const auto close = line.rfind(')');
      if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'R') {
        return true;
      }
    }
  }
  return false;
}

// Waits until none of the processes has run for quietMs, sampled every fifth of a millisecond;
// gives up after timeoutMs (a blinking caret or another user of the CPU never lets it be quiet).
void AwaitIdle(const std::vector<pid_t>& roots, double quietMs, double timeoutMs) {
  const double end = NowMs() + timeoutMs;
  double quietSince = NowMs();
  while (NowMs() < end) {
    if (AnyRunning(roots)) quietSince = NowMs();
    if (NowMs() - quietSince >= quietMs) return;
    const timespec pause{0, 200000};
    nanosleep(&pause, nullptr);
  }
}

// The processes that BENCH_QUIET_PIDS names, separated by spaces.
std::vector<pid_t> QuietPids() {
  std::vector<pid_t> pids;
  if (const char* named = std::getenv("BENCH_QUIET_PIDS")) {
    std::istringstream words(named);
    for (pid_t pid = 0; words >> pid;) pids.push_back(pid);
  }
  return pids;
}

// One line of the child's output, or nothing within the time.
std::optional<std::string> ReadLine(int fd, std::string& buffer, double timeoutMs) {
  const double end = NowMs() + timeoutMs;
  for (;;) {
    const auto newline = buffer.find('\n');
    if (newline != std::string::npos) {
      std::string line = buffer.substr(0, newline);
      buffer.erase(0, newline + 1);
      return line;
    }
    const double left = end - NowMs();
    if (left <= 0) {
      return std::nullopt;
    }
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval wait{static_cast<time_t>(left / 1000),
                 static_cast<suseconds_t>(std::fmod(left, 1000) * 1000)};
    if (select(fd + 1, &readable, nullptr, nullptr, &wait) > 0) {
      char chunk[512];
      const ssize_t got = read(fd, chunk, sizeof chunk);
      if (got <= 0) {
        return std::nullopt;
      }
      buffer.append(chunk, static_cast<std::size_t>(got));
    }
  }
}

// One X server: its connection, the watched window, its damage reports and a shared-memory copy.
class Screen {
 public:
  explicit Screen(const std::string& name) : display(XOpenDisplay(name.c_str())) {
    if (display == nullptr) {
      Fail("cannot open display " + name);
    }
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &error) ||
        !XTestQueryExtension(display, &error, &error, &major, &minor) ||
        !XShmQueryExtension(display)) {
      Fail("the X server lacks DAMAGE, XTEST or MIT-SHM");
    }
    root = DefaultRootWindow(display);
  }
  ~Screen() {
    Release();
    XCloseDisplay(display);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Display* display;
  Window root;

  // Reports every window created on the root, from now on.
  void WatchRoot() { XSelectInput(display, root, SubstructureNotifyMask); }

  // Waits for a top-level window to be mapped, following the damage of every new one.
  Window AwaitMappedWindow(double timeoutMs) {
    const double end = NowMs() + timeoutMs;
    while (NowMs() < end) {
      XEvent event;
      if (!NextEvent(event, end - NowMs())) {
        break;
      }
      if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
        damages.push_back(
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles));
      } else if (event.type == MapNotify && event.xmap.event == root &&
                 !event.xmap.override_redirect) {
        Follow(event.xmap.window, false);
        return event.xmap.window;
      } else if (IsDamage(event)) {
        pending.push_back(event);
      }
    }
    Fail("no window was mapped");
  }

  // Follows one window: its size, its damage and the memory its pixels are read into.
  void Follow(Window shown, bool createDamage) {
    window = shown;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    width = attributes.width;
    height = attributes.height;
    if (createDamage) {
      damages.push_back(XDamageCreate(display, window, XDamageReportRawRectangles));
    }
    image = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth),
                            ZPixmap, nullptr, &shm, static_cast<unsigned>(width),
                            static_cast<unsigned>(height));
    shm.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height,
                       IPC_CREAT | 0600);
    shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    shm.readOnly = False;
    XShmAttach(display, &shm);
    XSync(display, False);
    shmctl(shm.shmid, IPC_RMID, nullptr);
    Window child = 0;
    XTranslateCoordinates(display, window, root, 0, 0, &originX, &originY, &child);
  }

  void Release() {
    if (image != nullptr) {
      XShmDetach(display, &shm);
      XDestroyImage(image);
      shmdt(shm.shmaddr);
      image = nullptr;
    }
    for (Damage damage : damages) {
      XDamageDestroy(display, damage);
    }
    damages.clear();
    pending.clear();
    XSync(display, False);
  }

  std::vector<std::uint32_t> Capture() {
    XShmGetImage(display, window, image, 0, 0, AllPlanes);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      std::memcpy(&pixels[static_cast<std::size_t>(y) * width],
                  image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                  static_cast<std::size_t>(width) * 4);
    }
    return pixels;
  }

  bool CaptureEquals(const std::vector<std::uint32_t>& expected) {
    XShmGetImage(display, window, image, 0, 0, AllPlanes);
    for (int y = 0; y < height; ++y) {
      if (std::memcmp(&expected[static_cast<std::size_t>(y) * width],
                      image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                      static_cast<std::size_t>(width) * 4) != 0) {
        return false;
      }
    }
    return true;
  }

  // The next damage report on the followed window, or nothing within the time.
  std::optional<Rect> NextDamage(double timeoutMs) {
    const double end = NowMs() + timeoutMs;
    for (;;) {
      XEvent event;
      if (!pending.empty()) {
        event = pending.front();
        pending.erase(pending.begin());
      } else if (!NextEvent(event, end - NowMs())) {
        return std::nullopt;
      }
      if (IsDamage(event)) {
        const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (notify.drawable == window) {
          return Rect{notify.area.x, notify.area.y, notify.area.width, notify.area.height};
        }
      }
    }
  }

  // Waits until the window has drawn nothing for a while; false when it kept drawing.
  bool AwaitQuiet(double quietMs, double timeoutMs) {
    const double end = NowMs() + timeoutMs;
    while (NowMs() < end) {
      if (!NextDamage(std::min(quietMs, end - NowMs()))) {
        return true;
      }
    }
    return false;
  }

  void MoveTo(int x, int y) {
    XTestFakeMotionEvent(display, -1, originX + x, originY + y, CurrentTime);
  }
  void Button(bool down) { XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime); }
  void Flush() { XFlush(display); }

  int width = 0;
  int height = 0;

 private:
  bool IsDamage(const XEvent& event) const { return event.type == damageEvent + XDamageNotify; }

  bool NextEvent(XEvent& event, double timeoutMs) {
    const double end = NowMs() + timeoutMs;
    for (;;) {
      if (XPending(display) > 0) {
        XNextEvent(display, &event);
        return true;
      }
      const double left = end - NowMs();
      if (left <= 0) {
        return false;
      }
      const int fd = ConnectionNumber(display);
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(fd, &readable);
      timeval wait{static_cast<time_t>(left / 1000),
                   static_cast<suseconds_t>(std::fmod(left, 1000) * 1000)};
      select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
  }

  int damageEvent = 0;
  Window window = 0;
  int originX = 0;
  int originY = 0;
  std::vector<Damage> damages;
  std::vector<XEvent> pending;
  XImage* image = nullptr;
  XShmSegmentInfo shm{};
};

// What a step must leave on the screen, and which pixels of it differ from the step before.
struct Expectation {
  std::vector<std::uint32_t> picture;
  std::vector<std::uint32_t> changed;  // pixel indexes, in order
};

// Follows damage until the changed pixels are all drawn over and the window shows the picture.
// Returns the milliseconds since `start`, or a negative value when the time ran out.
double AwaitPicture(Screen& screen, const Expectation& expected, double start, double timeoutMs) {
  std::vector<std::uint8_t> covered(expected.picture.size(), 0);
  std::size_t firstUncovered = 0;
  const double end = start + timeoutMs;
  auto allCovered = [&] {
    while (firstUncovered < expected.changed.size() &&
           covered[expected.changed[firstUncovered]] != 0) {
      ++firstUncovered;
    }
    return firstUncovered == expected.changed.size();
  };
  if (allCovered() && screen.CaptureEquals(expected.picture)) {
    return NowMs() - start;
  }
  while (NowMs() < end) {
    const auto damage = screen.NextDamage(end - NowMs());
    if (!damage) {
      break;
    }
    const int x0 = std::max(0, damage->x);
    const int x1 = std::min(screen.width, damage->x + damage->w);
    for (int y = std::max(0, damage->y); y < std::min(screen.height, damage->y + damage->h); ++y) {
      if (x1 > x0) {
        std::memset(&covered[static_cast<std::size_t>(y) * screen.width + x0], 1,
                    static_cast<std::size_t>(x1 - x0));
      }
    }
    if (allCovered() && screen.CaptureEquals(expected.picture)) {
      return NowMs() - start;
    }
  }
  return -1;
}

std::vector<std::uint32_t> Differences(const std::vector<std::uint32_t>& before,
                                       const std::vector<std::uint32_t>& after) {
  std::vector<std::uint32_t> changed;
  for (std::size_t at = 0; at < after.size(); ++at) {
    if (before.empty() || before[at] != after[at]) {
      changed.push_back(static_cast<std::uint32_t>(at));
    }
  }
  return changed;
}

// ---------------------------------------------------------------------------------------------
// Interaction

enum class Input { Move, Press, Release };

struct Step {
  Input input;
  int x = 0;
  int y = 0;
  const char* measured = nullptr;  // the action it times, or none
};

constexpr double kPixelsPerCm = 96.0 / 2.54;

std::vector<Step> Cycle(const std::map<std::string, Rect>& places) {
  auto cm = [](double value) { return static_cast<int>(std::lround(value * kPixelsPerCm)); };
  auto centre = [&](const char* name) {
    const auto found = places.find(name);
    if (found == places.end()) {
      Fail(std::string("the program did not place ") + name);
    }
    const Rect& r = found->second;
    return std::pair{r.x + r.w / 2, r.y + r.h / 2};
  };
  const auto [drawX, drawY] = centre("Command2");
  const auto [resetX, resetY] = centre("Command3");
  const Rect grid = places.at("Check1");
  const Rect spin = places.at("SpinButton2");
  const int spinX = spin.x + spin.w / 2;
  const int spinDownY = spin.y + spin.h * 3 / 4;
  const int spinUpY = spin.y + spin.h / 4;
  // A check box takes clicks on its box, at the left.
  const int gridX = grid.x + grid.h / 2;
  const int gridY = grid.y + grid.h / 2;
  return {
      {Input::Move, cm(2.5), cm(6.5), "pointer move"},
      {Input::Press, cm(2.5), cm(6.5), "press"},
      {Input::Release, cm(2.5), cm(6.5)},
      {Input::Move, cm(7.5), cm(3.5), "pointer move"},
      {Input::Press, cm(7.5), cm(3.5), "press"},
      {Input::Release, cm(7.5), cm(3.5)},
      {Input::Move, drawX, drawY},
      {Input::Press, drawX, drawY},
      {Input::Release, drawX, drawY, "Draw"},
      {Input::Move, gridX, gridY},
      {Input::Press, gridX, gridY},
      {Input::Release, gridX, gridY, "Show Grid"},
      {Input::Press, gridX, gridY},
      {Input::Release, gridX, gridY, "Show Grid"},
      {Input::Move, resetX, resetY},
      {Input::Press, resetX, resetY},
      {Input::Release, resetX, resetY, "Reset"},
      // The scale's units up by one and back: a spin button acts on the press.
      {Input::Move, spinX, spinDownY},
      {Input::Press, spinX, spinDownY, "spin"},
      {Input::Release, spinX, spinDownY},
      {Input::Move, spinX, spinUpY},
      {Input::Press, spinX, spinUpY, "spin"},
      {Input::Release, spinX, spinUpY},
      {Input::Move, cm(1.0), cm(1.0)},
  };
}

struct Program {
  std::string label;
  std::string displayName;
  std::string path;
  std::unique_ptr<Screen> screen;
  Child child;
  std::vector<Step> steps;
  std::vector<Expectation> expected;
  // action -> latencies of the current round
  std::map<std::string, std::vector<double>> latencies;
  std::map<std::string, std::vector<double>> roundMedians;
};

void Send(Screen& screen, const Step& step) {
  switch (step.input) {
    case Input::Move:
      screen.MoveTo(step.x, step.y);
      break;
    case Input::Press:
      screen.MoveTo(step.x, step.y);
      screen.Button(true);
      break;
    case Input::Release:
      screen.Button(false);
      break;
  }
}

void StartInteractive(Program& program) {
  program.screen = std::make_unique<Screen>(program.displayName);
  program.child = Launch(program.displayName, program.path);
  std::string buffer;
  Window window = 0;
  std::map<std::string, Rect> places;
  while (places.size() < 4) {
    const auto line = ReadLine(program.child.output, buffer, 20000);
    if (!line) {
      Fail(program.label + ": no window and places reported");
    }
    std::istringstream words(*line);
    std::string kind;
    words >> kind;
    if (kind == "window") {
      words >> window;
    } else if (kind == "place") {
      std::string name;
      Rect r;
      words >> name >> r.x >> r.y >> r.w >> r.h;
      places[name] = r;
    }
  }
  if (window == 0) {
    Fail(program.label + ": no window id");
  }
  program.screen->Follow(window, true);
  program.steps = Cycle(places);
  // Away from the controls, the picture settles first.
  program.screen->MoveTo(program.screen->width / 4, program.screen->height / 4);
  program.screen->Flush();
  program.screen->AwaitQuiet(300, 5000);
}

// Runs the cycle step by step, waiting for the window to settle after each; the pictures it
// leaves become the expectations.
void Calibrate(Program& program) {
  Screen& screen = *program.screen;
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<std::vector<std::uint32_t>> pictures;
    for (const Step& step : program.steps) {
      Send(screen, step);
      screen.Flush();
      if (!screen.AwaitQuiet(150, 5000)) {
        Fail(program.label + ": the window does not settle");
      }
      pictures.push_back(screen.Capture());
    }
    if (pass == 1) {
      program.expected.clear();
      for (std::size_t at = 0; at < pictures.size(); ++at) {
        const auto& before = pictures[(at + pictures.size() - 1) % pictures.size()];
        program.expected.push_back({pictures[at], Differences(before, pictures[at])});
      }
    }
  }
}

void RunStep(Program& program, std::size_t at, const std::vector<pid_t>& quiet) {
  Screen& screen = *program.screen;
  const Step& step = program.steps[at];
  if (step.measured != nullptr) {
    AwaitIdle(quiet, 3, 200);
  }
  const double start = NowMs();
  Send(screen, step);
  screen.Flush();
  const double took = AwaitPicture(screen, program.expected[at], start, 5000);
  if (took < 0) {
    Fail(program.label + ": the screen did not show the result of step " + std::to_string(at));
  }
  if (step.measured != nullptr) {
    program.latencies[step.measured].push_back(took);
  }
  screen.AwaitQuiet(10, 1000);
}

int Interact(int rounds, int cycles, bool control, const std::vector<std::string>& entries) {
  if (control && entries.size() < 3) {
    Fail("--control needs a program and two copies of another");
  }
  std::vector<Program> programs;
  for (const std::string& entry : entries) {
    const auto first = entry.find(',');
    const auto second = entry.find(',', first + 1);
    if (first == std::string::npos || second == std::string::npos) {
      Fail("expected <label>,<display>,<program>: " + entry);
    }
    Program program;
    program.label = entry.substr(0, first);
    program.displayName = entry.substr(first + 1, second - first - 1);
    program.path = entry.substr(second + 1);
    programs.push_back(std::move(program));
  }
  for (Program& program : programs) {
    StartInteractive(program);
    Calibrate(program);
  }
  // Idle before each timed step: the programs and their X servers, and what else was named.
  std::vector<pid_t> quiet = QuietPids();
  for (const Program& program : programs) {
    quiet.push_back(program.child.pid);
  }
  const char* interleave = std::getenv("BENCH_INTERLEAVE");
  const bool byCycle = interleave != nullptr && std::string(interleave) == "cycle";
  const std::vector<std::string> actions{"pointer move", "press", "Draw",
                                         "Show Grid",    "Reset", "spin"};
  // The pairs compared, numerator first: the first program with each other one; with a control,
  // the last two with each other instead of the first with the copy.
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (std::size_t other = 1; other < programs.size() - (control ? 1 : 0); ++other) {
    pairs.emplace_back(0, other);
  }
  if (control) {
    pairs.emplace_back(programs.size() - 2, programs.size() - 1);
  }
  // per pair, per action, one ratio a round
  std::vector<std::map<std::string, std::vector<double>>> ratios(pairs.size());
  for (int round = 0; round < rounds; ++round) {
    for (Program& program : programs) {
      program.latencies.clear();
    }
    // Step by step in turns (or cycle by cycle, BENCH_INTERLEAVE=cycle), alternating in
    // direction, so that the machine's moods weigh on every program alike: a burst of another
    // process's work lands on neighbouring steps of all of them.
    const std::size_t steps = programs[0].steps.size();
    for (int cycle = 0; cycle < cycles; ++cycle) {
      if (byCycle) {
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
          Program& program = programs[cycle % 2 == 0 ? turn : programs.size() - 1 - turn];
          for (std::size_t at = 0; at < steps; ++at) RunStep(program, at, quiet);
        }
        continue;
      }
      for (std::size_t at = 0; at < steps; ++at) {
        // Each step goes first in one direction and then in the other from cycle to cycle: an
        // order kept for a step weighs on its figures (up to a tenth).
        const bool forward = (static_cast<std::size_t>(cycle) + at) % 2 == 0;
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
          RunStep(programs[forward ? turn : programs.size() - 1 - turn], at, quiet);
        }
      }
    }
    for (Program& program : programs) {
      for (const auto& [action, values] : program.latencies) {
        program.roundMedians[action].push_back(Median(values));
      }
    }
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
      const auto [numerator, denominator] = pairs[pair];
      for (const std::string& action : actions) {
        ratios[pair][action].push_back(programs[numerator].roundMedians[action].back() /
                                       programs[denominator].roundMedians[action].back());
      }
    }
  }
  std::printf(
      "%d rounds of %d cycles; per action, the median over rounds of each round's median, ms;\n"
      "ratios: the median of the round ratios [its 95 %% confidence interval] (the rounds' "
      "range)\n",
      rounds, cycles);
  std::printf("  %-14s", "");
  for (const Program& program : programs) {
    std::printf(" %14.14s", program.label.c_str());
  }
  for (const auto& [numerator, denominator] : pairs) {
    const std::string title = (control && numerator != 0 ? "control: " : "") +
                              programs[numerator].label + " / " + programs[denominator].label;
    std::printf("   %-29.29s", title.c_str());
  }
  std::printf("\n");
  for (const std::string& action : actions) {
    std::printf("  %-14s", action.c_str());
    for (const Program& program : programs) {
      std::printf(" %11.3f ms", Median(program.roundMedians.at(action)));
    }
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
      const auto& values = ratios[pair][action];
      const auto [low, high] = MedianInterval(values);
      std::printf("   %5.3f [%5.3f-%5.3f] (%4.2f-%4.2f)", Median(values), low, high,
                  *std::min_element(values.begin(), values.end()),
                  *std::max_element(values.begin(), values.end()));
    }
    std::printf("\n");
  }
  if (std::getenv("BENCH_DEBUG") != nullptr) {
    for (Program& program : programs) {
      std::ifstream sched("/proc/" + std::to_string(program.child.pid) + "/schedstat");
      double ns = 0;
      sched >> ns;
      std::fprintf(stderr, "%s: %.1f ms on CPU\n", program.label.c_str(), ns / 1e6);
    }
  }
  for (Program& program : programs) {
    Stop(program.child);
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Start-up

struct Start {
  double ms;
  long peakKb;
  double cpuMs;
};

// The processor time a process has had so far.
double CpuMs(pid_t pid) {
  std::ifstream sched("/proc/" + std::to_string(pid) + "/schedstat");
  double ns = 0;
  sched >> ns;
  return ns / 1e6;
}

// One start: until the first mapped window shows `expected` (or, when calibrating, until it
// settles; its picture is then stored in `expected`).
Start TimeStart(const std::string& displayName, const std::string& path,
                std::vector<std::uint32_t>& expected, bool calibrate) {
  Screen screen(displayName);
  screen.WatchRoot();
  XSync(screen.display, False);
  const double start = NowMs();
  Child child = Launch(displayName, path);
  double took = -1;
  try {
    screen.AwaitMappedWindow(20000);
    if (calibrate) {
      // The first paint, then quiet: the start-up window's countdown first moves after a second.
      if (!screen.NextDamage(20000) || !screen.AwaitQuiet(300, 5000)) {
        Fail(path + ": the start-up window does not settle");
      }
      expected = screen.Capture();
      took = NowMs() - start;
    } else {
      Expectation whole{expected, Differences({}, expected)};
      if (static_cast<std::size_t>(screen.width) * screen.height != expected.size()) {
        Fail(path + ": the window's size changed");
      }
      took = AwaitPicture(screen, whole, start, 20000);
      if (took < 0) {
        Fail(path + ": the start-up window never showed its picture");
      }
    }
  } catch (...) {
    Stop(child);
    throw;
  }
  const double cpu = CpuMs(child.pid);
  const long peak = Stop(child);
  screen.Release();
  return {took, peak, cpu};
}

int Startup(int rounds, const std::string& displayName, const std::string& first,
            const std::string& second) {
  const std::vector<std::string> paths{first, second};
  std::vector<std::vector<std::uint32_t>> expected(2);
  for (int program = 0; program < 2; ++program) {
    TimeStart(displayName, paths[program], expected[program], true);
    // Warm: shared libraries and font caches.
    TimeStart(displayName, paths[program], expected[program], false);
  }
  std::vector<double> times[2];
  std::vector<double> peaks[2];
  std::vector<double> cpus[2];
  std::vector<double> timeRatios;
  std::vector<double> memoryRatios;
  for (int round = 0; round < rounds; ++round) {
    Start runs[2];
    for (int turn = 0; turn < 2; ++turn) {
      const int program = round % 2 == 0 ? turn : 1 - turn;
      runs[program] = TimeStart(displayName, paths[program], expected[program], false);
    }
    for (int program = 0; program < 2; ++program) {
      times[program].push_back(runs[program].ms);
      peaks[program].push_back(static_cast<double>(runs[program].peakKb));
      cpus[program].push_back(runs[program].cpuMs);
    }
    timeRatios.push_back(runs[0].ms / runs[1].ms);
    memoryRatios.push_back(static_cast<double>(runs[0].peakKb) /
                           static_cast<double>(runs[1].peakKb));
  }
  auto label = [](const std::string& path) { return path.substr(path.find_last_of('/') + 1); };
  std::printf("%d rounds, start to the first complete picture of the first window; medians\n",
              rounds);
  for (int program = 0; program < 2; ++program) {
    std::printf("  %-22s %8.1f ms %8.0f kB   processor %6.1f ms\n", label(paths[program]).c_str(),
                Median(times[program]), Median(peaks[program]), Median(cpus[program]));
  }
  std::printf("  time ratio   %.3f (rounds %.3f-%.3f)\n", Median(timeRatios),
              *std::min_element(timeRatios.begin(), timeRatios.end()),
              *std::max_element(timeRatios.begin(), timeRatios.end()));
  std::printf("  memory ratio %.3f (rounds %.3f-%.3f)\n", Median(memoryRatios),
              *std::min_element(memoryRatios.begin(), memoryRatios.end()),
              *std::max_element(memoryRatios.begin(), memoryRatios.end()));
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: tarvelo_screenlatency interact [--control] <rounds> <cycles> "
               "<label>,<display>,<program>...\n"
               "       tarvelo_screenlatency startup <rounds> <display> <program> <program>\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  XSetErrorHandler(IgnoreXError);
  try {
    if (args.size() >= 5 && args[0] == "interact") {
      const bool control = args[1] == "--control";
      const auto counts = args.begin() + (control ? 2 : 1);
      return Interact(std::stoi(counts[0]), std::stoi(counts[1]), control,
                      {counts + 2, args.end()});
    }
    if (args.size() == 5 && args[0] == "startup") {
      return Startup(std::stoi(args[1]), args[2], args[3], args[4]);
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "tarvelo_screenlatency: %s\n", failure.what());
    return 1;
  }
  return Usage();
}
