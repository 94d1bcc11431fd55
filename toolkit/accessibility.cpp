/*
 * Describes the program's windows, spin buttons, plotting area and spoken messages to screen
 * readers through Qt's accessibility interfaces. Callers mark objects with dynamic properties;
 * when Qt needs an interface for an object, the installed factory picks a class by the object's
 * type and marks, or leaves it to Qt. A marked window works out its list of children from those
 * marks on each query, so nothing has to be kept in step. Events go the other way, first to a tap
 * inside the program if there is one, then to Qt.
 */
#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QList>
#include <QWidget>

#include "toolkit/accessiblearea.h"
#include "toolkit/announcer.h"
#include "toolkit/spinbutton.h"
#include "toolkit/transientnote.h"

namespace tarvelo {

namespace {

// Names of dynamic properties. On an object that was not marked the property is an invalid
// QVariant, which toBool() turns into false.
constexpr const char* kProgramWindow = "tarveloProgramWindow";
constexpr const char* kSpokenWithCaption = "tarveloSpokenWithCaption";
constexpr const char* kAccessiblePart = "tarveloAccessiblePart";

// Count, child and index all go through Spoken(), so their numbering agrees as long as the
// controls do not change between calls.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window) {}

  // Asked each time: a window gets its owner only after it is made.
  QAccessible::Role role() const override {
    return widget()->parentWidget() != nullptr ? QAccessible::Dialog : QAccessible::Window;
  }

  int childCount() const override { return static_cast<int>(Spoken().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QObject*> spoken = Spoken();
    if (index < 0 || index >= spoken.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(spoken.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    // indexOf gives -1 for an object outside the list, such as a control hidden since.
    return static_cast<int>(Spoken().indexOf(child->object()));
  }

 private:
  // The controls a user can see: hidden ones and the numbers spoken with a caption left out,
  // and the owned windows, which are windows of their own; then the parts that are no widgets.
  QList<QObject*> Spoken() const {
    QList<QObject*> spoken;
    for (QObject* child : widget()->children()) {
      auto* control = qobject_cast<QWidget*>(child);
      // Layouts, timers and other helper objects are children too, and stay out unless marked as a
      // part.
      if (control == nullptr) {
        if (child->property(kAccessiblePart).toBool()) spoken.append(child);
        continue;
      }
      // isHidden() rather than !isVisible(): a control in a window not yet shown is invisible
      // without being hidden, and still belongs in the list.
      if (control->isWindow() || control->isHidden() ||
          control->property(kSpokenWithCaption).toBool()) {
        continue;
      }
      spoken.append(control);
    }
    return spoken;
  }
};

// A part that is no widget: its window is its parent, and it has no children.
class PartAccessible : public QAccessibleObject {
 public:
  using QAccessibleObject::QAccessibleObject;

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
};

// The plotting area: a chart, never focused, at its place in the window.
class AreaAccessible : public PartAccessible {
 public:
  explicit AreaAccessible(AccessibleArea* area) : PartAccessible(area), area(area) {}

  QAccessible::Role role() const override { return QAccessible::Chart; }
  QAccessible::State state() const override {
    QAccessible::State state;
    // The area is no widget and has no visibility of its own, so its window's is reported.
    state.invisible = !area->Window().isVisible();
    state.readOnly = true;
    return state;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return area->Name();
    if (kind == QAccessible::Description) return area->Description();
    return {};
  }
  QRect rect() const override {
    const QRect place = area->Place();
    // Place() is relative to the window, but Qt wants screen coordinates: a place at 20, 30 in a
    // window whose origin is at 100, 200 is reported at 120, 230, its size unchanged.
    return {area->Window().mapToGlobal(place.topLeft()), place.size()};
  }

 private:
  AccessibleArea* area;
};

// One spoken message: a notification named by its text.
class AnnouncementAccessible : public PartAccessible {
 public:
  explicit AnnouncementAccessible(Announcement* announcement)
      : PartAccessible(announcement), announcement(announcement) {}

  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? announcement->Message() : QString();
  }

 private:
  Announcement* announcement;
};

// A spin button reports the value its arrows change, read-only: the program sets it, never the
// screen reader.
class SpinAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinAccessible(SpinButton* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast is needed because the result is a void pointer: the value interface is the second
    // base class, and a plain this would point at the first.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }

  QVariant currentValue() const override { return Spin()->ReportedValue(); }
  // The override is required by the interface; leaving it empty is what makes the read-only state
  // true.
  void setCurrentValue(const QVariant& /*value*/) override {}
  QVariant maximumValue() const override { return Spin()->ReportedMaximum(); }
  QVariant minimumValue() const override { return Spin()->ReportedMinimum(); }
  QVariant minimumStepSize() const override { return 1.0; }

 private:
  // The static cast holds because the constructor accepts nothing but a SpinButton.
  SpinButton* Spin() const { return static_cast<SpinButton*>(widget()); }
};

// Qt may call this for each class an object inherits; the class name is ignored, so the object
// alone decides. Returning nullptr lets Qt go on to its own interfaces. The new interface belongs
// to Qt.
QAccessibleInterface* ProgramAccessible(const QString& /*className*/, QObject* object) {
  if (auto* area = qobject_cast<AccessibleArea*>(object)) return new AreaAccessible(area);
  if (auto* announcement = qobject_cast<Announcement*>(object)) {
    return new AnnouncementAccessible(announcement);
  }
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (widget->isWindow() && widget->property(kProgramWindow).toBool()) {
    return new WindowAccessible(widget);
  }
  if (auto* spin = qobject_cast<SpinButton*>(widget)) return new SpinAccessible(spin);
  if (qobject_cast<TransientNote*>(widget) != nullptr) {
    return new QAccessibleWidget(widget, QAccessible::Notification);
  }
  return nullptr;
}

// Finds the tap as a direct child of the application, where its constructor puts it; nullptr
// before the application exists or without a tap.
ScreenReaderTap* Tap() {
  QCoreApplication* application = QCoreApplication::instance();
  return application == nullptr
             ? nullptr
             : application->findChild<ScreenReaderTap*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

void UseProgramAccessibility() {
  // A static local is initialised once, so marking many windows installs the factory a single
  // time. The comma supplies a value, as installFactory returns none.
  static const bool installed = (QAccessible::installFactory(&ProgramAccessible), true);
  static_cast<void>(installed);
}

// Mark a window before its interface is first asked for: Qt keeps the interface it made for an
// object, and a later mark would not replace it.
void MarkProgramWindow(QWidget& window) {
  UseProgramAccessibility();
  window.setProperty(kProgramWindow, true);
}

void SpokenWithItsCaption(QWidget& control) {
  control.setProperty(kSpokenWithCaption, true);
}

void MarkAccessiblePart(QObject& part) {
  UseProgramAccessibility();
  part.setProperty(kAccessiblePart, true);
}

bool ScreenReaderListens() {
  return QAccessible::isActive() || Tap() != nullptr;
}

void TellScreenReader(QAccessibleEvent& event) {
  // The tap receives a pointer to the caller's own event, so a receiver should read it during the
  // call and not store it.
  if (ScreenReaderTap* tap = Tap()) emit tap->Told(&event);
  QAccessible::updateAccessibility(&event);
}

ScreenReaderTap::ScreenReaderTap() : QObject(QCoreApplication::instance()) {}

}  // namespace tarvelo
