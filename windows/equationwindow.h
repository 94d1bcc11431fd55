// The equation window: shows the equation of the line, and its parts in labels that lie below the
// client area, where they are never seen.
#pragma once

#include "model/lineresults.h"
#include "toolkit/windowbase.h"

class QLabel;

namespace tarvelo {

class EquationWindow : public WindowBase {
  Q_OBJECT

 public:
  EquationWindow();

  void ShowResult(const EquationResult& equation);

 private:
  QLabel* equationLabel = nullptr;
  QLabel* equationGradientLabel = nullptr;
  QLabel* equationInterceptLabel = nullptr;
  QLabel* equationSignLabel = nullptr;
};

}  // namespace tarvelo
