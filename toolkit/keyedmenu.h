// A menu that pops up over its window and that a screen reader hears as a menu of that window,
// named by its title, each entry with the keys that run it without the menu.
#pragma once

#include <QMenu>

namespace tarvelo {

class KeyedMenu : public QMenu {
  Q_OBJECT

 public:
  KeyedMenu(const QString& title, QWidget& window);
};

}  // namespace tarvelo
