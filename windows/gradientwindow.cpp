#include "windows/gradientwindow.h"

#include <QLabel>
#include <algorithm>

#include "toolkit/announcer.h"
#include "toolkit/captionfit.h"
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

// The gradient text in each form of its translation, the whole form first: the number the model
// wrote into the whole form, put into each shorter one.
QStringList ShownForms(const std::string& gradientText) {
  const QString whole = Shown(gradientText);
  const QStringList patterns =
      LengthVariants(QCoreApplication::translate(kLineResultWords, kGradientPattern));
  const QString& full = patterns.constFirst();
  const qsizetype at = full.indexOf(u"%1");
  const QString before = full.left(at);
  const QString after = full.mid(at + 2);
  if (at < 0 || !whole.startsWith(before) || !whole.endsWith(after) ||
      whole.size() < before.size() + after.size()) {
    return {whole};
  }
  const QString number = whole.mid(before.size(), whole.size() - before.size() - after.size());
  QStringList forms;
  for (const QString& pattern : patterns)
    forms << QString(pattern).replace(QStringLiteral("%1"), number);
  forms[0] = whole;
  return forms;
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
  // The caption only: the start text keeps its full font, as the first result fits its own.
  FitCaptions(*this);

  const QString startText = Shown(shownText);
  gradientLabel = PlaceLabel(*this, "Label1", startText, 120, 120, 2295, 615);
  gradientLabel->setFont(LargeFont());
  setAccessibleDescription(startText);
}

void GradientWindow::ShowResult(const GradientResult& gradient) {
  // The label is made with the start text, in its full font.
  if (gradient.GradientText == shownText) return;
  shownText = gradient.GradientText;
  const QStringList forms = ShownForms(shownText);
  // "The Gradient is -327.68", the longest, shows whole in a smaller font, or in a shorter form
  // of its translation.
  const int width = std::min(gradientLabel->width(), this->width() - gradientLabel->x());
  ShowFittedForm(*gradientLabel, LargeFont(), forms, width);
  // A screen reader reads the gradient with the window, and hears a new one as it appears: the
  // whole form, whichever the label shows.
  const QString& whole = forms.constFirst();
  setAccessibleDescription(whole);
  announcer->Announce(whole);
}

void GradientWindow::AnnounceResult() {
  announcer->Announce(Shown(shownText));
}

}  // namespace tarvelo
