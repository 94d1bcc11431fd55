// What the model needs of the windows, as small interfaces, so that it runs and is tested without
// them.
#pragma once

#include <string>
#include <string_view>

namespace tarvelo {

enum class PenColour { Fore, White };

// The main window's drawing surface, in centimetres from its client area's top-left corner, y
// downward. Drawing is immediate: each call paints at once with plain overwrite of pixels.
class PlotSurface {
 public:
  virtual ~PlotSurface() = default;
  virtual void SetDrawWidth(int pixels) = 0;
  virtual void DrawSegment(float x1, float y1, float x2, float y2, PenColour colour) = 0;
  virtual void DrawCircle(float centreX, float centreY, float radius, PenColour colour) = 0;
};

// Where AccuracyDigits is held ("0" to "3"). Reading it never shows the accuracy window.
class AccuracySource {
 public:
  virtual ~AccuracySource() = default;
  virtual std::string AccuracyDigits() = 0;
};

// A modal message box: returns when the user has dismissed it.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void ShowMessage(std::string_view message) = 0;
};

// The gradient window. Each call creates the window, hidden, if it does not exist.
class GradientResults {
 public:
  virtual ~GradientResults() = default;
  virtual void ShowWindow() = 0;
  virtual void HideWindow() = 0;
  virtual void SetGradientText(const std::string& text) = 0;
};

// The equation window's labels: the sign, the gradient, the intercept, the equation.
enum class EquationPart { Sign, Gradient, Intercept, Equation };

class EquationResults {
 public:
  virtual ~EquationResults() = default;
  virtual void ShowWindow() = 0;
  virtual void SetPartText(EquationPart part, const std::string& text) = 0;
  virtual std::string PartText(EquationPart part) = 0;
};

}  // namespace tarvelo
