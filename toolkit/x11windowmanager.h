// The X11 window manager the program runs under, where one needs a window told apart, and the
// type a tool window tells it each time it is shown.
#pragma once

class QWidget;

namespace tarvelo {

enum class X11WindowManager {
  Weston,   // weston's, through XWayland (toolkit/westonx11)
  Openbox,  // openbox, which frames a toolbar with a close box alone (MapAsToolbarUnderOpenbox)
  Other,    // another, or the program is not on X11
};

// The window manager by the name it gives itself on its check window (EWMH). Asked once.
X11WindowManager TheX11WindowManager();

// The types a tool window may tell the window manager instead of a utility window's.
enum class ToolWindowType { Dialog, Toolbar };

// Each time the window is shown as a tool window (Qt::Tool), it tells the window manager that
// type, before its utility and normal types; on X11 only.
void TellTypeOnShow(QWidget& window, ToolWindowType type);

// Under openbox, a tool window says it is a toolbar (a part torn off its main window, which it
// is). openbox gives a utility window minimise and maximise boxes whatever it asks (it lets no
// Motif hint take a box away), which leave a window of the program's narrowest width no room
// for its title; a toolbar it frames with its icon, its title and a close box, and handles
// otherwise as it handles a utility window. Elsewhere does nothing.
void MapAsToolbarUnderOpenbox(QWidget& window);

}  // namespace tarvelo
