#include "toolkit/transientnote.h"

#include <QAccessible>

#include "toolkit/accessibility.h"

namespace tarvelo {

TransientNote::TransientNote(QWidget& window) : QLabel(&window) {
  UseProgramAccessibility();
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setWordWrap(true);
  // A thin frame tells it from the window's captions.
  setFrameShape(QFrame::Box);
  setMargin(2);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  hide();
  expiry.setSingleShot(true);
  expiry.setInterval(kShownForMs);
  connect(&expiry, &QTimer::timeout, this, &QWidget::hide);
}

void TransientNote::ShowNote(const QString& text) {
  // Hidden first, so that showing it again is heard again.
  hide();
  setText(text);
  setAccessibleName(text);
  show();
  raise();
  expiry.start();
}

}  // namespace tarvelo
