// Tarvelo's main window on its own, shown at once, for the screen-latency benchmark.
#include <QApplication>

#include "mainwindow/mainwindow.h"
#include "tests/bench/reportplaces.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tarvelo::ProgramState program;
  tarvelo::MainWindow form(program);
  form.show();
  ReportPlaces(form);
  return QApplication::exec();
}
