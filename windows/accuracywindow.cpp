#include "windows/accuracywindow.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "model/numbers.h"
#include "toolkit/captionfit.h"
#include "toolkit/commandbutton.h"
#include "toolkit/handlerguard.h"
#include "toolkit/messagebox.h"
#include "toolkit/toolwindow.h"

namespace tarvelo {

namespace {

struct OptionPlace {
  const char* name;
  int top;
  int width;
};

constexpr std::array<OptionPlace, 4> kOptions{{
    {"Option1", 480, 1095},
    {"Option2", 720, 1215},
    {"Option3", 960, 1335},
    {"Option4", 1200, 1335},
}};

}  // namespace

AccuracyWindow::AccuracyWindow(AccuracySetting& setting) : accuracy(setting) {
  //: The window's caption, in a window 104 px wide.
  SetUpToolWindow(*this, "Form2", tr("Accuracy"), 4545, 2430, 1560, 2310);
  setAttribute(Qt::WA_DeleteOnClose);

  // Created in tab order: the labels take no focus, so "OK" has it first and Tab leads into
  // the option group.
  //: Above the four options 0 to 3; with "decimal places." below them it reads "Give values to
  //: [2] decimal places.". One line of 96 px (shrinks to 7.5 points).
  promptLabel = PlaceLabel(*this, "Label1", tr("Give values to"), 120, 120, 1695, 255,
                           Qt::AlignLeft | Qt::AlignVCenter);
  okButton = new CommandButton(tr("OK"), this);
  PlaceControl(*okButton, "Command1", 120, 1920, 1215, 255);
  //: Below the four options 0 to 3: see "Give values to". One line of 96 px (shrinks to 7.5
  //: points).
  decimalPlacesLabel = PlaceLabel(*this, "Label2", tr("decimal places."), 120, 1560, 1455, 255,
                                  Qt::AlignLeft | Qt::AlignVCenter);

  accuracyOptions = new QButtonGroup(this);
  accuracyOptions->setExclusive(true);
  for (int digit = 0; digit < static_cast<int>(kOptions.size()); ++digit) {
    const OptionPlace& place = kOptions[static_cast<std::size_t>(digit)];
    auto* option = new QRadioButton(QString::number(digit), this);
    // The caption is the digit alone; a screen reader says what it stands for.
    //: What a screen reader says of the option of this many decimal places (0 to 3).
    option->setAccessibleName(tr("%n decimal places", nullptr, digit));
    PlaceControl(*option, place.name, 120, place.top, place.width, 255);
    SetWhiteBackground(*option);
    accuracyOptions->addButton(option, digit);
  }
  // The option of the digits held; none is chosen for digits that no option stands for.
  for (QAbstractButton* option : accuracyOptions->buttons()) {
    option->setChecked(accuracy.AccuracyDigits == NumberText(accuracyOptions->id(option)));
  }
  KeepTabStopOnChosenOption();

  accuracyDigitsBox = new QLineEdit(QString::fromStdString(accuracy.AccuracyDigits), this);
  PlaceControl(*accuracyDigitsBox, "Text1", 2040, 600, 615, 975);
  accuracyDigitsBox->hide();

  FitCaptions(*this);
  okButton->setFocus();

  // idToggled covers the pointer and the arrow keys alike; only the newly chosen option counts.
  connect(accuracyOptions, &QButtonGroup::idToggled, this, [this](int digit, bool checked) {
    if (!checked) return;
    Guarded([&] {
      ChooseAccuracy(digit);
      KeepTabStopOnChosenOption();
    });
  });
  connect(okButton, &QPushButton::clicked, this, [this] { Guarded([&] { ConfirmAccuracy(); }); });
}

void AccuracyWindow::ChooseAccuracy(int digit) {
  accuracy.AccuracyDigits = NumberText(digit);
  accuracyDigitsBox->setText(QString::fromStdString(accuracy.AccuracyDigits));
}

// Tab enters the group at the chosen option; the arrow keys move the choice within it.
void AccuracyWindow::KeepTabStopOnChosenOption() {
  for (QAbstractButton* option : accuracyOptions->buttons()) {
    const bool chosen = accuracy.AccuracyDigits == NumberText(accuracyOptions->id(option));
    option->setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void AccuracyWindow::ConfirmAccuracy() {
  try {
    ParseNumber(accuracy.AccuracyDigits);
  } catch (const CalculationFailure&) {
    ShowMessageBox(this, tr(kAccuracyFailureMessage));
    return;
  }
  hide();
}

}  // namespace tarvelo
