// What a screen reader is told of the program's windows: each is a frame (the main and start-up
// windows, and the result windows, which never take the focus) or a dialog (the other windows the
// main window owns), named by its caption, and holds only
// the controls that are not hidden, the menu it has open, and the parts it paints or speaks
// itself (AccessiblePart).
#pragma once

class QWidget;

namespace tarvelo {

// Serves the program's windows from here on, also to a screen reader started later; later calls
// do nothing.
void UseProgramAccessibility();

// A window set up by SetUpToolWindow: served as a frame or dialog.
void MarkProgramWindow(QWidget& window);

// A control whose text a screen reader hears as part of another control's name (the scale
// ratio's numbers in "Scale 10 : 1"), so that it is not read a second time on its own.
void SpokenWithItsCaption(QWidget& control);

// A control that a screen reader finds under another part of its window (the picture note on the
// window's status bar), not among the window's own controls.
void ReadUnderAnotherPart(QWidget& control);

}  // namespace tarvelo
