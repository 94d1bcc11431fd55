// Secondary windows and message boxes under weston's X11 window manager (weston through
// XWayland). It maps a utility window that has an owner as a part of the owner: fixed near the
// owner's corner, over the owner's title bar, never given the focus on a click, and a dialog over
// such a window ends weston. A window that says it is a dialog it maps as a window of its own:
// its whole frame and title, the focus on a click, above its owner, at a place weston chooses
// (toolkit/x11windowmanager's TellToolWindowType).
#pragma once

class QWidget;

namespace tarvelo {

// Whether the program runs on X11 with weston's window manager.
bool UnderWestonX11();

// Under weston's X11 window manager, which maximises and full-screens a window of fixed size too
// and leaves it at that size afterwards, the window of fixed size asks for its own size again
// after each such change; elsewhere does nothing.
void KeepFixedSizeUnderWeston(QWidget& window);

}  // namespace tarvelo
