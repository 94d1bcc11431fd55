/*
 * Describes a painted area to a screen reader by calling the supplied function afresh at each
 * read, and sends a change event only when the text differs from the last one sent.
 */
#include "toolkit/accessiblearea.h"

#include <QAccessible>
#include <QWidget>
#include <utility>

#include "toolkit/accessibility.h"

namespace tarvelo {

// describeArea is kept and called later, so what it captures must outlive this object.
AccessibleArea::AccessibleArea(QWidget& owner, const char* objectName, QString areaName,
                               QRect areaPlace, std::function<QString()> describeArea)
    : QObject(&owner),
      window(owner),
      name(std::move(areaName)),
      place(areaPlace),
      describe(std::move(describeArea)) {
  setObjectName(QString::fromLatin1(objectName));
  MarkAccessiblePart(*this);
}

QString AccessibleArea::Description() const {
  return describe();
}

void AccessibleArea::DescriptionMayHaveChanged() {
  // Worked out only while something listens: every pointer move comes here.
  if (!ScreenReaderListens()) return;
  QString now = describe();
  // told starts empty and stays as it was while nothing listens, so a change from A to B and back
  // in that time sends nothing.
  if (now == told) return;
  told = std::move(now);
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  TellScreenReader(changed);
}

}  // namespace tarvelo
