#include "startup/quitafterfirstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace tarvelo {

bool QuitAfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    // Queued, so that the children of the window paint in the same pass first.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }
  return false;
}

}  // namespace tarvelo
