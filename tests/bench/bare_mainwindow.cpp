// The bare program's main window on its own, shown at once, for the screen-latency benchmark.
#include <QApplication>

#include "tests/bench/barewindows.h"
#include "tests/bench/reportplaces.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  bare::MainWindow window;
  window.show();
  ReportPlaces(window);
  return QApplication::exec();
}
