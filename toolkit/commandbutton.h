// A command button whose caption wraps onto a second line when it is wider than the button. Enter
// presses it when it has the focus, as Space does; it is never a default button.
#pragma once

#include <QPushButton>

class QStyleOptionButton;

namespace tarvelo {

class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

  explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

  // The box the caption is written in, wrapped onto a second line when it is wider.
  QRect CaptionPlace() const;

 protected:
  QRect CaptionPlace(const QStyleOptionButton& option) const;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tarvelo
