#include "toolkit/programstyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

#include "toolkit/colours.h"

namespace tarvelo {

namespace {

// The role the control writes its text in: ButtonText on buttons, Text in boxes, WindowText
// beside a check box or an option button; and the one it fills its face with.
QPalette::ColorRole TextRole(const QWidget* widget) {
  return widget != nullptr ? widget->foregroundRole() : QPalette::WindowText;
}

QPalette::ColorRole FaceRole(const QWidget* widget) {
  return widget != nullptr ? widget->backgroundRole() : QPalette::Window;
}

void PaintFocusFrame(QPainter& painter, const QColor& colour, const QRect& frame) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.restore();
}

}  // namespace

ProgramStyle::ProgramStyle(const QString& baseStyleName) : QProxyStyle(baseStyleName) {}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  if (element == PE_FrameFocusRect) {
    // Styles often show it only after a key moved the focus, faintly; here it is always plain,
    // and stands out from what it is drawn on, the control's face unless the caller says.
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    const QColor under = focus != nullptr && focus->backgroundColor.isValid()
                             ? focus->backgroundColor
                             : option->palette.color(FaceRole(widget));
    PaintFocusFrame(*painter, FocusFrameColour(option->palette.color(TextRole(widget)), under),
                    option->rect);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  if (element == PE_FrameLineEdit && (option->state & State_HasFocus) != 0) {
    // On the base, inside the style's frame and its inner shade, some of whose lines are drawn
    // in the text colour.
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const int inset = std::max(2, frame != nullptr ? frame->lineWidth : 2);
    PaintFocusFrame(*painter,
                    FocusFrameColour(option->palette.color(QPalette::Text),
                                     option->palette.color(QPalette::Base)),
                    option->rect.adjusted(inset, inset, -inset, -inset));
  }
}

void UseProgramStyle() {
  if (qobject_cast<ProgramStyle*>(QApplication::style()) != nullptr) return;
  QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

}  // namespace tarvelo
