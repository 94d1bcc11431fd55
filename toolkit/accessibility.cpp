#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QWidget>

#include "toolkit/spinbutton.h"

namespace tarvelo {

namespace {

constexpr const char* kProgramWindow = "tarveloProgramWindow";
constexpr const char* kSpokenWithCaption = "tarveloSpokenWithCaption";

class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window) {}

  // Asked each time: a window gets its owner only after it is made.
  QAccessible::Role role() const override {
    return widget()->parentWidget() != nullptr ? QAccessible::Dialog : QAccessible::Window;
  }

  int childCount() const override { return static_cast<int>(Spoken().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> spoken = Spoken();
    if (index < 0 || index >= spoken.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(spoken.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(Spoken().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  // The controls a user can see: hidden ones and the numbers spoken with a caption left out,
  // and the owned windows, which are windows of their own.
  QList<QWidget*> Spoken() const {
    QList<QWidget*> spoken;
    for (QObject* child : widget()->children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (control == nullptr || control->isWindow() || control->isHidden() ||
          control->property(kSpokenWithCaption).toBool()) {
        continue;
      }
      spoken.append(control);
    }
    return spoken;
  }
};

QAccessibleInterface* ProgramAccessible(const QString& /*className*/, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (widget->isWindow() && widget->property(kProgramWindow).toBool()) {
    return new WindowAccessible(widget);
  }
  if (qobject_cast<SpinButton*>(widget) != nullptr) {
    return new QAccessibleWidget(widget, QAccessible::SpinBox);
  }
  return nullptr;
}

}  // namespace

void UseProgramAccessibility() {
  static const bool installed = (QAccessible::installFactory(&ProgramAccessible), true);
  static_cast<void>(installed);
}

void MarkProgramWindow(QWidget& window) {
  UseProgramAccessibility();
  window.setProperty(kProgramWindow, true);
}

void SpokenWithItsCaption(QWidget& control) {
  control.setProperty(kSpokenWithCaption, true);
}

}  // namespace tarvelo
