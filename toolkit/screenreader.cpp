#include "toolkit/screenreader.h"

#include <QAccessible>
#include <QCoreApplication>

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

ScreenReaderTap::ScreenReaderTap() : QObject(QCoreApplication::instance()) {}

}  // namespace tarvelo
