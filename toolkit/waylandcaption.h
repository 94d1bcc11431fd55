// The caption bar of a window natively on Wayland. There the window system's frame is Qt's own,
// which offers minimise and maximise boxes whatever the window asks for and leaves a narrow
// window's title only the room those boxes leave; so the program's windows have no such frame
// there, and each gets this slim caption of its own: its title, a close box, and a drag that
// moves the window. It stands just above the window, as a frame's caption does, in a surface of
// its own tied to the window's, so that nothing in the window moves.
#pragma once

class QWidget;

namespace tarvelo {

// On Wayland, gives the window its caption; elsewhere does nothing.
void AddWaylandCaption(QWidget& window);

}  // namespace tarvelo
