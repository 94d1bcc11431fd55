// The fixed tool-window frame every window of the program uses.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace tarvelo {

// Fixed client size, a slim caption with a close box, no minimise or maximise box, not in the
// task bar, white background, the program's default font; its outer corner placed by screen
// position, and kept on the screen (toolkit/screenfit). All measures in twips.
// A window with an owner (a Qt parent) stacks above it and never has a task-bar entry.
void SetUpToolWindow(QWidget& window, const char* objectName, const QString& caption, int leftTwips,
                     int topTwips, int clientWidthTwips, int clientHeightTwips);

// The program's own entry in the task bar (and so in Alt+Tab), for the main and start-up windows:
// a window with neither that entry nor a minimise box could not be found again once covered.
void KeepTaskBarEntry(QWidget& window);

// Places the window's client area, not its frame, at a screen position in twips.
void PlaceClientArea(QWidget& window, int leftTwips, int topTwips);

// Gives an ownerless window an owner: it stacks above the owner and has no task-bar entry.
void SetOwner(QWidget& window, QWidget& owner);

// Names a control and places it in its window's client area, measured in twips, in the default
// font until it is given its own; mirrored in a right-to-left language, at W - x - w in a window
// of width W. The control keeps its pointer events, so they never reach the window's own surface.
void PlaceControl(QWidget& control, const char* objectName, int leftTwips, int topTwips,
                  int widthTwips, int heightTwips);

// A white background and black text for a control, whichever palette roles its kind paints with.
void SetWhiteBackground(QWidget& control);

// A label placed as PlaceControl places it, on a white background, its text from the given corner.
QLabel* PlaceLabel(QWidget& window, const char* objectName, const QString& text, int leftTwips,
                   int topTwips, int widthTwips, int heightTwips,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

}  // namespace tarvelo
