// Keeping a window on its screen. A window whose place would put part of it outside the
// available area of its screen (the screen less its panels) moves, as little as it must, to lie
// within it; a window that fits stays exactly at its place.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <optional>

class QWidget;

namespace tarvelo {

// What a window's place on the screen is the place of.
enum class PlacedBy { OuterCorner, ClientArea };

// The top-left corner of the frame moved as little as it must for the frame to lie within the
// available area. A frame larger than the area keeps its top-left corner in it, so that its
// caption and its close box stay within reach.
QPoint FittedFrameCorner(const QRect& frame, const QRect& available);

// A window's place as a fit sees it.
struct WindowPlace {
  QRect client;        // the client area on the screen
  QPoint outerCorner;  // where the window's place puts the frame's corner
  PlacedBy placedBy = PlacedBy::OuterCorner;
  // The window manager's frame, once it has drawn one; else a framed window of the program's,
  // whose frame stands in for it.
  std::optional<QMargins> frame;
  QMargins standIn;
  QRect available;  // of the screen the window is on
};

// The fit's two passes over a window: once when it is shown, with the frame it has or else the
// stand-in, and once more when the window manager's frame first arrives. Each gives how far the
// window moves; nothing when it stays.
class ScreenFitPasses {
 public:
  std::optional<QPoint> Shown(const WindowPlace& place);
  // At each move or resize of the shown window.
  std::optional<QPoint> Changed(const WindowPlace& place);
  // Whether the frame's true size has been taken into account: later moves change nothing.
  bool Settled() const { return frameKnown; }

 private:
  bool frameKnown = false;
};

// Keeps the window within its screen each time it is shown, and once more when the window
// manager has framed it and the frame's true size is known. A second call only changes what
// the window's place is the place of.
void KeepOnScreen(QWidget& window, PlacedBy placedBy);

}  // namespace tarvelo
