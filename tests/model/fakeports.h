// Recording stand-ins for the windows, so the model's operations can be watched step by step.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <utility>

#include "model/ports.h"

namespace tarvelo::testing {

inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

inline QString Cm(float value) {
  return QString::number(static_cast<double>(value), 'g', 9);
}

inline QString ColourName(PenColour colour) {
  return colour == PenColour::Fore ? QStringLiteral("fore") : QStringLiteral("white");
}

// Every call is kept as one line of text with the pen width in force at that moment.
inline QString SegmentCall(float x1, float y1, float x2, float y2, PenColour colour,
                           int width = 1) {
  return QStringLiteral("segment %1 %2 %3 %4 %5 w%6")
      .arg(Cm(x1), Cm(y1), Cm(x2), Cm(y2), ColourName(colour))
      .arg(width);
}

inline QString CircleCall(float x, float y, PenColour colour, int width = 1) {
  return QStringLiteral("circle %1 %2 r%3 %4 w%5")
      .arg(Cm(x), Cm(y), Cm(0.0625f), ColourName(colour))
      .arg(width);
}

inline QString WidthCall(int width) {
  return QStringLiteral("width %1").arg(width);
}

inline QStringList GridCalls(PenColour colour) {
  QStringList calls{WidthCall(1)};
  for (int v = 0; v <= 10; ++v) {
    calls << SegmentCall(0, static_cast<float>(v), 10, static_cast<float>(v), colour);
  }
  for (int v = 0; v <= 10; ++v) {
    calls << SegmentCall(static_cast<float>(v), 0, static_cast<float>(v), 10, colour);
  }
  return calls;
}

inline QStringList AxesCalls() {
  return {WidthCall(3), SegmentCall(0, 5, 10, 5, PenColour::Fore, 3),
          SegmentCall(5, 0, 5, 10, PenColour::Fore, 3), WidthCall(1)};
}

class FakeSurface : public PlotSurface {
 public:
  void SetDrawWidth(int pixels) override {
    width = pixels;
    calls << WidthCall(pixels);
  }
  void DrawSegment(float x1, float y1, float x2, float y2, PenColour colour) override {
    calls << SegmentCall(x1, y1, x2, y2, colour, width);
    if (onFigure) {
      onFigure();
    }
  }
  void DrawCircle(float centreX, float centreY, float radius, PenColour colour) override {
    calls << QStringLiteral("circle %1 %2 r%3 %4 w%5")
                 .arg(Cm(centreX), Cm(centreY), Cm(radius), ColourName(colour))
                 .arg(width);
    if (onFigure) {
      onFigure();
    }
  }

  int width = 1;
  QStringList calls;
  // Runs after each segment or circle, to look at the state while a figure is drawn.
  std::function<void()> onFigure;
};

class FakeAccuracy : public AccuracySource {
 public:
  explicit FakeAccuracy(std::string digitsText = "2") : digits(std::move(digitsText)) {}
  std::string AccuracyDigits() override {
    ++reads;
    return digits;
  }

  std::string digits;
  int reads = 0;
};

class FakeMessages : public MessageSink {
 public:
  void ShowMessage(std::string_view message) override {
    shown << QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    if (whileOpen) {
      whileOpen();
    }
  }

  QStringList shown;
  // Runs while the box is open, before ShowMessage returns.
  std::function<void()> whileOpen;
};

class FakeGradientWindow : public GradientWindow {
 public:
  void ShowWindow() override {
    visible = true;
    calls << QStringLiteral("show");
  }
  void HideWindow() override {
    visible = false;
    calls << QStringLiteral("hide");
  }
  void SetGradientText(const std::string& newText) override {
    text = newText;
    calls << QStringLiteral("text");
  }

  bool visible = false;
  std::string text = "The Gradient is 0.000";
  QStringList calls;
};

class FakeEquationWindow : public EquationWindow {
 public:
  void ShowWindow() override { visible = true; }
  void SetPartText(EquationPart part, const std::string& text) override { Part(part) = text; }
  std::string PartText(EquationPart part) override { return Part(part); }

  std::string& Part(EquationPart part) {
    switch (part) {
      case EquationPart::Sign:
        return sign;
      case EquationPart::Gradient:
        return gradient;
      case EquationPart::Intercept:
        return intercept;
      case EquationPart::Equation:
        break;
    }
    return equation;
  }

  bool visible = false;
  std::string sign = "Label5";
  std::string gradient = "Label2";
  std::string intercept = "Label4";
  std::string equation;
};

}  // namespace tarvelo::testing
