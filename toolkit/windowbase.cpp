/*
 * Accepts every close event, then tells the window's listeners through Closed.
 */
#include "toolkit/windowbase.h"

#include <QCloseEvent>

namespace tarvelo {

void WindowBase::closeEvent(QCloseEvent* event) {
  event->accept();
  emit Closed();
}

}  // namespace tarvelo
