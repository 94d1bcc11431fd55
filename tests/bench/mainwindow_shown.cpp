// Tarvelo's main window on its own, shown at once, for the screen-latency benchmark. Built alike
// in an earlier tree, whose main window was Form1 and held its own state.
#include <QApplication>
#include <QEvent>

#if __has_include("model/programstate.h")
#include "mainwindow/mainwindow.h"
#include "model/programstate.h"
#else
#include "mainwindow/form1.h"
#endif
#include "tests/bench/reportplaces.h"

namespace {

// The plotting area's tooltip comes when the pointer rests, between the benchmark's steps; the
// bare program has none, and the pictures the benchmark waits for would not hold it.
class NoToolTips : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    return event->type() == QEvent::ToolTip || QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
#if __has_include("model/programstate.h")
  tarvelo::ProgramState program;
  tarvelo::MainWindow form(program);
#else
  tarvelo::Form1 form;
#endif
  NoToolTips noToolTips;
  form.installEventFilter(&noToolTips);
  form.show();
  ReportPlaces(form);
  return QApplication::exec();
}
