// For the start-up benchmark only: ends the event loop right after the watched window's first
// paint. StartProgram installs it when TARVELO_BENCH_FIRST_PAINT=1.
#pragma once

#include <QObject>

namespace tarvelo {

class QuitAfterFirstPaint : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tarvelo
