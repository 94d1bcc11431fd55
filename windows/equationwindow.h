// The equation window: shows the equation of the line, and its parts in labels that lie below the
// client area, where they are never seen.
#pragma once

#include <string>

#include "model/lineresults.h"
#include "toolkit/windowbase.h"

class QLabel;

namespace tarvelo {

class Announcer;

class EquationWindow : public WindowBase {
  Q_OBJECT

 public:
  EquationWindow();

  // Says the result shown to a screen reader, when a command brings the window to the front.
  void AnnounceResult();
  void ShowResult(const EquationResult& equation);

 private:
  QLabel* equationLabel = nullptr;
  QLabel* equationGradientLabel = nullptr;
  QLabel* equationInterceptLabel = nullptr;
  QLabel* equationSignLabel = nullptr;
  Announcer* announcer = nullptr;
  // The equation the label shows, so that only a new one is spoken.
  std::string shownEquation;
};

}  // namespace tarvelo
