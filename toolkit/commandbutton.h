// A command button whose caption wraps onto a second line when it is wider than the button. Enter
// presses it when it has the focus, as Space does; it is never a default button.
#pragma once

#include <QPushButton>

namespace tarvelo {

class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tarvelo
