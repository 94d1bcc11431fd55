#include "windows/equationwindow.h"

#include <QLabel>
#include <algorithm>

#include "toolkit/announcer.h"
#include "toolkit/captionfit.h"
#include "toolkit/fonts.h"
#include "toolkit/textfit.h"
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

EquationWindow::EquationWindow() {
  //: The equation window's caption, in a window 162 px wide.
  SetUpToolWindow(*this, "Form3", tr("Equation"), 2280, 1545, 2430, 570);
  PlaceClientArea(*this, 2280, 1545);
  setAttribute(Qt::WA_DeleteOnClose);
  // The focus stays in the main window, where the user goes on; the result is spoken instead.
  setAttribute(Qt::WA_ShowWithoutActivating);
  announcer = new Announcer(*this);

  equationLabel = PlaceLabel(*this, "Label6", QString(), 0, 0, 2295, 495);
  equationLabel->setFont(LargeFont());

  // Label1 and Label3 are never written.
  HiddenLabel(*this, "Label1", 120, 840, 855, 375);
  equationGradientLabel = HiddenLabel(*this, "Label2", 1440, 840, 1215, 375);
  HiddenLabel(*this, "Label3", 120, 1320, 735, 375);
  equationInterceptLabel = HiddenLabel(*this, "Label4", 1560, 1320, 1095, 375);
  equationSignLabel = HiddenLabel(*this, "Label5", 960, 1800, 495, 255);
  FitCaptions(*this);
}

void EquationWindow::ShowResult(const EquationResult& equation) {
  equationSignLabel->setText(QString::fromStdString(equation.SignText));
  equationGradientLabel->setText(QString::fromStdString(equation.GradientText));
  equationInterceptLabel->setText(QString::fromStdString(equation.InterceptText));
  // A failed command shows the parts again beside the same equation, which is not spoken again.
  const bool newEquation = equation.EquationText != shownEquation;
  shownEquation = equation.EquationText;
  const QString text = QString::fromStdString(shownEquation);
  // The longest equation, "Y = -327.68 X - 327.67", shows whole in a smaller font.
  ShowFitted(*equationLabel, LargeFont(), text, std::min(equationLabel->width(), width()));
  // A screen reader reads the equation with the window, and hears a new one as it appears.
  setAccessibleDescription(text);
  if (newEquation) announcer->Announce(text);
}

void EquationWindow::AnnounceResult() {
  announcer->Announce(QString::fromStdString(shownEquation));
}

}  // namespace tarvelo
