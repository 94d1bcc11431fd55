// What the model needs of the windows, as small interfaces, so that it runs and is tested without
// them.
#pragma once

#include <string>
#include <string_view>

namespace tarvelo {

enum class PenColour { Fore, White };

struct GradientResult;
struct EquationResult;

// The main window's drawing surface, in centimetres from its client area's top-left corner, y
// downward. Drawing is immediate: each call paints at once with plain overwrite of pixels.
class PlotSurface {
 public:
  virtual ~PlotSurface() = default;
  virtual void SetDrawWidth(int pixels) = 0;
  virtual void DrawSegment(float x1, float y1, float x2, float y2, PenColour colour) = 0;
  virtual void DrawCircle(float centreX, float centreY, float radius, PenColour colour) = 0;
};

// The translation context of every message the model shows: a window translates the message it
// is given in it.
inline constexpr const char* kMessageWords = "tarvelo::Messages";

// A modal message box: returns when the user has dismissed it.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void ShowMessage(std::string_view message) = 0;
};

// The gradient and equation windows, which show their records (model/lineresults.h). Showing
// creates a window that does not exist and brings it to the front; the other calls leave a
// window that does not exist alone.
class ResultWindows {
 public:
  virtual ~ResultWindows() = default;
  virtual void ShowGradientWindow(const GradientResult& gradient) = 0;
  virtual void HideGradientWindow() = 0;
  virtual void ShowGradientText(const GradientResult& gradient) = 0;
  virtual void ShowEquationWindow(const EquationResult& equation) = 0;
  virtual void ShowEquationTexts(const EquationResult& equation) = 0;
};

}  // namespace tarvelo
