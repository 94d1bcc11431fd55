// The accuracy, equation, gradient and key-in windows, each a single instance that comes into
// existence, hidden, at its first use and is destroyed by its close box, so that its next use
// creates it afresh. What they show lives in the model's records, which the main window holds:
// a window shows its record and passes the user's acts on; its close box discards the record.
#pragma once

#include <QPointer>
#include <QWidget>

#include "model/accuracy.h"
#include "model/lineresults.h"
#include "model/ports.h"
#include "windows/keyintarget.h"

namespace tarvelo {

class AccuracyWindow;
class EquationWindow;
class GradientWindow;
class KeyInWindow;

class SecondaryWindows : public ResultWindows {
 public:
  // With an owner (the main window) every window belongs to it: it stacks above the owner and has
  // no task-bar entry of its own. Without one, each is a window of its own.
  SecondaryWindows(KeyInTarget& keyInTarget, AccuracySetting& accuracy, LineResults& results,
                   QWidget* owner = nullptr);
  // Deletes the windows that exist.
  ~SecondaryWindows() override;
  SecondaryWindows(const SecondaryWindows&) = delete;
  SecondaryWindows& operator=(const SecondaryWindows&) = delete;

  // "Accuracy" and "Key in X,Y values": make the window visible, modeless; a window already
  // visible stays as it is, also in its stacking.
  void OpenAccuracyWindow();
  void OpenKeyInWindow();

  // The key-in window, over which its Set buttons' messages stand; null while it does not exist.
  QWidget* KeyInWindowIfOpen() const;

  // The line commands' acts on the result windows.
  void ShowGradientWindow(const GradientResult& gradient) override;
  void HideGradientWindow() override;
  void ShowGradientText(const GradientResult& gradient) override;
  void ShowEquationWindow(const EquationResult& equation) override;
  void ShowEquationTexts(const EquationResult& equation) override;

 private:
  // The window in the slot, created hidden into an empty slot. A window's close empties its slot
  // and discards its record at once, while the window itself is deleted later.
  template <typename Window, typename Discard, typename... Args>
  Window& Existing(QPointer<Window>& slot, Discard discard, Args&... args);
  AccuracyWindow& Accuracy();
  EquationWindow& Equation();
  GradientWindow& Gradient();
  KeyInWindow& KeyIn();

  KeyInTarget& keyInTarget;
  AccuracySetting& accuracySetting;
  LineResults& lineResults;
  QPointer<QWidget> owner;
  QPointer<AccuracyWindow> accuracy;
  QPointer<EquationWindow> equation;
  QPointer<GradientWindow> gradient;
  QPointer<KeyInWindow> keyIn;
};

}  // namespace tarvelo
