#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QObject>
#include <QSet>
#include <QWidget>

#include "toolkit/accessiblefactory.h"
#include "toolkit/accessiblepart.h"
#include "toolkit/listedchildren.h"
#include "toolkit/screenreaderstart.h"

namespace tarvelo {

namespace {

// The marks are kept here rather than as properties of the objects: the window's children are
// asked for at every read of its tree, and a dynamic property is looked up by its name.
class Marked {
 public:
  void Add(QObject& object) {
    if (objects.contains(&object)) return;
    objects.insert(&object);
    QObject::connect(&object, &QObject::destroyed, [this](QObject* gone) { objects.remove(gone); });
  }
  bool Has(const QObject* object) const { return objects.contains(object); }

 private:
  QSet<const QObject*> objects;
};

// Kept for the process, never deleted: a window may go after the statics do.
Marked& ProgramWindows() {
  static Marked& windows = *new Marked;
  return windows;
}

// Spoken with a caption, or read under another part.
Marked& NotListed() {
  static Marked& controls = *new Marked;
  return controls;
}

class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window) {}

  // Asked each time: a window gets its owner only after it is made. An owned window that takes
  // the keyboard asks for an answer (a dialog); one that only shows a result, and never takes the
  // focus, is a frame of its own, which a screen reader does not count as a dialog left unanswered
  // on each return to the main window.
  QAccessible::Role role() const override {
    const bool asksForAnAnswer = widget()->parentWidget() != nullptr &&
                                 !widget()->testAttribute(Qt::WA_ShowWithoutActivating);
    return asksForAnAnswer ? QAccessible::Dialog : QAccessible::Window;
  }

  // The caption also while the window is minimised, where Qt would give its icon text.
  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) text = widget()->windowTitle();
    return text;
  }

  int childCount() const override { return static_cast<int>(Spoken().size()); }

  QAccessibleInterface* child(int index) const override { return ListedChild(Spoken(), index); }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return IndexOfListed(Spoken(), child);
  }

 private:
  // The controls a user can see: hidden ones, the numbers spoken with a caption and the controls
  // read under another part left out,
  // and the owned windows, which are windows of their own, but the menu open over the window
  // kept, which the application does not list; then the parts that are no widgets.
  QList<QObject*> Spoken() const {
    QList<QObject*> spoken;
    for (QObject* child : widget()->children()) {
      if (!child->isWidgetType()) {
        if (qobject_cast<AccessiblePart*>(child) != nullptr) spoken.append(child);
        continue;
      }
      auto* control = static_cast<QWidget*>(child);
      if (control->isHidden() || NotListed().Has(control)) continue;
      if (control->isWindow() && control->windowType() != Qt::Popup) continue;
      spoken.append(control);
    }
    return spoken;
  }
};

QAccessibleInterface* ProgramWindowAccessible(const QString& /*className*/, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (!widget->isWindow() || !ProgramWindows().Has(widget)) return nullptr;
  return new WindowAccessible(widget);
}

}  // namespace

void UseProgramAccessibility() {
  InstallFactoryOnce<&ProgramWindowAccessible>();
  FollowScreenReadersStartedLater();
}

void MarkProgramWindow(QWidget& window) {
  UseProgramAccessibility();
  ProgramWindows().Add(window);
}

void SpokenWithItsCaption(QWidget& control) {
  NotListed().Add(control);
}

void ReadUnderAnotherPart(QWidget& control) {
  NotListed().Add(control);
}

}  // namespace tarvelo
