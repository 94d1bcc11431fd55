// A menu that pops up over its window and that a screen reader hears as a menu of that window,
// named by its title, each entry with the keys that run it without the menu.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace tarvelo {

class KeyedMenu : public QMenu {
  Q_OBJECT

 public:
  KeyedMenu(const QString& title, QWidget& window);

  // The entry the menu opened on, until another is chosen: a screen reader hears the menu's
  // name with it, and not again at each entry.
  const QAction* OpenedOn() const { return openedOn; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool opening = false;
  QPointer<QAction> openedOn;
};

}  // namespace tarvelo
