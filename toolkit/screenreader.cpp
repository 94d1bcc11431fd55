#include "toolkit/screenreader.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTimer>

namespace tarvelo {

namespace {

ScreenReaderTap* Tap() {
  QCoreApplication* application = QCoreApplication::instance();
  return application == nullptr
             ? nullptr
             : application->findChild<ScreenReaderTap*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

bool ScreenReaderListens() {
  return QAccessible::isActive() || Tap() != nullptr;
}

void TellScreenReader(QAccessibleEvent& event) {
  if (ScreenReaderTap* tap = Tap()) emit tap->Told(&event);
  QAccessible::updateAccessibility(&event);
}

QEvent::Type ScreenReaderTurn() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void PostScreenReaderTurn(QObject& receiver) {
  // A tap takes the turn with the posted events, so that a test follows it without running the
  // event loop.
  if (Tap() != nullptr) {
    QCoreApplication::postEvent(&receiver, new QEvent(ScreenReaderTurn()), Qt::LowEventPriority);
    return;
  }
  // Not 0 ms: Qt makes that a posted call, which comes before the repaint.
  QTimer::singleShot(1, &receiver, [&receiver] {
    QEvent turn(ScreenReaderTurn());
    QCoreApplication::sendEvent(&receiver, &turn);
  });
}

ScreenReaderTap::ScreenReaderTap() : QObject(QCoreApplication::instance()) {}

}  // namespace tarvelo
