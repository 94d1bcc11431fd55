// What tells a screen reader of the program's own changes: whether one listens, and the one way
// the program's events reach it (and a tap that the window tests make to follow them).
#pragma once

#include <QEvent>
#include <QObject>

class QAccessibleEvent;

namespace tarvelo {

// Whether anything hears TellScreenReader: a screen reader on the accessibility bus, or a tap.
bool ScreenReaderListens();

// Sends one of the program's own accessibility events. Qt passes events on only while a screen
// reader listens, and never on the offscreen platform; a ScreenReaderTap hears them there too.
void TellScreenReader(QAccessibleEvent& event);

// The event that gives a part its turn to tell the screen reader, a millisecond after the event
// being handled: the window's repaint and its pixels go to the screen first, and what the program
// tells a screen reader follows.
QEvent::Type ScreenReaderTurn();
void PostScreenReaderTurn(QObject& receiver);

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
