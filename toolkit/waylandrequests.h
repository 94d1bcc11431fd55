// Requests the program makes of the Wayland compositor itself, on the objects Qt made for a
// window, where Qt's own Wayland platform has no way to ask them: Qt 6.4 declares a window's
// geometry as its own surface alone, and sends a fixed window's maximum as lifted whenever the
// window may take a maximised size.
#pragma once

#include <QRect>
#include <QSize>

class QWindow;

namespace tarvelo {

// Whether the compositor draws the windows' frames where a window asks it to (xdg-decoration:
// KWin, sway, and not GNOME Shell or weston). Asked once; false off Wayland.
bool CompositorOffersFrames();

// Whether the compositor's frames give every window a minimise box, whatever the window asks:
// KWin's (its decorations, which KDE's frame palettes colour, show one for any window it can
// minimise, and it can minimise every ordinary window). Asked once; false off Wayland.
bool CompositorFramesOfferMinimise();

// Whether the compositor may maximise a window of fixed size and then holds it to exactly the
// size it gave, ending the connection of a program whose window keeps its own (weston's desktop
// shell). GNOME Shell, KWin and sway maximise no window of fixed size, and hold none to a size.
bool CompositorHoldsStatesToSize();

// The part of the window's surface tree that is the window itself, in the window's logical
// coordinates: what the compositor places, stacks and shows as the window. Applied with the next
// frame.
void DeclareWindowGeometry(QWindow& window, const QRect& geometry);

// The minimum and maximum size the compositor is told, both the given logical size.
void DeclareFixedSize(QWindow& window, const QSize& size);

}  // namespace tarvelo
