// Shows the main window on the real display, places two points and ticks "Show Grid", then saves
// what the window shows. Then finds the gradient and the equation and opens the accuracy and key-in
// windows, and stays open a while, so that the whole screen can be taken too. PALETTE is the
// desktop's: light (the default), dark or "high contrast".
// Usage: screenshot_main OUTPUT.png [HOLD_MS [PALETTE]]
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QtTest>
#include <cstdio>

#include "mainwindow/mainwindow.h"
#include "palettes.h"
#include "pointerevents.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png [HOLD_MS]\n", argv[0]);
    return 2;
  }
  const QString output = QString::fromLocal8Bit(argv[1]);
  const int holdMs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
  const QString palette = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("light");
  if (!tarvelo::test::UseDesktopPalette(palette)) {
    std::fprintf(stderr, "no palette %s\n", argv[3]);
    return 2;
  }

  tarvelo::ProgramState program;

  tarvelo::MainWindow form(program);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) {
    std::fprintf(stderr, "the main window was never shown\n");
    return 1;
  }
  using tarvelo::test::CmToWindow;
  tarvelo::test::MoveOnSurface(form, CmToWindow(2.9, 7.1));
  tarvelo::test::PressOnSurface(form, CmToWindow(3, 7));
  tarvelo::test::MoveOnSurface(form, CmToWindow(7.2, 3.1));
  tarvelo::test::PressOnSurface(form, CmToWindow(7.5, 2.5));
  form.findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
  QTest::qWait(200);

  if (!form.grab().save(output)) {
    std::fprintf(stderr, "could not write %s\n", argv[1]);
    return 1;
  }
  std::printf("saved %s\n", argv[1]);
  for (const char* command : {"Command5", "Command1", "Command4", "Command6"}) {
    QTest::mouseClick(form.findChild<QWidget*>(QString::fromLatin1(command)), Qt::LeftButton);
  }
  std::fflush(stdout);
  QTimer::singleShot(holdMs, &application, &QApplication::quit);
  return QApplication::exec();
}
