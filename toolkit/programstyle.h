// The desktop's own style, with one change: every control that has the keyboard focus shows it,
// whether the focus came by the keyboard or the pointer, as a solid frame in the control's text
// colour, or in black or white where that colour would not stand out from what the frame is drawn
// on (toolkit/colours), under any palette.
#pragma once

#include <QProxyStyle>

namespace tarvelo {

class ProgramStyle : public QProxyStyle {
  Q_OBJECT

 public:
  explicit ProgramStyle(const QString& baseStyleName);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Makes the application use ProgramStyle over its present style; later calls do nothing.
void UseProgramStyle();

}  // namespace tarvelo
