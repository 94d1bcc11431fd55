/*
 * Finds a part's parent interface through its QObject parent.
 */
#include "toolkit/accessiblepart.h"

#include <QAccessible>

namespace tarvelo {

QAccessibleInterface* PartAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(object()->parent());
}

}  // namespace tarvelo
