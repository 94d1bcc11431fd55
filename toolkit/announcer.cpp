/*
 * Turns messages from several announcers into notifications listed under one line per speaking
 * window. Announce hands a message to that line, which collects messages until its turn event and
 * then joins them into one text. The text goes into an Announcement that is free or has been freed
 * for it, and a timer later hides it again. The accessible classes answer from these same objects,
 * so each object is updated before the event that reports it is sent.
 */
#include "toolkit/announcer.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "toolkit/accessiblefactory.h"
#include "toolkit/listedchildren.h"
#include "toolkit/screenreader.h"

namespace tarvelo {

namespace {

class LineAccessible : public PartAccessible {
 public:
  explicit LineAccessible(SpokenLine* line) : PartAccessible(line), line(line) {}

  // PartAccessible reports no children, so the line overrides all three child functions; they
  // share Parts(), which keeps count and indexes in agreement.
  int childCount() const override { return static_cast<int>(line->Parts().size()); }
  QAccessibleInterface* child(int index) const override {
    return ListedChild(line->Parts(), index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return IndexOfListed(line->Parts(), child);
  }
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return {};
    const Announcement* latest = line->Latest();
    return latest != nullptr ? latest->Message() : QString();
  }

 private:
  SpokenLine* line;
};

class AnnouncementAccessible : public PartAccessible {
 public:
  explicit AnnouncementAccessible(Announcement* announcement)
      : PartAccessible(announcement), announcement(announcement) {}

  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    // A hidden announcement stays in the line's list for reuse, so its state has to tell that it
    // is not showing.
    state.invisible = !announcement->Showing();
    return state;
  }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? announcement->Message() : QString();
  }

 private:
  Announcement* announcement;
};

QAccessibleInterface* SpokenAccessible(const QString& /*className*/, QObject* object) {
  if (auto* line = qobject_cast<SpokenLine*>(object)) return new LineAccessible(line);
  if (auto* announcement = qobject_cast<Announcement*>(object)) {
    return new AnnouncementAccessible(announcement);
  }
  return nullptr;
}

}  // namespace

Announcement::Announcement(QObject& line) : QObject(&line) {
  expiry.setSingleShot(true);
  expiry.setInterval(SpokenLine::kHeardForMs);
}

SpokenLine::SpokenLine(QWidget& window) : AccessiblePart(&window) {
  InstallFactoryOnce<&SpokenAccessible>();
}

SpokenLine& SpokenLine::Of(QWidget& window) {
  // Direct children only: the line of an owned window lies deeper in the tree and must not be
  // taken for this window's.
  if (auto* line = window.findChild<SpokenLine*>(QString(), Qt::FindDirectChildrenOnly)) {
    return *line;
  }
  auto* line = new SpokenLine(window);
  QAccessibleEvent created(line, QAccessible::ObjectCreated);
  TellScreenReader(created);
  return *line;
}

void SpokenLine::Carry(QWidget& control) {
  carried << &control;
}

QList<QObject*> SpokenLine::Parts() const {
  QList<QObject*> parts;
  for (const QPointer<QWidget>& control : carried) {
    // A carried control may be deleted before the line; its pointer is then null and it drops out
    // of the list.
    if (!control.isNull()) parts << control.data();
  }
  for (Announcement* message : messages) parts << message;
  return parts;
}

Announcement* SpokenLine::Latest() const {
  return !latest.isNull() && latest->Showing() ? latest.data() : nullptr;
}

void SpokenLine::Say(Announcer& from, const QString& message) {
  for (Collected& each : collected) {
    if (each.from == &from) {
      // A newer message from the same announcer replaces the waiting one but keeps its place in
      // the order. An empty one withdraws it, since SayCollected skips empty texts.
      each.message = message;
      return;
    }
  }
  collected.append({&from, message});
  // Only the first message of a batch posts a turn; the others are said in that same turn.
  if (collected.size() == 1) PostScreenReaderTurn(*this);
}

bool SpokenLine::event(QEvent* event) {
  if (event->type() != ScreenReaderTurn()) return AccessiblePart::event(event);
  SayCollected();
  return true;
}

Announcement& SpokenLine::Free() {
  for (Announcement* message : messages) {
    if (!message->Showing()) return *message;
  }
  if (messages.size() < kMostShown) {
    auto* message = new Announcement(*this);
    connect(&message->expiry, &QTimer::timeout, this, [this, message] { Hide(*message); });
    messages << message;
    QAccessibleEvent created(message, QAccessible::ObjectCreated);
    TellScreenReader(created);
    return *message;
  }
  // The one shown longest ago.
  Announcement* oldest = *std::min_element(
      messages.begin(), messages.end(), [](const Announcement* one, const Announcement* other) {
        // All timers run for the same interval, so the least time left marks the earliest start: a
        // message shown 300 ms before another has about 300 ms less remaining.
        return one->expiry.remainingTime() < other->expiry.remainingTime();
      });
  // Hidden first, so that a screen reader is told the old message went before the object gets a
  // new text.
  Hide(*oldest);
  return *oldest;
}

void SpokenLine::SayCollected() {
  QStringList texts;
  QList<const QObject*> from;
  // The list is emptied before anything is sent, so a message arriving meanwhile starts a new
  // batch with its own turn.
  for (const Collected& each : std::exchange(collected, {})) {
    if (each.from.isNull() || !each.from->Speaks() || each.message.isEmpty()) continue;
    from << each.from.data();
    // Two announcers with the same text are heard once, but both are kept as sources.
    if (!texts.contains(each.message)) texts << each.message;
  }
  QString said = texts.value(0);
  // Texts A, B and C become "A. B" and then "A. B. C"; a single text passes unchanged.
  for (qsizetype at = 1; at < texts.size(); ++at) {
    //: What a screen reader says for two messages at once, %1 the first (itself perhaps already
    //: joined) and %2 the next, each a sentence without its full stop: the language's own way of
    //: ending one sentence and beginning the next (Chinese "%1。%2", no space).
    said = tr("%1. %2").arg(said, texts.at(at));
  }
  if (said.isEmpty() || !ScreenReaderListens()) return;
  Announcement& message = Free();
  message.sources = std::move(from);
  // The new name is in place before the show event, so a reader that asks on that event gets this
  // text.
  if (message.message != said) {
    message.message = said;
    QAccessibleEvent renamed(&message, QAccessible::NameChanged);
    TellScreenReader(renamed);
  }
  message.expiry.start();
  latest = &message;
  QAccessibleEvent shown(&message, QAccessible::ObjectShow);
  TellScreenReader(shown);
}

void SpokenLine::Hide(Announcement& message) {
  message.expiry.stop();
  QAccessibleEvent hidden(&message, QAccessible::ObjectHide);
  TellScreenReader(hidden);
}

Announcer::Announcer(QWidget& owner) : QObject(&owner), window(owner) {}

Announcer::~Announcer() {
  // A message spoken through the owner goes with the window it came from.
  if (Announcement* current = Current(); current != nullptr && line->parent() != &window) {
    // A line whose parent is the announcer's own window needs no hiding here, as it goes with that
    // window. Current() has already ruled out a line that is gone.
    line->Hide(*current);
  }
}

QWidget& Announcer::Speaker() const {
  QWidget* owner = window.parentWidget();
  // The parent may be a control inside a window, so its top-level window is taken.
  return owner != nullptr ? *owner->window() : window;
}

Announcement* Announcer::Current() const {
  if (line.isNull()) return nullptr;
  for (Announcement* message : line->Messages()) {
    if (message->Showing() && message->From(this)) return message;
  }
  return nullptr;
}

bool Announcer::Speaks() const {
  // Asked when the turn comes, not when the message is given: a window hidden in between loses its
  // message.
  return window.isVisible();
}

void Announcer::Announce(const QString& message) {
  if (!ScreenReaderListens()) return;
  // Looked up at each call, because the window may have been given an owner since the last one.
  line = &SpokenLine::Of(Speaker());
  line->Say(*this, message);
}

}  // namespace tarvelo
