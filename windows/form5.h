// The key-in window: the two points typed in as graph coordinates.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo {

// A forward declaration is enough here because the class holds only a reference.
class KeyInTarget;

class Form5 : public QWidget {
  Q_OBJECT

 public:
  explicit Form5(KeyInTarget& target);

 private:
  void SetPoint(int point, const QLineEdit& xBox, const QLineEdit& yBox);

  // Held by reference and not owned: the target must outlive each use the window makes of it, and
  // it cannot be replaced later.
  KeyInTarget& keyInTarget;
  QLabel* label1 = nullptr;
  QLabel* label2 = nullptr;
  QLabel* label3 = nullptr;
  QLabel* label4 = nullptr;
  QLineEdit* text1 = nullptr;
  QLineEdit* text2 = nullptr;
  QLineEdit* text3 = nullptr;
  QLineEdit* text4 = nullptr;
  QPushButton* command1 = nullptr;
  QPushButton* command2 = nullptr;
  QPushButton* command3 = nullptr;
};

}  // namespace tarvelo
