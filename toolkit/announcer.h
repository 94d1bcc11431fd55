// What a window says to a screen reader when something appears that takes no focus to be read
// by: a result, a change on the plot, the scale after a spin press.
//
// Qt 6.4 has no announcement of its own. Each message becomes a notification of the window,
// shown once: AT-SPI's object:state-changed:showing on an object of the notification role, which
// Orca speaks from whichever window it comes. It stays among the window's parts for a few
// seconds, for a screen reader to read it whole, and then goes. A window that has an owner speaks
// through its owner, where the user works on: a screen reader would otherwise say the result
// twice, once more with the window it comes from.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace tarvelo {

// One message: a part of its window with the notification role, named by its text.
class Announcement : public QObject {
  Q_OBJECT

 public:
  Announcement(QWidget& window, const QString& message);

  const QString& Message() const { return message; }

 private:
  QString message;
};

class Announcer : public QObject {
  Q_OBJECT

 public:
  // How long a message stays among the window's parts.
  static constexpr int kHeardForMs = 5000;

  explicit Announcer(QWidget& window);
  ~Announcer() override;
  Announcer(const Announcer&) = delete;
  Announcer& operator=(const Announcer&) = delete;

  // Said once the event being handled is over, if the window is visible then; a later message
  // before that replaces this one, so a command says one thing, with its texts as it left them.
  void Announce(const QString& message);

  // The message among the parts of the window that speaks now, or null.
  Announcement* Current() const { return current; }

 private:
  void Speak();
  void Withdraw();
  QWidget& Speaker() const;

  QWidget& window;
  QString pending;
  bool queued = false;
  QPointer<Announcement> current;
  QTimer expiry;
};

}  // namespace tarvelo
