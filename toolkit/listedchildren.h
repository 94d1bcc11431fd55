// An accessible object whose children are a list it makes when asked (a window's controls, the
// status bar's messages, a menu's entries): the child at an index, and a child's index.
#pragma once

#include <QAccessible>
#include <QList>

namespace tarvelo {

template <typename Child>
QAccessibleInterface* ListedChild(const QList<Child*>& children, int index) {
  if (index < 0 || index >= children.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(children.at(index));
}

template <typename Child>
int IndexOfListed(const QList<Child*>& children, const QAccessibleInterface* child) {
  if (child == nullptr) return -1;
  return static_cast<int>(children.indexOf(child->object()));
}

}  // namespace tarvelo
