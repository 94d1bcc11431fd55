// What every main and secondary window of the program is: a widget that tells of its own close.
#pragma once

#include <QWidget>

namespace tarvelo {

class WindowBase : public QWidget {
  Q_OBJECT

 public:
  explicit WindowBase(QWidget* parent = nullptr) : QWidget(parent) {}

 signals:
  // The window was closed, by its close box or by the program's end; it may be deleted next.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace tarvelo
