// Closing and reopening each secondary window many times must leave the heap where it stood: a
// window that is closed gives back all it took. Each cycle opens the window as the program does,
// lets it paint, and closes it with its close box. The heap in use (malloc's own count) is read
// after the first 100 cycles and at the end; the growth between them is checked against a bound.
//
// Usage: tarvelo_window_cycles <cycles> <bound in kB> [window...]
//        windows: keyin accuracy equation gradient (default: all four)
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/mainwindow.h"
#include "tests/soak/heapinuse.h"
#include "toolkit/units.h"

using namespace tarvelo;
using tarvelo::test::HeapInUse;

namespace {

constexpr long kSettleCycles = 100;

void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Kind {
  const char* name;
  const char* window;  // the window's objectName
  // Opens the window as the program's own command does.
  std::function<void(MainWindow&)> open;
};

void Click(MainWindow& form1, const char* command) {
  form1.findChild<QPushButton*>(QString::fromLatin1(command))->click();
}

// Two points placed by pointer presses on the plotting area, at graph (-2, -2) and (2, 2), so
// that Find Gradient and Find Equation show their windows.
void PlacePoints(MainWindow& form1) {
  for (const QPointF cm : {QPointF(3, 7), QPointF(7, 3)}) {
    const QPointF at = units::CmToPixels(cm.x(), cm.y());
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, at, form1.mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(&form1, &event);
    }
  }
}

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds{
      {"keyin", "Form5", [](MainWindow& form1) { Click(form1, "Command6"); }},
      {"accuracy", "Form2", [](MainWindow& form1) { Click(form1, "Command4"); }},
      {"equation", "Form3", [](MainWindow& form1) { Click(form1, "Command1"); }},
      {"gradient", "Form4", [](MainWindow& form1) { Click(form1, "Command5"); }},
  };
  return kinds;
}

QWidget* VisibleWindow(const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->objectName() == QLatin1String(name)) return window;
  }
  return nullptr;
}

// Opens, paints and closes the window; false when it did not open or did not go.
bool Cycle(MainWindow& form1, const Kind& kind) {
  kind.open(form1);
  QPointer<QWidget> window = VisibleWindow(kind.window);
  if (window.isNull() || !window->isVisible()) return false;
  window->grab();
  window->close();
  Settle();
  return window.isNull();
}

// The offscreen platform says at every opening that it cannot raise a window.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  qt_message_output(type, context, text);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  qInstallMessageHandler(QuietPlatformNotes);
  if (argc < 3) {
    std::fprintf(stderr, "usage: tarvelo_window_cycles <cycles> <bound in kB> [window...]\n");
    return 2;
  }
  const long cycles = std::strtol(argv[1], nullptr, 10);
  const long long boundBytes = std::strtoll(argv[2], nullptr, 10) * 1024;
  std::vector<std::string> chosen(argv + 3, argv + argc);

  ProgramState program;

  MainWindow form1(program);
  form1.show();
  Settle();
  PlacePoints(form1);

  int failures = 0;
  for (const Kind& kind : Kinds()) {
    if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), kind.name) == chosen.end()) {
      continue;
    }
    long long settled = 0;
    for (long cycle = 1; cycle <= cycles; ++cycle) {
      if (!Cycle(form1, kind)) {
        std::fprintf(stderr, "%s: cycle %ld did not open and close the window\n", kind.name, cycle);
        return 1;
      }
      if (cycle == kSettleCycles) settled = HeapInUse();
    }
    const long long end = HeapInUse();
    const long long growth = end - settled;
    const double perCycle =
        cycles > kSettleCycles ? static_cast<double>(growth) / (cycles - kSettleCycles) : 0.0;
    const bool within = growth <= boundBytes;
    std::printf(
        "%-9s heap after %ld cycles %.1f kB, after %ld cycles %.1f kB: %+.1f kB (%+.3f kB a "
        "cycle) %s\n",
        kind.name, kSettleCycles, settled / 1024.0, cycles, end / 1024.0, growth / 1024.0,
        perCycle / 1024.0, within ? "within the bound" : "OVER THE BOUND");
    std::fflush(stdout);
    failures += within ? 0 : 1;
  }
  return failures == 0 ? 0 : 1;
}
