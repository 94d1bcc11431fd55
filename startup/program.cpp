#include "startup/program.h"

#include <QApplication>

#include "mainwindow/mainwindow.h"
#include "startup/qtsettings.h"
#include "startup/startupwindow.h"
#include "toolkit/appicon.h"
#include "toolkit/fonts.h"
#include "toolkit/language.h"

namespace tarvelo {

Program::Program() {
  KeepNoQtSettings();
  RegisterFontSubstitutes();
  QApplication::setWindowIcon(ApplicationIcon());
  // The program ends only through End, never because Qt saw its last window go.
  QApplication::setQuitOnLastWindowClosed(false);

  mainWindow = std::make_unique<MainWindow>(state);
  connect(mainWindow.get(), &MainWindow::Closed, this, &Program::End);
  ShowStartupWindow();
}

Program::~Program() {
  // The start-up window holds a reference to the main window.
  startupWindow.reset();
  mainWindow.reset();
}

// The main window's load step: the start-up window comes first, the main window waits hidden.
void Program::ShowStartupWindow() {
  startupWindow = std::make_unique<StartupWindow>(*mainWindow);
  connect(startupWindow.get(), &StartupWindow::ClosedBeforeStart, this, &Program::End);
  startupWindow->show();
  mainWindow->hide();
}

void Program::End() {
  // Closing the windows below reports their closes here again.
  if (ended) return;
  ended = true;
  QApplication::closeAllWindows();
  emit Ended();
}

void StartProgram() {
  UseUserLanguage();
  auto* program = new Program;
  QObject::connect(program, &Program::Ended, qApp, [] { QCoreApplication::exit(0); });
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [program] { delete program; });
}

}  // namespace tarvelo
