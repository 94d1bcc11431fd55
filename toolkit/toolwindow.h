// The fixed tool-window frame every window of the program uses.
#pragma once

#include <QString>

class QWidget;

namespace tarvelo {

// Fixed client size, a slim caption with a close box, no minimise or maximise box, not in the
// task bar, white background; placed by screen position. All measures in twips.
void SetUpToolWindow(QWidget& window, const char* objectName, const QString& caption, int leftTwips,
                     int topTwips, int clientWidthTwips, int clientHeightTwips);

// Names a control and places it in its window's client area, measured in twips. The control keeps
// its pointer events, so they never reach the window's own surface.
void PlaceControl(QWidget& control, const char* objectName, int leftTwips, int topTwips,
                  int widthTwips, int heightTwips);

// A white background for a control, whichever palette role its kind paints with.
void SetWhiteBackground(QWidget& control);

}  // namespace tarvelo
