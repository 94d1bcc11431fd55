#include "windows/form3.h"

#include <QLabel>

#include "toolkit/fonts.h"
#include "toolkit/toolwindow.h"

namespace tarvelo {

namespace {

// Below the client area and never seen; their initial texts are their names. Hidden as well, so
// that a screen reader does not speak the parts of the equation or the unused labels.
QLabel* HiddenLabel(QWidget& window, const char* name, int left, int top, int width, int height) {
  auto* label = new QLabel(QString::fromLatin1(name), &window);
  PlaceControl(*label, name, left, top, width, height);
  label->hide();
  return label;
}

}  // namespace

Form3::Form3() {
  SetUpToolWindow(*this, "Form3", QStringLiteral("Equation"), 2280, 1545, 2430, 570);
  setAttribute(Qt::WA_DeleteOnClose);

  label6 = new QLabel(this);
  PlaceControl(*label6, "Label6", 0, 0, 2295, 495);
  label6->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 12));
  label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetWhiteBackground(*label6);

  label1 = HiddenLabel(*this, "Label1", 120, 840, 855, 375);
  label2 = HiddenLabel(*this, "Label2", 1440, 840, 1215, 375);
  label3 = HiddenLabel(*this, "Label3", 120, 1320, 735, 375);
  label4 = HiddenLabel(*this, "Label4", 1560, 1320, 1095, 375);
  label5 = HiddenLabel(*this, "Label5", 960, 1800, 495, 255);
}

QString Form3::PartText(EquationPart part) const {
  return PartLabel(part)->text();
}

void Form3::SetPartText(EquationPart part, const QString& text) {
  PartLabel(part)->setText(text);
}

QLabel* Form3::PartLabel(EquationPart part) const {
  switch (part) {
    case EquationPart::Sign:
      return label5;
    case EquationPart::Gradient:
      return label2;
    case EquationPart::Intercept:
      return label4;
    case EquationPart::Equation:
      break;
  }
  return label6;
}

}  // namespace tarvelo
