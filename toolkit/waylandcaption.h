// The caption bar of a window natively on Wayland where the compositor's frame would not do:
// where the compositor draws no frames (GNOME Shell, weston), the window system's frame would be
// Qt's own, which offers minimise and maximise boxes whatever the window asks for and leaves a
// narrow window's title only the room those boxes leave; and where the compositor's frames give
// every window a minimise box (KWin), a window that must have a close box only would get one, and
// the narrowest would have no room left for its title. There the program's windows have no such
// frame, and each gets this slim caption of its own: its title, a close box, and a drag that moves
// the window. It stands just above the window, in a surface of its own tied to the window's, so
// that nothing in the window moves; the window declares itself as the two together, so that the
// compositor places the whole window and gives the caption its clicks.
#pragma once

class QPainter;
class QRasterWindow;
class QRect;
class QWidget;

namespace tarvelo {

// The boxes a window's caption may offer beside its title. The program's own caption draws a
// close box alone whichever is asked for: only a compositor's frame has a minimise box.
enum class CaptionBoxes {
  CloseOnly,         // the tool windows and the message box
  MinimiseAndClose,  // the main and start-up windows
};

// Whether a window with those boxes has the program's own caption: natively on Wayland where the
// compositor draws no frames, and, for a window with a close box only, where the compositor's
// frames would give it a minimise box. Elsewhere (sway, and KWin for the other windows) the window
// asks for the compositor's frame.
bool ProgramDrawsCaption(CaptionBoxes boxes);

// Gives the window its caption wherever the program may draw one, if the window is frameless
// when it is shown (its flags say which, and may change until then); elsewhere does nothing.
void AddWaylandCaption(QWidget& window);

// The caption of the window, made whatever the window system: a window tied to the window's own,
// above it. For the tests.
QRasterWindow* MakeCaption(QWidget& window);

// Draws the window's caption in the given rectangle: its title and the close box.
void PaintCaption(QPainter& painter, const QRect& whole, const QWidget& window);

}  // namespace tarvelo
