// The accuracy window: the one place where AccuracyDigits, the number of decimal places the tool
// rounds to, is held.
#pragma once

#include <QString>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvelo {

inline constexpr const char* kAccuracyFailureMessage =
    "You have entered an invalid value for the accuracy";

class Form2 : public QWidget {
  Q_OBJECT

 public:
  Form2();

  // The text of the hidden Text1: "0" to "3".
  QString AccuracyDigits() const;

 private:
  void ChooseAccuracy(int digit);
  void KeepTabStopOnChosenOption();
  void ConfirmAccuracy();

  QLabel* label1 = nullptr;
  QPushButton* command1 = nullptr;
  QLabel* label2 = nullptr;
  QButtonGroup* options = nullptr;
  // Holds AccuracyDigits; never shown.
  QLineEdit* text1 = nullptr;
};

}  // namespace tarvelo
