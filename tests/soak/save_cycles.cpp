// Saving the picture many times must leave the heap where it stood: the save dialog is kept for
// the run, and a save gives back all it took. Each cycle saves through the real dialog (Qt's own,
// answered through its name box, at 96 dpi) and removes the file again, so the folder stays as it
// was. The heap in use (malloc's own count) is read after the first 20 saves and at the end.
//
// Usage: tarvelo_save_cycles <saves> <bound in kB>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "mainwindow/mainwindow.h"
#include "model/programstate.h"
#include "tests/soak/heapinuse.h"

using namespace tarvelo;
using tarvelo::test::HeapInUse;

namespace {

constexpr long kSettleSaves = 20;

// One save: Ctrl+S's command, its dialog answered with the name once it shows.
bool SaveOnce(QAction& save, const QString& path) {
  bool answered = false;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    answer.stop();
    // The smallest picture: the dialog's cost is what is measured.
    dialog->selectNameFilter(QStringLiteral("PNG image, 96 dpi (*.png)"));
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
    // As the Save button does.
    QMetaObject::invokeMethod(dialog, "accept");
    answered = true;
  });
  answer.start(0);
  save.trigger();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return answered && QFile::remove(path);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tarvelo_save_cycles <saves> <bound in kB>\n");
    return 2;
  }
  const long saves = std::strtol(argv[1], nullptr, 10);
  const long long boundKb = std::strtoll(argv[2], nullptr, 10);
  QTemporaryDir home;
  qputenv("HOME", QFile::encodeName(home.path()));
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QApplication application(argc, argv);
  ProgramState program;
  MainWindow form(program);
  form.show();
  auto* save = form.findChild<QAction*>(QStringLiteral("SavePicture"));
  const QString path = QDir(home.path()).filePath(QStringLiteral("plot.png"));

  long long settled = 0;
  for (long at = 1; at <= saves; ++at) {
    if (!SaveOnce(*save, path)) {
      std::fprintf(stderr, "save %ld did not write %s\n", at, qPrintable(path));
      return 1;
    }
    if (at == kSettleSaves) settled = HeapInUse();
  }
  const long long end = HeapInUse();
  const long long grownKb = (end - settled) / 1024;
  std::printf("saves: heap after %ld: %lld kB, after %ld: %lld kB, grown %lld kB (bound %lld kB)\n",
              kSettleSaves, settled / 1024, saves, end / 1024, grownKb, boundKb);
  return grownKb <= boundKb ? 0 : 1;
}
