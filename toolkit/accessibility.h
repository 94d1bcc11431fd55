// What a screen reader is told of the program's windows: each is a frame (the main and start-up
// windows) or a dialog (the windows the main window owns), named by its caption, and holds only
// the controls that are not hidden, with the parts it paints or speaks itself.
#pragma once

#include <QObject>

class QAccessibleEvent;
class QWidget;

namespace tarvelo {

// Serves the program's windows from here on; later calls do nothing.
void UseProgramAccessibility();

// A window set up by SetUpToolWindow: served as a frame or dialog.
void MarkProgramWindow(QWidget& window);

// A control whose text a screen reader hears as part of another control's name (the scale
// ratio's numbers in "Scale 10 : 1"), so that it is not read a second time on its own.
void SpokenWithItsCaption(QWidget& control);

// A child of a window that is no widget (a painted area, a spoken message), read among the
// window's controls for as long as it exists.
void MarkAccessiblePart(QObject& part);

// Whether anything hears TellScreenReader: a screen reader on the accessibility bus, or a tap.
bool ScreenReaderListens();

// Sends one of the program's own accessibility events. Qt passes events on only while a screen
// reader listens, and never on the offscreen platform; a ScreenReaderTap hears them there too.
void TellScreenReader(QAccessibleEvent& event);

// Hears every event of TellScreenReader while it exists, so that the window tests can follow what
// a screen reader is told. A child of the application; one at a time.
class ScreenReaderTap : public QObject {
  Q_OBJECT

 public:
  ScreenReaderTap();

 signals:
  // Delivered before the event goes to the screen reader, while its object is as it was sent.
  void Told(QAccessibleEvent* event);
};

}  // namespace tarvelo
