#include "windows/secondarywindows.h"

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

template <typename Window, typename... Args>
Window& Existing(QPointer<Window>& window, Args&... args) {
  if (Live(window) == nullptr) window = new Window(args...);
  return *window;
}

}  // namespace

SecondaryWindows::SecondaryWindows(KeyInTarget& target) : keyInTarget(target) {}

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
  Form2& window = AccuracyWindow();
  window.show();
  window.raise();
}

void SecondaryWindows::OpenKeyInWindow() {
  Form5& window = KeyInWindow();
  window.show();
  window.raise();
}

std::string SecondaryWindows::AccuracyAdapter::AccuracyDigits() {
  return windows.AccuracyWindow().AccuracyDigits().toStdString();
}

void SecondaryWindows::GradientAdapter::ShowWindow() {
  windows.GradientWindowForm().show();
}

void SecondaryWindows::GradientAdapter::HideWindow() {
  windows.GradientWindowForm().hide();
}

void SecondaryWindows::GradientAdapter::SetGradientText(const std::string& text) {
  windows.GradientWindowForm().SetGradientText(QString::fromStdString(text));
}

void SecondaryWindows::EquationAdapter::ShowWindow() {
  windows.EquationWindowForm().show();
}

void SecondaryWindows::EquationAdapter::SetPartText(EquationPart part, const std::string& text) {
  windows.EquationWindowForm().SetPartText(part, QString::fromStdString(text));
}

std::string SecondaryWindows::EquationAdapter::PartText(EquationPart part) {
  return windows.EquationWindowForm().PartText(part).toStdString();
}

}  // namespace tarvelo
