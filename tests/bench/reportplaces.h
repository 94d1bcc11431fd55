// For the screen-latency benchmark: a program tells it which window to follow and where the
// controls it clicks lie, in pixels of the window.
#pragma once

#include <QWidget>
#include <cstdio>

inline void ReportPlaces(QWidget& window) {
  std::printf("window %llu\n", static_cast<unsigned long long>(window.winId()));
  for (const char* name : {"Check1", "Command2", "Command3", "SpinButton2"}) {
    if (const auto* control = window.findChild<QWidget*>(QString::fromLatin1(name))) {
      const QRect at = control->geometry();
      std::printf("place %s %d %d %d %d\n", name, at.x(), at.y(), at.width(), at.height());
    }
  }
  std::fflush(stdout);
}
