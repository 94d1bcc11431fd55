// The bare program's start: its start-up window shown, its main window made and hidden, as
// Tarvelo starts. Built with BARE_STARTUP_FACES, the start-up window shows Tarvelo's faces.
#include <QApplication>

#include "tests/bench/barewindows.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  bare::MainWindow mainWindow;
#ifdef BARE_STARTUP_FACES
  const bare::StartupFaces faces;
  bare::StartupWindow startupWindow(mainWindow, &faces);
#else
  bare::StartupWindow startupWindow(mainWindow);
#endif
  startupWindow.show();
  mainWindow.hide();
  return QApplication::exec();
}
