#include "toolkit/transientnote.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <algorithm>

namespace tarvelo {

namespace {

// Of the notification role, so that Qt's own ObjectShow of the label is what a screen reader
// speaks.
QAccessibleInterface* NoteAccessible(const QString& /*className*/, QObject* object) {
  auto* note = qobject_cast<TransientNote*>(object);
  return note != nullptr ? new QAccessibleWidget(note, QAccessible::Notification) : nullptr;
}

}  // namespace

TransientNote::TransientNote(QWidget& window) : QLabel(&window) {
  static const bool served = (QAccessible::installFactory(&NoteAccessible), true);
  static_cast<void>(served);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // A thin frame tells it from the window's captions.
  setFrameShape(QFrame::Box);
  setMargin(2);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  hide();
  expiry.setSingleShot(true);
  expiry.setInterval(kShownForMs);
  connect(&expiry, &QTimer::timeout, this, &QWidget::hide);
}

void TransientNote::SetRoom(const QRect& place) {
  room = place;
  setGeometry(room);
}

void TransientNote::ShowNote(const QString& text) {
  // Hidden first, so that showing it again is heard again.
  hide();
  const int edges =
      2 * (frameWidth() + margin()) + contentsMargins().left() + contentsMargins().right();
  const QFontMetrics metrics(font(), this);
  const QString shown = metrics.elidedText(text, Qt::ElideMiddle, room.width() - edges);
  setText(shown);
  setAccessibleName(text);
  setGeometry(room.x(), room.y(),
              std::min(room.width(), metrics.horizontalAdvance(shown) + edges + 2), room.height());
  show();
  raise();
  expiry.start();
}

}  // namespace tarvelo
