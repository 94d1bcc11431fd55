// The gradient window: one label with the gradient of the line.
#pragma once

#include <string>

#include "model/lineresults.h"
#include "toolkit/windowbase.h"

class QLabel;

namespace tarvelo {

class Announcer;

class GradientWindow : public WindowBase {
  Q_OBJECT

 public:
  GradientWindow();

  // Says the result shown to a screen reader, when a command brings the window to the front.
  void AnnounceResult();
  void ShowResult(const GradientResult& gradient);

 private:
  QLabel* gradientLabel = nullptr;
  Announcer* announcer = nullptr;
  // What the label shows, so that only a new text is fitted to it.
  std::string shownText = kGradientStartText;
};

}  // namespace tarvelo
