#include "toolkit/toldafterturn.h"

#include <algorithm>
#include <utility>

#include "toolkit/handlerinfront.h"
#include "toolkit/screenreader.h"

namespace tarvelo {

namespace {

// Qt's update handler is a plain function: what it holds for, and its place in front of the
// handler it stands in for while it does.
struct Holding {
  ChangesToldAfterTurn* holder = nullptr;
  HandlerInFront inFront;
};

Holding& Now() {
  static Holding holding;
  return holding;
}

bool Held(QAccessible::Event type) {
  return type == QAccessible::NameChanged || type == QAccessible::ValueChanged;
}

}  // namespace

void ChangesToldAfterTurn::Hold(const std::function<void()>& change) {
  // Qt passes no event on while no screen reader listens: nothing to hold.
  Holding& holding = Now();
  if (!QAccessible::isActive() || holding.holder != nullptr) {
    change();
    return;
  }
  // Changes still held wait for a turn already asked for.
  const bool turnAsked = !held.isEmpty();
  {
    // Put back also when the change stops at a failure.
    struct Standing {
      Holding& holding;
      ~Standing() {
        holding.inFront.PutBack();
        holding.holder = nullptr;
      }
    } standing{holding};
    holding.holder = this;
    holding.inFront.Install(&ChangesToldAfterTurn::Take);
    change();
  }
  if (!held.isEmpty() && !turnAsked) PostScreenReaderTurn(*this);
}

void ChangesToldAfterTurn::Take(QAccessibleEvent* event) {
  if (!Held(event->type()) || event->object() == nullptr) {
    Now().inFront.ForwardPast(event);
    return;
  }
  auto& held = Now().holder->held;
  const bool known = std::any_of(held.cbegin(), held.cend(), [&](const Change& change) {
    return change.object == event->object() && change.type == event->type();
  });
  if (!known) held.push_back({event->object(), event->type()});
}

bool ChangesToldAfterTurn::event(QEvent* event) {
  if (event->type() != ScreenReaderTurn()) return QObject::event(event);
  const QVector<Change> told = std::exchange(held, {});
  for (const Change& change : told) {
    if (change.object.isNull()) continue;
    if (change.type == QAccessible::ValueChanged) {
      // The value as it now stands, as the screen reader would read it.
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(change.object);
      QAccessibleValueInterface* value =
          accessible != nullptr ? accessible->valueInterface() : nullptr;
      if (value == nullptr) continue;
      QAccessibleValueChangeEvent changed(change.object, value->currentValue());
      QAccessible::updateAccessibility(&changed);
    } else {
      QAccessibleEvent changed(change.object, change.type);
      QAccessible::updateAccessibility(&changed);
    }
  }
  return true;
}

}  // namespace tarvelo
