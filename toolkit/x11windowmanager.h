// The X11 window manager the program runs under, where one needs a window told apart, and the
// type a tool window tells it each time it is shown.
#pragma once

class QWidget;

namespace tarvelo {

enum class X11WindowManager {
  Weston,   // weston's, through XWayland (toolkit/westonx11)
  Openbox,  // openbox, which frames a toolbar with a close box alone (TellToolWindowType)
  Other,    // another, or the program is not on X11
};

// The window manager by the name it gives itself on its check window (EWMH). Asked once.
X11WindowManager TheX11WindowManager();

// Each time the window is shown as a tool window (Qt::Tool), it tells the window manager the type
// that window manager frames as the program's tool windows are meant, before its utility and
// normal types; on X11 only, and only where the utility type does not serve:
// - weston's maps a utility window that has an owner as a part of the owner (toolkit/westonx11)
//   and a dialog as a window of its own: there it says it is a dialog;
// - openbox gives a utility window minimise and maximise boxes whatever it asks (it lets no Motif
//   hint take a box away), which leave a window of the program's narrowest width no room for its
//   title; a toolbar (a part torn off its main window, which it is) it frames with its icon, its
//   title and a close box, and handles otherwise as a utility window: there it says it is a
//   toolbar.
void TellToolWindowType(QWidget& window);

}  // namespace tarvelo
