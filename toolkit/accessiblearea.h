// A part of a window that the window paints itself (the plotting area), for a screen reader: a
// chart with a name, a place and a description that is worked out when it is read.
#pragma once

#include <QRect>
#include <QString>
#include <functional>

#include "toolkit/accessiblepart.h"

class QWidget;

namespace tarvelo {

class AccessibleArea : public AccessiblePart {
  Q_OBJECT

 public:
  // The place in the window's logical pixels.
  AccessibleArea(QWidget& window, const char* objectName, QString name, QRect place,
                 std::function<QString()> describe);

  QWidget& Window() const { return window; }
  const QString& Name() const { return name; }
  QRect Place() const { return place; }
  QString Description() const;

  // Tells a screen reader that the description changed, when it is no longer what it last heard,
  // once the screen shows the change.
  void DescriptionMayHaveChanged();

  bool event(QEvent* event) override;

 private:
  QWidget& window;
  QString name;
  QRect place;
  std::function<QString()> describe;
  QString told;
  bool checking = false;
};

}  // namespace tarvelo
