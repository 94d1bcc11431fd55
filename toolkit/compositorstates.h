// A window of fixed size under a Wayland compositor. The compositor may maximise or full-screen
// any window (weston's Super+Shift+M and Super+Shift+F), and the protocol makes a maximised window
// take exactly the size it is given: kept at its fixed size, it ends the program's connection.
// So on Wayland the window takes the size it is given, and asks at once to be normal again, which
// gives it back its own size.
#pragma once

class QWidget;

namespace tarvelo {

// On Wayland, keeps the window in its normal state; elsewhere does nothing.
void KeepNormalState(QWidget& window);

}  // namespace tarvelo
