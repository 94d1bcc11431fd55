#include "toolkit/keyedmenu.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPointer>
#include <QWindow>

#include "toolkit/accessiblefactory.h"
#include "toolkit/listedchildren.h"

namespace tarvelo {

namespace {

// Qt would make the popup a child of the application, which lists no popups: a screen reader
// would find it nowhere, and take the window for one it had left when the menu opened.
class MenuAccessible : public QAccessibleWidget {
 public:
  explicit MenuAccessible(KeyedMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

  QAccessibleInterface* parent() const override {
    QWidget* window = widget()->parentWidget();
    return QAccessible::queryAccessibleInterface(window != nullptr ? window->window() : nullptr);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return Menu()->title();
    return QAccessibleWidget::text(kind);
  }

  // By the menu's own numbering of its actions, which its focus events give.
  int childCount() const override { return static_cast<int>(Menu()->actions().size()); }
  QAccessibleInterface* child(int index) const override {
    return ListedChild(Menu()->actions(), index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return IndexOfListed(Menu()->actions(), child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAction* action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
    return action != nullptr ? QAccessible::queryAccessibleInterface(action) : nullptr;
  }

 private:
  QMenu* Menu() const { return static_cast<QMenu*>(widget()); }
};

class EntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  EntryAccessible(KeyedMenu* menu, QAction* action) : menu(menu), action(action) {}

  bool isValid() const override { return !menu.isNull() && !action.isNull(); }
  QObject* object() const override { return action; }
  QWindow* window() const override { return menu->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(menu.data());
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return QString(action->text()).remove(u'&');
    if (kind == QAccessible::Accelerator) return Keys();
    // Orca says no popup menu's name or role with its entries.
    if (kind == QAccessible::Description && menu->OpenedOn() == action.data()) {
      //: What a screen reader says after the first entry of a menu: the menu's name, such as
      //: "Picture".
      return QCoreApplication::translate("tarvelo::KeyedMenu", "%1 menu").arg(menu->title());
    }
    return {};
  }
  void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
  QRect rect() const override {
    const QRect place = menu->actionGeometry(action);
    return {menu->mapToGlobal(place.topLeft()), place.size()};
  }
  QAccessible::Role role() const override {
    return action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !menu->isVisible() || !action->isVisible();
    state.disabled = !action->isEnabled();
    state.focusable = true;
    state.focused = menu->activeAction() == action.data();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name != pressAction() || !action->isEnabled()) return;
    menu->hide();
    action->trigger();
  }
  // In AT-SPI's own form, "mnemonic;sequence;shortcut": a screen reader says the shortcut with
  // the entry.
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name != pressAction() || Keys().isEmpty()) return {};
    return {QStringLiteral(";;") + Keys()};
  }

 private:
  QString Keys() const { return action->shortcut().toString(QKeySequence::NativeText); }

  QPointer<KeyedMenu> menu;
  QPointer<QAction> action;
};

QAccessibleInterface* KeyedMenuAccessible(const QString& /*className*/, QObject* object) {
  if (auto* menu = qobject_cast<KeyedMenu*>(object)) return new MenuAccessible(menu);
  auto* action = qobject_cast<QAction*>(object);
  if (action == nullptr) return nullptr;
  for (QObject* user : action->associatedObjects()) {
    if (auto* menu = qobject_cast<KeyedMenu*>(user)) return new EntryAccessible(menu, action);
  }
  return nullptr;
}

}  // namespace

KeyedMenu::KeyedMenu(const QString& title, QWidget& window) : QMenu(title, &window) {
  InstallFactoryOnce<&KeyedMenuAccessible>();
  connect(this, &QMenu::hovered, this, [this](QAction* chosen) {
    openedOn = opening ? chosen : nullptr;
    opening = false;
  });
}

void KeyedMenu::showEvent(QShowEvent* event) {
  opening = true;
  openedOn = nullptr;
  QMenu::showEvent(event);
}

}  // namespace tarvelo
