#include "windows/gradientwindow.h"

#include <QLabel>
#include <algorithm>

#include "toolkit/announcer.h"
#include "toolkit/fonts.h"
#include "toolkit/textfit.h"
#include "toolkit/toolwindow.h"
#include "windows/translatedwording.h"

namespace tarvelo {

namespace {

// The record's start text is the model's English; every later text is already the user's.
QString Shown(const std::string& gradientText) {
  if (gradientText != kGradientStartText) return QString::fromStdString(gradientText);
  return QString::fromStdString(Filled(
      TranslatedWording().Translated(kLineResultWords, kGradientPattern), {kGradientStartNumber}));
}

}  // namespace

GradientWindow::GradientWindow() {
  //: The gradient window's caption, in a window 164 px wide.
  SetUpToolWindow(*this, "Form4", tr("Gradient"), 2820, 2265, 2460, 510);
  PlaceClientArea(*this, 2820, 2265);
  setAttribute(Qt::WA_DeleteOnClose);
  // The focus stays in the main window, where the user goes on; the result is spoken instead.
  setAttribute(Qt::WA_ShowWithoutActivating);
  announcer = new Announcer(*this);

  gradientLabel = PlaceLabel(*this, "Label1", Shown(shownText), 120, 120, 2295, 615);
  gradientLabel->setFont(LargeFont());
  setAccessibleDescription(Shown(shownText));
}

void GradientWindow::ShowResult(const GradientResult& gradient) {
  // The label is made with the start text, in its full font.
  if (gradient.GradientText == shownText) return;
  shownText = gradient.GradientText;
  const QString text = Shown(shownText);
  // "The Gradient is -327.68", the longest, shows whole in a smaller font.
  const int width = std::min(gradientLabel->width(), this->width() - gradientLabel->x());
  ShowFitted(*gradientLabel, LargeFont(), text, width);
  // A screen reader reads the gradient with the window, and hears a new one as it appears.
  setAccessibleDescription(text);
  announcer->Announce(text);
}

void GradientWindow::AnnounceResult() {
  announcer->Announce(Shown(shownText));
}

}  // namespace tarvelo
