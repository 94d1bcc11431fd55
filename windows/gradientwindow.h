// The gradient window: one label with the gradient of the line.
#pragma once

#include <QString>

#include "toolkit/windowbase.h"

class QLabel;

namespace tarvelo {

class GradientWindow : public WindowBase {
  Q_OBJECT

 public:
  GradientWindow();

  QString GradientText() const;
  void SetGradientText(const QString& text);

 private:
  QLabel* gradientLabel = nullptr;
};

}  // namespace tarvelo
