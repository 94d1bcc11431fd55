// What one command painted on the main window's picture, gathered so that the window is asked to
// show it once: one rectangle for the plotting area and one for whatever lies beyond it. Asking
// for each figure on its own makes the window system copy each one to the screen by itself.
#pragma once

#include <QRect>

namespace tarvelo {

class RepaintRegion {
 public:
  // The plotting area as far as its figures reach, in logical pixels.
  explicit RepaintRegion(const QRect& plotZone);

  void Add(const QRect& touched);
  // Every rectangle gathered since the last Take, at most two, and nothing after.
  // The first is inside the plotting area, the second beyond it; either may be empty.
  struct Parts {
    QRect plot;
    QRect beyond;
  };
  Parts Take();

 private:
  QRect zone;
  QRect inside;
  QRect outside;
};

}  // namespace tarvelo
