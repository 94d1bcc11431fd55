// The equation window: shows the equation of the line and keeps its parts in labels that lie
// below the client area, where they are never seen.
#pragma once

#include <QString>

#include "model/ports.h"
#include "toolkit/windowbase.h"

class QLabel;

namespace tarvelo {

class EquationWindow : public WindowBase {
  Q_OBJECT

 public:
  EquationWindow();

  QString PartText(EquationPart part) const;
  void SetPartText(EquationPart part, const QString& text);

 private:
  QLabel* PartLabel(EquationPart part) const;

  QLabel* equationLabel = nullptr;
  QLabel* equationGradientLabel = nullptr;
  QLabel* equationInterceptLabel = nullptr;
  QLabel* equationSignLabel = nullptr;
};

}  // namespace tarvelo
