// The accuracy, equation, gradient and key-in windows, each a single instance that comes into
// existence, hidden, at its first use and is destroyed by its close box, so that its next use
// creates it afresh.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

#include "model/ports.h"

namespace tarvelo {

class AccuracyWindow;
class EquationWindow;
class GradientWindow;
class KeyInWindow;

// What the key-in window's Set buttons call on the main window.
class KeyInTarget {
 public:
  virtual ~KeyInTarget() = default;
  virtual void SetPointFromKeyIn(int point, const std::string& xText, const std::string& yText) = 0;
};

class SecondaryWindows {
 public:
  // With an owner (the main window) every window belongs to it: it stacks above the owner and has
  // no task-bar entry of its own. Without one, each is a window of its own.
  explicit SecondaryWindows(KeyInTarget& keyInTarget, QWidget* owner = nullptr);
  // Deletes the windows that exist.
  ~SecondaryWindows();
  SecondaryWindows(const SecondaryWindows&) = delete;
  SecondaryWindows& operator=(const SecondaryWindows&) = delete;

  // Each creates its window, hidden, when it does not exist.
  AccuracyWindow& Accuracy();
  EquationWindow& Equation();
  GradientWindow& Gradient();
  KeyInWindow& KeyIn();

  // The result the equation or gradient window shows now; empty while the window is closed or
  // hidden. Neither creates its window.
  QString ShownEquation() const;
  QString ShownGradient() const;

  // "Accuracy" and "Key in X,Y values": make the window visible, modeless; a window already
  // visible stays as it is, also in its stacking.
  void OpenAccuracyWindow();
  void OpenKeyInWindow();

  // What the model reads and writes through.
  AccuracySource& AccuracyPort() { return accuracyPort; }
  GradientResults& GradientPort() { return gradientPort; }
  EquationResults& EquationPort() { return equationPort; }

 private:
  class AccuracyAdapter : public AccuracySource {
   public:
    explicit AccuracyAdapter(SecondaryWindows& owner) : windows(owner) {}
    std::string AccuracyDigits() override;

   private:
    SecondaryWindows& windows;
  };
  class GradientAdapter : public GradientResults {
   public:
    explicit GradientAdapter(SecondaryWindows& owner) : windows(owner) {}
    void ShowWindow() override;
    void HideWindow() override;
    void SetGradientText(const std::string& text) override;

   private:
    SecondaryWindows& windows;
  };
  class EquationAdapter : public EquationResults {
   public:
    explicit EquationAdapter(SecondaryWindows& owner) : windows(owner) {}
    void ShowWindow() override;
    void SetPartText(EquationPart part, const std::string& text) override;
    std::string PartText(EquationPart part) override;

   private:
    SecondaryWindows& windows;
  };

  // The window in the slot, created hidden into an empty slot. A window's close empties its slot
  // at once, while the window itself is deleted later.
  template <typename Window, typename... Args>
  Window& Existing(QPointer<Window>& slot, Args&... args);

  KeyInTarget& keyInTarget;
  QPointer<QWidget> owner;
  QPointer<AccuracyWindow> accuracy;
  QPointer<EquationWindow> equation;
  QPointer<GradientWindow> gradient;
  QPointer<KeyInWindow> keyIn;
  AccuracyAdapter accuracyPort{*this};
  GradientAdapter gradientPort{*this};
  EquationAdapter equationPort{*this};
};

}  // namespace tarvelo
