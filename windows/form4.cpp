/*
 * Builds a small tool window around one label. The window keeps no copy of the gradient text: the
 * getter reads the label back and the setter overwrites it.
 */
#include "windows/form4.h"

#include <QLabel>

#include "toolkit/fonts.h"
#include "toolkit/toolwindow.h"

namespace tarvelo {

Form4::Form4() {
  SetUpToolWindow(*this, "Form4", QStringLiteral("Gradient"), 2820, 2265, 2460, 510);
  // Closing deletes the window, so a raw pointer to it must not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);

  label1 = new QLabel(QStringLiteral("The Gradient is 0.000"), this);
  PlaceControl(*label1, "Label1", 120, 120, 2295, 615);
  label1->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 12));
  label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetWhiteBackground(*label1);
}

QString Form4::GradientText() const {
  return label1->text();
}

void Form4::SetGradientText(const QString& text) {
  label1->setText(text);
}

}  // namespace tarvelo
