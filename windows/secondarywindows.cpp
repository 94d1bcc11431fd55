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

SecondaryWindows::SecondaryWindows(KeyInTarget& target, QWidget* ownerWindow)
    : keyInTarget(target), owner(ownerWindow) {}

template <typename Window, typename... Args>
Window& SecondaryWindows::Existing(QPointer<Window>& slot, Args&... args) {
  if (slot.isNull()) {
    slot = new Window(args...);
    if (owner != nullptr) SetOwner(*slot, *owner);
    // The close box discards the window: its next use creates it afresh.
    QObject::connect(slot.data(), &WindowBase::Closed, slot.data(), [&slot] { slot.clear(); });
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
  return Existing(accuracy);
}
QString SecondaryWindows::ShownEquation() const {
  return equation != nullptr && equation->isVisible() ? equation->PartText(EquationPart::Equation)
                                                      : QString();
}

QString SecondaryWindows::ShownGradient() const {
  return gradient != nullptr && gradient->isVisible() ? gradient->GradientText() : QString();
}

EquationWindow& SecondaryWindows::Equation() {
  return Existing(equation);
}
GradientWindow& SecondaryWindows::Gradient() {
  return Existing(gradient);
}
KeyInWindow& SecondaryWindows::KeyIn() {
  return Existing(keyIn, keyInTarget);
}

void SecondaryWindows::OpenAccuracyWindow() {
  ShowForTheKeyboard(Accuracy());
}

void SecondaryWindows::OpenKeyInWindow() {
  ShowForTheKeyboard(KeyIn());
}

std::string SecondaryWindows::AccuracyAdapter::AccuracyDigits() {
  return windows.Accuracy().AccuracyDigits().toStdString();
}

void SecondaryWindows::GradientAdapter::ShowWindow() {
  ShowInFront(windows.Gradient());
}

void SecondaryWindows::GradientAdapter::HideWindow() {
  windows.Gradient().hide();
}

void SecondaryWindows::GradientAdapter::SetGradientText(const std::string& text) {
  windows.Gradient().SetGradientText(QString::fromStdString(text));
}

void SecondaryWindows::EquationAdapter::ShowWindow() {
  ShowInFront(windows.Equation());
}

void SecondaryWindows::EquationAdapter::SetPartText(EquationPart part, const std::string& text) {
  windows.Equation().SetPartText(part, QString::fromStdString(text));
}

std::string SecondaryWindows::EquationAdapter::PartText(EquationPart part) {
  return windows.Equation().PartText(part).toStdString();
}

}  // namespace tarvelo
