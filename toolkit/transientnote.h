// A short note that stands for a few seconds and goes by itself: no button, no focus taken, and
// the pointer passes through it to the window. A screen reader hears it as a notification when
// it shows.
#pragma once

#include <QLabel>
#include <QTimer>

namespace tarvelo {

class TransientNote : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kShownForMs = 4000;

  explicit TransientNote(QWidget& window);

  // Where a screen reader finds it: on the window's status bar, so that it is read without the
  // word "notification".
  QObject* Line() const { return line; }

  // Where the note may stand: it takes the room's left part that its text needs, and a text too
  // long for the room loses its middle to an ellipsis (a screen reader hears it whole).
  void SetRoom(const QRect& room);

  // Shows the text afresh, also over a note still standing, so that it is heard again.
  void ShowNote(const QString& text);

 private:
  QTimer expiry;
  QRect room;
  QObject* line = nullptr;
};

}  // namespace tarvelo
