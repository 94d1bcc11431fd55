// Recording stand-ins for the windows, so the model's operations can be watched step by step.
// Plain C++ like the model: the model tests and the fuzzers share them.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/drawing.h"
#include "model/lineresults.h"
#include "model/ports.h"

namespace tarvelo::testing {

using Calls = std::vector<std::string>;

// A centimetre value with the nine digits that tell single-precision values apart.
inline std::string CmText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

inline std::string ColourName(PenColour colour) {
  return colour == PenColour::Fore ? "fore" : "white";
}

// Every call is kept as one line of text with the pen width in force at that moment.
inline std::string SegmentCall(float x1, float y1, float x2, float y2, PenColour colour,
                               int width = 1) {
  return "segment " + CmText(x1) + " " + CmText(y1) + " " + CmText(x2) + " " + CmText(y2) + " " +
         ColourName(colour) + " w" + std::to_string(width);
}

inline std::string CircleCall(float x, float y, PenColour colour, int width = 1,
                              float radius = kMarkerRadiusCm) {
  return "circle " + CmText(x) + " " + CmText(y) + " r" + CmText(radius) + " " +
         ColourName(colour) + " w" + std::to_string(width);
}

inline std::string WidthCall(int width) {
  return "width " + std::to_string(width);
}

inline Calls GridCalls(PenColour colour) {
  Calls calls{WidthCall(1)};
  for (int v = 0; v <= 10; ++v) {
    calls.push_back(SegmentCall(0, static_cast<float>(v), 10, static_cast<float>(v), colour));
  }
  for (int v = 0; v <= 10; ++v) {
    calls.push_back(SegmentCall(static_cast<float>(v), 0, static_cast<float>(v), 10, colour));
  }
  return calls;
}

inline Calls AxesCalls() {
  return {WidthCall(3), SegmentCall(0, 5, 10, 5, PenColour::Fore, 3),
          SegmentCall(5, 0, 5, 10, PenColour::Fore, 3), WidthCall(1)};
}

struct FakeCircle {
  float x;
  float y;
  float radius;
  PenColour colour;
};

class FakeSurface : public PlotSurface {
 public:
  void SetDrawWidth(int pixels) override {
    width = pixels;
    calls.push_back(WidthCall(pixels));
  }
  void DrawSegment(float x1, float y1, float x2, float y2, PenColour colour) override {
    calls.push_back(SegmentCall(x1, y1, x2, y2, colour, width));
    ++segments;
    if (onFigure) {
      onFigure();
    }
  }
  void DrawCircle(float centreX, float centreY, float radius, PenColour colour) override {
    calls.push_back(CircleCall(centreX, centreY, colour, width, radius));
    circles.push_back({centreX, centreY, radius, colour});
    if (onFigure) {
      onFigure();
    }
  }

  int width = 1;
  Calls calls;
  int segments = 0;
  std::vector<FakeCircle> circles;
  // Runs after each segment or circle, to look at the state while a figure is drawn.
  std::function<void()> onFigure;
};

class FakeMessages : public MessageSink {
 public:
  void ShowMessage(std::string_view message) override {
    shown.emplace_back(message);
    if (whileOpen) {
      whileOpen();
    }
  }

  Calls shown;
  // Runs while the box is open, before ShowMessage returns.
  std::function<void()> whileOpen;
};

// The result windows: what each shows and whether it is visible.
class FakeResultWindows : public ResultWindows {
 public:
  void ShowGradientWindow(const GradientResult& gradient) override {
    gradientVisible = true;
    gradientShown = gradient.GradientText;
    calls.push_back("show gradient");
  }
  void HideGradientWindow() override {
    gradientVisible = false;
    calls.push_back("hide gradient");
  }
  void ShowGradientText(const GradientResult& gradient) override {
    gradientShown = gradient.GradientText;
    calls.push_back("gradient text");
  }
  void ShowEquationWindow(const EquationResult& equation) override {
    equationVisible = true;
    equationShown = equation.EquationText;
    calls.push_back("show equation");
  }
  void ShowEquationTexts(const EquationResult& equation) override {
    equationShown = equation.EquationText;
    calls.push_back("equation texts");
  }

  bool gradientVisible = false;
  std::string gradientShown = kGradientStartText;
  bool equationVisible = false;
  std::string equationShown;
  Calls calls;
};

}  // namespace tarvelo::testing
