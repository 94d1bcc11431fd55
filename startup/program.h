// The program's lifecycle: which windows exist, who is told of a close, when the event loop ends.
#pragma once

#include <QObject>
#include <memory>

#include "model/programstate.h"

namespace tarvelo {

class StartupWindow;
class MainWindow;

// Owns what the program knows, the main window (and, through it, the secondary windows' slots)
// and the start-up window.
// The program ends when the main window is closed, or the start-up window before the start
// button was pressed: every window closes, then Ended is emitted, once.
class Program : public QObject {
  Q_OBJECT

 public:
  // Creates the main window, then runs its load step: the start-up window is shown, the main
  // window waits hidden. Needs the application object.
  Program();
  ~Program() override;

 signals:
  // Every window has been closed; StartProgram leaves the event loop on it with status 0.
  void Ended();

 private:
  void ShowStartupWindow();
  void End();

  ProgramState state;
  std::unique_ptr<MainWindow> mainWindow;
  std::unique_ptr<StartupWindow> startupWindow;
  bool ended = false;
};

// Speaks the user's language (toolkit/language), then creates the one Program, whose end leaves the
// event loop; the Program is deleted as the loop ends, while the application object still exists.
void StartProgram();

}  // namespace tarvelo
