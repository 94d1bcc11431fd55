// A class that a screen reader must see in its own way installs its own accessibility factory,
// once, when its first object is made: Qt keeps several, and asks each in turn only for an object
// it has no interface for yet.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

namespace tarvelo {

// Installs the factory at the first call; later calls do nothing.
template <QAccessible::InterfaceFactory factory>
void InstallFactoryOnce() {
  static const bool installed = (QAccessible::installFactory(factory), true);
  static_cast<void>(installed);
}

// The factory of a class whose every object a screen reader sees as one Accessible.
template <typename Object, typename Accessible>
QAccessibleInterface* ServedAs(const QString& /*className*/, QObject* object) {
  auto* served = qobject_cast<Object*>(object);
  return served != nullptr ? new Accessible(served) : nullptr;
}

}  // namespace tarvelo
