// Tarvelo's own start, as main() runs it, ending right after the start-up window's first paint.
#include <QApplication>

#include "startup/aboutbox.h"
#include "startup/program.h"
#include "tests/bench/quitafterfirstpaint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tarvelo::StartProgram();
  QuitAfterFirstPaint quitter;
  tarvelo::StartupWindow()->installEventFilter(&quitter);
  return QApplication::exec();
}
