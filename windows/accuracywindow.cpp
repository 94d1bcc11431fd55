#include "windows/accuracywindow.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "model/numbers.h"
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
  SetUpToolWindow(*this, "Form2", QStringLiteral("Accuracy"), 4545, 2430, 1560, 2310);
  setAttribute(Qt::WA_DeleteOnClose);

  // Created in tab order: the labels take no focus, so "OK" has it first and Tab leads into
  // the option group.
  promptLabel = PlaceLabel(*this, "Label1", QStringLiteral("Give values to"), 120, 120, 1695, 255,
                           Qt::AlignLeft | Qt::AlignVCenter);
  okButton = new CommandButton(QStringLiteral("OK"), this);
  PlaceControl(*okButton, "Command1", 120, 1920, 1215, 255);
  decimalPlacesLabel = PlaceLabel(*this, "Label2", QStringLiteral("decimal places."), 120, 1560,
                                  1455, 255, Qt::AlignLeft | Qt::AlignVCenter);

  accuracyOptions = new QButtonGroup(this);
  accuracyOptions->setExclusive(true);
  for (int digit = 0; digit < static_cast<int>(kOptions.size()); ++digit) {
    const OptionPlace& place = kOptions[static_cast<std::size_t>(digit)];
    auto* option = new QRadioButton(QString::number(digit), this);
    // The caption is the digit alone; a screen reader says what it stands for.
    option->setAccessibleName(digit == 1 ? QStringLiteral("1 decimal place")
                                         : QStringLiteral("%1 decimal places").arg(digit));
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
    ShowMessageBox(this, QString::fromLatin1(kAccuracyFailureMessage));
    return;
  }
  hide();
}

}  // namespace tarvelo
