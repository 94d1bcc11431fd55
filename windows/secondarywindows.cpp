#include "windows/secondarywindows.h"

#include "toolkit/toolwindow.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form4.h"
#include "windows/form5.h"

namespace tarvelo {

namespace {

// Closing drops WA_DeleteOnClose and defers the delete: such a window counts as gone already.
template <typename Window>
Window* Live(const QPointer<Window>& window) {
  if (window.isNull() || !window->testAttribute(Qt::WA_DeleteOnClose)) return nullptr;
  return window.data();
}

// A result window comes to the front each time a command shows it: one that stayed behind
// another window would read as a command that did nothing.
void ShowInFront(QWidget& window) {
  window.show();
  window.raise();
}

}  // namespace

SecondaryWindows::SecondaryWindows(KeyInTarget& target, QWidget* ownerWindow)
    : keyInTarget(target), owner(ownerWindow) {}

template <typename Window, typename... Args>
Window& SecondaryWindows::Existing(QPointer<Window>& window, Args&... args) {
  if (Live(window) == nullptr) {
    window = new Window(args...);
    if (owner != nullptr) SetOwner(*window, *owner);
  }
  return *window;
}

SecondaryWindows::~SecondaryWindows() {
  delete keyIn.data();
  delete gradient.data();
  delete equation.data();
  delete accuracy.data();
  if (terminationHook) terminationHook();
}

Form2* SecondaryWindows::ExistingAccuracyWindow() const {
  return Live(accuracy);
}
Form3* SecondaryWindows::ExistingEquationWindow() const {
  return Live(equation);
}
Form4* SecondaryWindows::ExistingGradientWindow() const {
  return Live(gradient);
}
Form5* SecondaryWindows::ExistingKeyInWindow() const {
  return Live(keyIn);
}

Form2& SecondaryWindows::AccuracyWindow() {
  return Existing(accuracy);
}
Form3& SecondaryWindows::EquationWindowForm() {
  return Existing(equation);
}
Form4& SecondaryWindows::GradientWindowForm() {
  return Existing(gradient);
}
Form5& SecondaryWindows::KeyInWindow() {
  return Existing(keyIn, keyInTarget);
}

void SecondaryWindows::OpenAccuracyWindow() {
  AccuracyWindow().show();
}

void SecondaryWindows::OpenKeyInWindow() {
  KeyInWindow().show();
}

std::string SecondaryWindows::AccuracyAdapter::AccuracyDigits() {
  return windows.AccuracyWindow().AccuracyDigits().toStdString();
}

void SecondaryWindows::GradientAdapter::ShowWindow() {
  ShowInFront(windows.GradientWindowForm());
}

void SecondaryWindows::GradientAdapter::HideWindow() {
  windows.GradientWindowForm().hide();
}

void SecondaryWindows::GradientAdapter::SetGradientText(const std::string& text) {
  windows.GradientWindowForm().SetGradientText(QString::fromStdString(text));
}

void SecondaryWindows::EquationAdapter::ShowWindow() {
  ShowInFront(windows.EquationWindowForm());
}

void SecondaryWindows::EquationAdapter::SetPartText(EquationPart part, const std::string& text) {
  windows.EquationWindowForm().SetPartText(part, QString::fromStdString(text));
}

std::string SecondaryWindows::EquationAdapter::PartText(EquationPart part) {
  return windows.EquationWindowForm().PartText(part).toStdString();
}

}  // namespace tarvelo
