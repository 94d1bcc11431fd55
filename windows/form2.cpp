#include "windows/form2.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "model/numbers.h"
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

constexpr int kStartDigit = 2;

}  // namespace

Form2::Form2() {
  SetUpToolWindow(*this, "Form2", QStringLiteral("Accuracy"), 4545, 2430, 1560, 2310);
  setAttribute(Qt::WA_DeleteOnClose);

  // Created in tab order: the labels take no focus, so "OK" has it first and Tab leads into
  // the option group.
  label1 = new QLabel(QStringLiteral("Give values to"), this);
  PlaceControl(*label1, "Label1", 120, 120, 1695, 255);
  SetWhiteBackground(*label1);
  command1 = new QPushButton(QStringLiteral("OK"), this);
  PlaceControl(*command1, "Command1", 120, 1920, 1215, 255);
  label2 = new QLabel(QStringLiteral("decimal places."), this);
  PlaceControl(*label2, "Label2", 120, 1560, 1455, 255);
  SetWhiteBackground(*label2);

  options = new QButtonGroup(this);
  options->setExclusive(true);
  for (int digit = 0; digit < static_cast<int>(kOptions.size()); ++digit) {
    const OptionPlace& place = kOptions[static_cast<std::size_t>(digit)];
    auto* option = new QRadioButton(QString::number(digit), this);
    PlaceControl(*option, place.name, 120, place.top, place.width, 255);
    SetWhiteBackground(*option);
    options->addButton(option, digit);
  }
  options->button(kStartDigit)->setChecked(true);
  KeepTabStopOnChosenOption();

  text1 = new QLineEdit(QString::number(kStartDigit), this);
  PlaceControl(*text1, "Text1", 2040, 600, 615, 975);
  text1->hide();

  command1->setFocus();

  // idToggled covers the pointer and the arrow keys alike; only the newly chosen option counts.
  connect(options, &QButtonGroup::idToggled, this, [this](int digit, bool checked) {
    if (!checked) return;
    ChooseAccuracy(digit);
    KeepTabStopOnChosenOption();
  });
  connect(command1, &QPushButton::clicked, this, &Form2::ConfirmAccuracy);
}

QString Form2::AccuracyDigits() const {
  return text1->text();
}

void Form2::ChooseAccuracy(int digit) {
  text1->setText(QString::fromStdString(NumberText(digit)));
}

// Tab enters the group at the chosen option; the arrow keys move the choice within it.
void Form2::KeepTabStopOnChosenOption() {
  for (QAbstractButton* option : options->buttons()) {
    option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void Form2::ConfirmAccuracy() {
  try {
    ParseNumber(text1->text().toStdString());
  } catch (const CalculationFailure&) {
    ShowMessageBox(this, QString::fromLatin1(kAccuracyFailureMessage));
    return;
  }
  hide();
}

}  // namespace tarvelo
