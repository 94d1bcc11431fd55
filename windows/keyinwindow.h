// The key-in window: the two points typed in as graph coordinates.
#pragma once

#include "toolkit/windowbase.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo {

class KeyInTarget;

class KeyInWindow : public WindowBase {
  Q_OBJECT

 public:
  explicit KeyInWindow(KeyInTarget& target);

 private:
  // The point is 1 or 2, matching the Set button clicked.
  void SetPoint(int point, const QLineEdit& xBox, const QLineEdit& yBox);

  // Not owned; it must outlive the window, since each Set click calls through it.
  KeyInTarget& keyInTarget;
  QLabel* x1Caption = nullptr;
  QLabel* y1Caption = nullptr;
  QLabel* x2Caption = nullptr;
  QLabel* y2Caption = nullptr;
  // The boxes hold the typed values between clicks; hiding keeps them, closing loses them.
  QLineEdit* x1Box = nullptr;
  QLineEdit* y1Box = nullptr;
  QLineEdit* x2Box = nullptr;
  QLineEdit* y2Box = nullptr;
  QPushButton* setPoint1Button = nullptr;
  QPushButton* setPoint2Button = nullptr;
  QPushButton* doneButton = nullptr;
};

}  // namespace tarvelo
