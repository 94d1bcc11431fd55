// Opening the window system. When Qt cannot open a display it aborts with a core dump and a hint
// to reinstall; the program instead says in one line which display it could not open and ends
// with status 1.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QApplication;

namespace tarvelo {

inline constexpr int kNoDisplayStatus = 1;

// The line for a display that cannot be tried at all: no window system chosen (-platform or
// QT_QPA_PLATFORM) and neither DISPLAY nor WAYLAND_DISPLAY set. Empty when there is one to try.
QString NoDisplayLine(const QStringList& arguments);

// The window system the program opens when the user chose none: X11 wherever there is an X
// display, XWayland included, since the program places each of its windows by its screen
// position and Wayland lets no program place its windows; native Wayland only where it is the
// one display there is. Empty when the user chose one or there is none.
QString DefaultWindowSystem(const QStringList& arguments);

// The line for a display that Qt could not open, naming it as the user set it.
QString DisplayFailureLine(const QStringList& arguments);

// Creates the application on the chosen window system, or else on DefaultWindowSystem. With no
// display to try, prints NoDisplayLine and gives nullptr; when the display cannot be opened,
// prints DisplayFailureLine and ends the process with status 1.
// What Qt reports while it opens the display is passed on once the display is open. The
// arguments are those of argv, read for -platform and -display.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char* argv[], const QStringList& arguments);

}  // namespace tarvelo
