#include "toolkit/transientnote.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <algorithm>

#include "toolkit/accessibility.h"
#include "toolkit/accessiblefactory.h"
#include "toolkit/announcer.h"

namespace tarvelo {

namespace {

// Of the notification role, so that Qt's own ObjectShow of the label is what a screen reader
// speaks.
class NoteAccessible : public QAccessibleWidget {
 public:
  explicit NoteAccessible(TransientNote* note)
      : QAccessibleWidget(note, QAccessible::Notification) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(static_cast<TransientNote*>(widget())->Line());
  }
};

}  // namespace

TransientNote::TransientNote(QWidget& window) : QLabel(&window) {
  InstallFactoryOnce<&ServedAs<TransientNote, NoteAccessible>>();
  SpokenLine& spokenLine = SpokenLine::Of(window);
  spokenLine.Carry(*this);
  line = &spokenLine;
  ReadUnderAnotherPart(*this);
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
  // With edges of 6 and a text 100 wide the note is 108 wide; the minimum keeps the 2 spare pixels
  // from passing the room's right edge.
  setGeometry(room.x(), room.y(),
              std::min(room.width(), metrics.horizontalAdvance(shown) + edges + 2), room.height());
  show();
  raise();
  // Starting a running timer restarts it, so a note that replaces another still stands for its
  // full time.
  expiry.start();
}

}  // namespace tarvelo
