#include "toolkit/announcer.h"

#include <QAccessible>
#include <QWidget>

#include "toolkit/accessibility.h"

namespace tarvelo {

Announcement::Announcement(QWidget& window, const QString& text) : QObject(&window), message(text) {
  MarkAccessiblePart(*this);
}

Announcer::Announcer(QWidget& owner) : QObject(&owner), window(owner) {
  expiry.setSingleShot(true);
  expiry.setInterval(kHeardForMs);
  connect(&expiry, &QTimer::timeout, this, &Announcer::Withdraw);
}

Announcer::~Announcer() {
  // A message spoken through the owner goes with the window it came from.
  Withdraw();
}

QWidget& Announcer::Speaker() const {
  QWidget* owner = window.parentWidget();
  return owner != nullptr ? *owner->window() : window;
}

void Announcer::Announce(const QString& message) {
  pending = message;
  if (queued) return;
  queued = true;
  QMetaObject::invokeMethod(this, &Announcer::Speak, Qt::QueuedConnection);
}

void Announcer::Speak() {
  queued = false;
  if (!window.isVisible() || pending.isEmpty() || !ScreenReaderListens()) return;
  // A new object for each message, so that no screen reader reads an earlier text it kept.
  Withdraw();
  current = new Announcement(Speaker(), pending);
  QAccessibleEvent created(current.data(), QAccessible::ObjectCreated);
  TellScreenReader(created);
  QAccessibleEvent shown(current.data(), QAccessible::ObjectShow);
  TellScreenReader(shown);
  expiry.start();
}

void Announcer::Withdraw() {
  expiry.stop();
  if (current.isNull()) return;
  Announcement* leaving = current.data();
  current.clear();
  QAccessibleEvent hidden(leaving, QAccessible::ObjectHide);
  TellScreenReader(hidden);
  QAccessibleEvent gone(leaving, QAccessible::ObjectDestroyed);
  TellScreenReader(gone);
  delete leaving;
}

}  // namespace tarvelo
