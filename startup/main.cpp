#include <QApplication>

#include "startup/program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tarvelo::StartProgram();
  return QApplication::exec();
}
