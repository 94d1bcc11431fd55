// What the window system the program runs on lets it do.
#pragma once

namespace tarvelo {

// Native Wayland: the compositor places every window, and a program's windows stand only in
// the relations it declares (a parent for each secondary window and dialog).
bool OnWayland();

// Whether the desktop's own dialogs (its file chooser) can be made children of the program's
// window: on X11 they can, on Wayland they run as a program of their own with no parent, so the
// program's own dialogs stand in for them there.
bool DesktopDialogsHaveAParent();

}  // namespace tarvelo
