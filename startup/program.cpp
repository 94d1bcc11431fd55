#include "startup/program.h"

#include <QApplication>
#include <QPointer>

#include "mainwindow/form1.h"
#include "startup/aboutbox.h"
#include "startup/lifecycle.h"
#include "toolkit/appicon.h"
#include "toolkit/fonts.h"

namespace tarvelo {

namespace {

QPointer<Form1> mainWindow;
QPointer<AboutBox> startupWindow;

// The main window's load step: the start-up window comes first, the main window waits hidden.
void ShowStartupWindow(Form1& form1) {
  startupWindow = new AboutBox(form1);
  QObject::connect(startupWindow, &AboutBox::ClosedBeforeStart, startupWindow, &EndProgram);
  startupWindow->show();
  form1.hide();
}

void DeleteWindows() {
  delete startupWindow.data();
  delete mainWindow.data();
}

}  // namespace

void StartProgram() {
  RegisterFontSubstitutes();
  QApplication::setWindowIcon(ApplicationIcon());
  // The program ends only through EndProgram, never because Qt saw its last window go.
  QApplication::setQuitOnLastWindowClosed(false);

  mainWindow = new Form1;
  QObject::connect(mainWindow, &Form1::Closed, mainWindow, &EndProgram);
  mainWindow->secondaryWindows().SetTerminationHook(&EndProgram);
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &DeleteWindows);

  ShowStartupWindow(*mainWindow);
}

Form1* MainWindow() {
  return mainWindow;
}

AboutBox* StartupWindow() {
  return startupWindow;
}

}  // namespace tarvelo
