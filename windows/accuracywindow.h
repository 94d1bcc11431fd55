// The accuracy window: shows AccuracyDigits, the number of decimal places the tool rounds to, as
// the chosen option, and writes the user's choice into it.
#pragma once

#include <QString>

#include "model/accuracy.h"
#include "toolkit/windowbase.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvelo {

//: The message of OK when no number of decimal places is chosen.
inline constexpr const char* kAccuracyFailureMessage = QT_TRANSLATE_NOOP(
    "tarvelo::AccuracyWindow", "You have entered an invalid value for the accuracy");

class AccuracyWindow : public WindowBase {
  Q_OBJECT

 public:
  explicit AccuracyWindow(AccuracySetting& accuracy);

 private:
  void ChooseAccuracy(int digit);
  void KeepTabStopOnChosenOption();
  void ConfirmAccuracy();

  AccuracySetting& accuracy;
  QLabel* promptLabel = nullptr;
  QPushButton* okButton = nullptr;
  QLabel* decimalPlacesLabel = nullptr;
  QButtonGroup* accuracyOptions = nullptr;
  // Shows AccuracyDigits; never visible.
  QLineEdit* accuracyDigitsBox = nullptr;
};

}  // namespace tarvelo
