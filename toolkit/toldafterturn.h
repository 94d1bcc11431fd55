// Names and values a press changes on several accessible objects at once (the scale ratio's
// parts and its spin buttons): each object has its new name or value at once, for whoever reads
// it, while a screen reader is told of the changes in the turn after the handler, once the screen
// shows them. Telling a screen reader of one change costs more than the whole repaint.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <functional>

namespace tarvelo {

class ChangesToldAfterTurn : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Runs the change; the name and value changes it makes are told in the turn, in their order,
  // each object's once. Every other event goes to the screen reader as it comes.
  void Hold(const std::function<void()>& change);

 protected:
  bool event(QEvent* event) override;

 private:
  struct Change {
    QPointer<QObject> object;
    QAccessible::Event type;
  };
  static void Take(QAccessibleEvent* event);

  QVector<Change> held;
};

}  // namespace tarvelo
