#include "toolkit/commandbutton.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tarvelo {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
  setAutoDefault(false);
  setDefault(false);
}

void CommandButton::paintEvent(QPaintEvent* event) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The style draws the button without its caption; the caption follows, wrapped if need be.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  QRect place = CaptionPlace(option);
  if (isDown()) {
    place.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  // The caption is fitted to its place inside the style's frame: a repaint of the outermost
  // pixels alone (a neighbour's, whose edge overlaps this button's by a pixel) cannot reach it,
  // and need not lay it out again.
  if (event->region().intersects(rect().adjusted(1, 1, -1, -1))) {
    painter.drawItemText(place, kCaptionFlags, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
  }
  if (hasFocus()) {
    // Around the caption, on the face inside the style's edge, whether the focus came by a key
    // or by the pointer.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

QRect CommandButton::CaptionPlace() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return CaptionPlace(option);
}

QRect CommandButton::CaptionPlace(const QStyleOptionButton& option) const {
  // Inside the frame and clear of the focus mark, so that the caption never touches either.
  return style()
      ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
      .adjusted(1, 0, -1, 0);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    // One press a key press: a held key does not pile up commands.
    if (!event->isAutoRepeat()) click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace tarvelo
