// The bare program's start: its start-up window shown in Tarvelo's faces, its main window made and
// hidden, as Tarvelo starts.
#include <QApplication>

#include "tests/bench/barewindows.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  bare::MainWindow mainWindow;
  bare::StartupWindow startupWindow(mainWindow);
  startupWindow.show();
  mainWindow.hide();
  return QApplication::exec();
}
