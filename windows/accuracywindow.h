// The accuracy window: the one place where AccuracyDigits, the number of decimal places the tool
// rounds to, is held.
#pragma once

#include <QString>

#include "toolkit/windowbase.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvelo {

inline constexpr const char* kAccuracyFailureMessage =
    "You have entered an invalid value for the accuracy";

class AccuracyWindow : public WindowBase {
  Q_OBJECT

 public:
  AccuracyWindow();

  // The text of the hidden Text1: "0" to "3".
  QString AccuracyDigits() const;

 private:
  void ChooseAccuracy(int digit);
  void KeepTabStopOnChosenOption();
  void ConfirmAccuracy();

  QLabel* promptLabel = nullptr;
  QPushButton* okButton = nullptr;
  QLabel* decimalPlacesLabel = nullptr;
  QButtonGroup* accuracyOptions = nullptr;
  // Holds AccuracyDigits; never shown.
  QLineEdit* accuracyDigitsBox = nullptr;
};

}  // namespace tarvelo
