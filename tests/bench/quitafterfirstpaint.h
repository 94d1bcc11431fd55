// For the start-up benchmark: ends the event loop right after the watched window's first paint.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class QuitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued, so that the children of the window paint in the same pass first.
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }
};
