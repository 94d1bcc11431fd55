// Shows the main window on the real display, places two points and ticks "Show Grid", then saves
// what the window shows. Stays open a while afterwards, so that the whole screen can be taken too.
// Usage: screenshot_main OUTPUT.png [HOLD_MS]
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QtTest>
#include <cstdio>

#include "mainwindow/form1.h"
#include "pointerevents.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png [HOLD_MS]\n", argv[0]);
    return 2;
  }
  const QString output = QString::fromLocal8Bit(argv[1]);
  const int holdMs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;

  tarvelo::Form1 form;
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
  std::fflush(stdout);
  QTimer::singleShot(holdMs, &application, &QApplication::quit);
  return QApplication::exec();
}
