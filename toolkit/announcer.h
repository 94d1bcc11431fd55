// What a window says to a screen reader when something appears that takes no focus to be read
// by: a result, a change on the plot, the scale after a spin press.
//
// Qt 6.4 has no announcement of its own. Each message is a notification shown once:
// AT-SPI's object:state-changed:showing on an object of the notification role, which Orca speaks
// from whichever window it comes. The notifications stand on a line of the window that a screen
// reader sees as its status bar, so that Orca reads them without the word "notification". A
// message keeps its text for a few seconds after it is shown, for a screen reader to read it
// whole however late, and then is hidden; the few objects that carry them are made with the
// window's first messages and used again. A window that has an owner speaks through its owner,
// where the user works on: a screen reader would otherwise say the result twice, once more with
// the window it comes from.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "toolkit/accessiblepart.h"

class QWidget;

namespace tarvelo {

// One message: a part of its window's spoken line with the notification role, named by its text.
class Announcer;

class Announcement : public QObject {
  Q_OBJECT

 public:
  explicit Announcement(QObject& line);

  const QString& Message() const { return message; }
  bool Showing() const { return expiry.isActive(); }
  // Whether the message holds what the announcer said.
  bool From(const QObject* announcer) const { return sources.contains(announcer); }

 private:
  friend class SpokenLine;
  QString message;
  QList<const QObject*> sources;
  QTimer expiry;
};

// The line of a window that its messages stand on, made with its first message.
class SpokenLine : public AccessiblePart {
  Q_OBJECT

 public:
  // How long a message stays shown.
  static constexpr int kHeardForMs = 5000;
  // At most this many messages shown at once; a further one takes the place of the oldest. A
  // message is never given a new text while it is shown: a screen reader reads it from its
  // queue of events, at times a second late, and by then would find the new text.
  static constexpr int kMostShown = 32;

  explicit SpokenLine(QWidget& window);
  bool event(QEvent* event) override;

  // The line of the window, made if it has none yet.
  static SpokenLine& Of(QWidget& window);

  // Said once the event being handled is over, if the announcer's window is visible then; a
  // later message of the same announcer before that replaces this one, and the messages of
  // several windows in that time are said as one, each once.
  void Say(Announcer& from, const QString& message);

  // A control that stands on the line for a screen reader (a note that is heard as it shows),
  // read before the messages.
  void Carry(QWidget& control);
  QList<QObject*> Parts() const;

  const QList<Announcement*>& Messages() const { return messages; }
  // The message said last while it is shown, or null.
  Announcement* Latest() const;
  void Hide(Announcement& message);

 private:
  void SayCollected();
  Announcement& Free();

  struct Collected {
    QPointer<Announcer> from;
    QString message;
  };

  QList<QPointer<QWidget>> carried;
  QList<Announcement*> messages;
  QList<Collected> collected;
  QPointer<Announcement> latest;
};

class Announcer : public QObject {
  Q_OBJECT

 public:
  static constexpr int kHeardForMs = SpokenLine::kHeardForMs;

  explicit Announcer(QWidget& window);
  ~Announcer() override;
  Announcer(const Announcer&) = delete;
  Announcer& operator=(const Announcer&) = delete;

  // Said once the event being handled is over, if the window is visible then; a later message
  // before that replaces this one, so a command says one thing, with its texts as it left them.
  void Announce(const QString& message);

  // The message that holds what this window said last, while it is shown, or null.
  Announcement* Current() const;

  // Whether what it says is said: its window is visible.
  bool Speaks() const;

 private:
  QWidget& Speaker() const;

  QWidget& window;
  QPointer<SpokenLine> line;
};

}  // namespace tarvelo
