#include "windows/secondarywindows.h"

#include "toolkit/toolwindow.h"
#include "windows/accuracywindow.h"
#include "windows/equationwindow.h"
#include "windows/gradientwindow.h"
#include "windows/keyinwindow.h"

namespace tarvelo {

namespace {

// A result window comes to the front each time a command shows it: one that stayed behind
// another window would read as a command that did nothing.
void ShowInFront(QWidget& window) {
  window.show();
  window.raise();
}

// A window that comes up takes the keyboard, as a window shown by a command does on the desktop
// the tool comes from: a stacking window manager leaves an owned tool window without the focus.
// A window already visible stays as it is.
void ShowForTheKeyboard(QWidget& window) {
  if (window.isVisible()) return;
  window.show();
  window.activateWindow();
}

}  // namespace

SecondaryWindows::SecondaryWindows(KeyInTarget& target, AccuracySetting& accuracy,
                                   LineResults& results, QWidget* ownerWindow)
    : keyInTarget(target), accuracySetting(accuracy), lineResults(results), owner(ownerWindow) {}

template <typename Window, typename Discard, typename... Args>
Window& SecondaryWindows::Existing(QPointer<Window>& slot, Discard discard, Args&... args) {
  if (slot.isNull()) {
    slot = new Window(args...);
    if (owner != nullptr) SetOwner(*slot, *owner);
    // The close box discards the window and what it held: its next use starts afresh.
    QObject::connect(slot.data(), &WindowBase::Closed, slot.data(), [&slot, discard] {
      slot.clear();
      discard();
    });
  }
  return *slot;
}

SecondaryWindows::~SecondaryWindows() {
  delete keyIn.data();
  delete gradient.data();
  delete equation.data();
  delete accuracy.data();
}

AccuracyWindow& SecondaryWindows::Accuracy() {
  return Existing(
      accuracy, [this] { accuracySetting = AccuracySetting{}; }, accuracySetting);
}

EquationWindow& SecondaryWindows::Equation() {
  return Existing(equation, [this] { lineResults.Equation = EquationResult{}; });
}

GradientWindow& SecondaryWindows::Gradient() {
  return Existing(gradient, [this] { lineResults.Gradient = GradientResult{}; });
}

KeyInWindow& SecondaryWindows::KeyIn() {
  return Existing(
      keyIn, [] {}, keyInTarget);
}

void SecondaryWindows::OpenAccuracyWindow() {
  ShowForTheKeyboard(Accuracy());
}

void SecondaryWindows::OpenKeyInWindow() {
  ShowForTheKeyboard(KeyIn());
}

QWidget* SecondaryWindows::KeyInWindowIfOpen() const {
  return keyIn.data();
}

void SecondaryWindows::ShowGradientWindow(const GradientResult& result) {
  GradientWindow& window = Gradient();
  window.ShowResult(result);
  ShowInFront(window);
  window.AnnounceResult();
}

void SecondaryWindows::HideGradientWindow() {
  if (gradient != nullptr) gradient->hide();
}

void SecondaryWindows::ShowGradientText(const GradientResult& result) {
  if (gradient != nullptr) gradient->ShowResult(result);
}

void SecondaryWindows::ShowEquationWindow(const EquationResult& result) {
  EquationWindow& window = Equation();
  window.ShowResult(result);
  ShowInFront(window);
  window.AnnounceResult();
}

void SecondaryWindows::ShowEquationTexts(const EquationResult& result) {
  if (equation != nullptr) equation->ShowResult(result);
}

}  // namespace tarvelo
