// A child of a window that is no widget (a painted area, the line the spoken messages stand on),
// read among the window's controls for as long as it exists; and the base of what a screen reader
// is told of such a part.
#pragma once

#include <QAccessibleObject>
#include <QObject>

namespace tarvelo {

class AccessiblePart : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
};

// A part that is no widget: its window (or the part it stands in) is its parent, and it has no
// children of its own.
class PartAccessible : public QAccessibleObject {
 public:
  using QAccessibleObject::QAccessibleObject;

  QAccessibleInterface* parent() const override;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
};

}  // namespace tarvelo
