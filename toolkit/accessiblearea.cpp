/*
 * Lets a screen reader read a painted rectangle of a window and hear when its description changes.
 * Queries are answered straight from the area, while a change takes a longer way:
 * DescriptionMayHaveChanged posts one turn event, and its handler works the text out and reports
 * it only if it differs from the last text reported.
 */
#include "toolkit/accessiblearea.h"

#include <QAccessible>
#include <QWidget>
#include <utility>

#include "toolkit/accessiblefactory.h"
#include "toolkit/screenreader.h"

namespace tarvelo {

namespace {

// The plotting area: a chart, never focused, at its place in the window.
class AreaAccessible : public PartAccessible {
 public:
  explicit AreaAccessible(AccessibleArea* area) : PartAccessible(area), area(area) {}

  QAccessible::Role role() const override { return QAccessible::Chart; }
  QAccessible::State state() const override {
    QAccessible::State state;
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
    // The place is relative to the window, but a screen reader expects screen coordinates: with
    // the window's corner at 100,50 a place at 10,20 is reported at 110,70.
    const QRect place = area->Place();
    return {area->Window().mapToGlobal(place.topLeft()), place.size()};
  }

 private:
  AccessibleArea* area;
};

}  // namespace

AccessibleArea::AccessibleArea(QWidget& owner, const char* objectName, QString areaName,
                               QRect areaPlace, std::function<QString()> describeArea)
    : AccessiblePart(&owner),
      window(owner),
      name(std::move(areaName)),
      place(areaPlace),
      describe(std::move(describeArea)) {
  InstallFactoryOnce<&ServedAs<AccessibleArea, AreaAccessible>>();
  setObjectName(QString::fromLatin1(objectName));
}

QString AccessibleArea::Description() const {
  return describe();
}

void AccessibleArea::DescriptionMayHaveChanged() {
  // Worked out only while something listens, once after a burst of events: every pointer move
  // comes here.
  if (checking || !ScreenReaderListens()) return;
  checking = true;
  PostScreenReaderTurn(*this);
}

bool AccessibleArea::event(QEvent* event) {
  if (event->type() != ScreenReaderTurn()) return AccessiblePart::event(event);
  // Cleared before the text is worked out, so that a later change can post a new turn.
  checking = false;
  QString now = describe();
  // The told text starts empty, so an empty first description is not reported.
  if (now == told) return true;
  told = std::move(now);
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  TellScreenReader(changed);
  return true;
}

}  // namespace tarvelo
