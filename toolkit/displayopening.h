// Opening the window system. When Qt cannot open a display it aborts with a core dump and a hint
// to reinstall; the program instead says in one line which display it could not open and ends
// with status 1. A QT_SCALE_FACTOR that UnusableScaleLine names is set aside, with that line.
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

// The scales the windows open at, from QT_SCALE_FACTOR: at 0 or below Qt's geometry divides by
// zero or turns over, and far above the screen's coordinates leave their range.
inline constexpr double kSmallestScaleFactor = 0.5;
inline constexpr double kLargestScaleFactor = 8.0;

// The line for a QT_SCALE_FACTOR of Qt's reading outside those scales, which the program sets
// aside to open at scale 1; empty for none, one within them, or one Qt does not read as a number.
QString UnusableScaleLine(const QByteArray& scaleFactor);

// The line for a display that Qt could not open, naming it as the user set it.
QString DisplayFailureLine(const QStringList& arguments);

// Creates the application on the chosen window system, or else on DefaultWindowSystem. With no
// display to try, prints NoDisplayLine and gives nullptr; when the display cannot be opened,
// prints DisplayFailureLine and ends the process with status 1.
// What Qt reports while it opens the display is passed on once the display is open. The
// arguments are those of argv, read for -platform and -display.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char* argv[], const QStringList& arguments);

}  // namespace tarvelo
