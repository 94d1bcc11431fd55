/*
 * Swaps Qt's single update handler between two saved pointers, so Install must come before PutBack
 * or ForwardPast.
 */
#include "toolkit/handlerinfront.h"

namespace tarvelo {

void HandlerInFront::Install(QAccessible::UpdateHandler handler) {
  own = handler;
  before = QAccessible::installUpdateHandler(handler);
}

void HandlerInFront::PutBack() {
  QAccessible::installUpdateHandler(before);
  own = nullptr;
}

void HandlerInFront::ForwardPast(QAccessibleEvent* event) const {
  // Were own still installed, updateAccessibility would call it again with the same event.
  QAccessible::installUpdateHandler(before);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(own);
}

}  // namespace tarvelo
