// Qt's accessibility update handler is one plain function for the process. A part that holds some
// of the events back installs its own handler in front of the one there before (at first Qt's
// own, which hands the events to the platform's screen reader bridge), and passes the others on
// past itself.
#pragma once

#include <QAccessible>

namespace tarvelo {

class HandlerInFront {
 public:
  // Installs `handler` in front of the handler installed now.
  void Install(QAccessible::UpdateHandler handler);
  bool Installed() const { return own != nullptr; }
  // Puts back the handler it stood in front of.
  void PutBack();

  // On to the handler before, or to the platform's screen reader bridge; then in front again.
  void ForwardPast(QAccessibleEvent* event) const;

 private:
  QAccessible::UpdateHandler own = nullptr;
  QAccessible::UpdateHandler before = nullptr;
};

}  // namespace tarvelo
