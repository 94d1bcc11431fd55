// The caption bar of a window natively on Wayland where the compositor draws no frames (GNOME
// Shell, weston). There the window system's frame would be Qt's own, which offers minimise and
// maximise boxes whatever the window asks for and leaves a narrow window's title only the room
// those boxes leave; so the program's windows have no such frame there, and each gets this slim
// caption of its own: its title, a close box, and a drag that moves the window. It stands just
// above the window, in a surface of its own tied to the window's, so that nothing in the window
// moves; the window declares itself as the two together, so that the compositor places the
// whole window and gives the caption its clicks.
#pragma once

class QPainter;
class QRasterWindow;
class QRect;
class QWidget;

namespace tarvelo {

// Whether the program's windows have its own caption: natively on Wayland where the compositor
// draws no frames. Where it does (KWin, sway), the windows ask for its frame instead.
bool ProgramDrawsCaptions();

// Where the program draws captions, gives the window its caption; elsewhere does nothing.
void AddWaylandCaption(QWidget& window);

// The caption of the window, made whatever the window system: a window tied to the window's own,
// above it. For the tests.
QRasterWindow* MakeCaption(QWidget& window);

// Draws the window's caption in the given rectangle: its title and the close box.
void PaintCaption(QPainter& painter, const QRect& whole, const QWidget& window);

}  // namespace tarvelo
