// A command button whose caption wraps onto a second line when it is wider than the button.
#pragma once

#include <QPushButton>

namespace tarvelo {

class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvelo
