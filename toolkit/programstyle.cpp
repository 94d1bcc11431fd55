#include "toolkit/programstyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace tarvelo {

namespace {

void PaintFocusFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget,
                     const QRect& frame) {
  // The role the control writes its text in: ButtonText on buttons, Text in boxes, WindowText
  // beside a check box or an option button.
  const QPalette::ColorRole text =
      widget != nullptr ? widget->foregroundRole() : QPalette::WindowText;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(option.palette.color(text), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.restore();
}

}  // namespace

ProgramStyle::ProgramStyle(const QString& baseStyleName) : QProxyStyle(baseStyleName) {}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  if (element == PE_FrameFocusRect) {
    // Styles often show it only after a key moved the focus, faintly; here it is always plain.
    PaintFocusFrame(*option, *painter, widget, option->rect);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  if (element == PE_FrameLineEdit && (option->state & State_HasFocus) != 0) {
    PaintFocusFrame(*option, *painter, widget, option->rect.adjusted(1, 1, -1, -1));
  }
}

void UseProgramStyle() {
  if (qobject_cast<ProgramStyle*>(QApplication::style()) != nullptr) return;
  QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

}  // namespace tarvelo
