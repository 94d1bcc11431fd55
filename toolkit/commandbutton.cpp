#include "toolkit/commandbutton.h"

#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <cmath>

namespace tarvelo {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
  setAutoDefault(false);
  setDefault(false);
}

void CommandButton::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  Paint(painter, event->region(), hasFocus());
}

void CommandButton::Paint(QPainter& painter, const QRegion& dirty, bool focused) const {
  QStyleOptionButton option;
  initStyleOption(&option);
  option.state.setFlag(QStyle::State_HasFocus, focused);
  // The style draws the button without its caption; the caption follows, wrapped if need be.
  option.text.clear();
  style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
  QRect place = CaptionPlace(option);
  if (isDown()) {
    place.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  // The caption is fitted to its place inside the style's frame: a repaint of the outermost
  // pixels alone (a neighbour's, whose edge overlaps this button's by a pixel) cannot reach it,
  // and need not lay it out again.
  if (dirty.intersects(rect().adjusted(1, 1, -1, -1))) {
    style()->drawItemText(&painter, place, kCaptionFlags, palette(), isEnabled(), text(),
                          QPalette::ButtonText);
  }
  if (focused) {
    // Around the caption, on the face inside the style's edge, whether the focus came by a key
    // or by the pointer.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void CommandButton::focusInEvent(QFocusEvent* /*event*/) {
  // QPushButton's own handler only repaints a button that is never a default one.
  UpdateFocusLook();
}

void CommandButton::focusOutEvent(QFocusEvent* event) {
  // As QAbstractButton does: a button held as the focus leaves is let go, not clicked.
  if (event->reason() != Qt::PopupFocusReason && isDown()) {
    setDown(false);
    emit released();
  }
  UpdateFocusLook();
}

void CommandButton::UpdateFocusLook() {
  const double ratio = devicePixelRatioF();
  // Where device pixels are not whole, a picture of the button would not stand on the window's
  // pixels: all of it repaints.
  if (ratio != std::round(ratio) || !isVisible()) {
    update();
    return;
  }
  const auto look = [&](bool focused) {
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font());
    Paint(painter, QRegion(rect()), focused);
    return image;
  };
  const QImage focused = look(true);
  const QImage unfocused = look(false);
  QRect changed;
  for (int y = 0; y < focused.height(); ++y) {
    const auto* one = reinterpret_cast<const QRgb*>(focused.constScanLine(y));
    const auto* other = reinterpret_cast<const QRgb*>(unfocused.constScanLine(y));
    for (int x = 0; x < focused.width(); ++x) {
      if (one[x] != other[x]) changed |= QRect(x, y, 1, 1);
    }
  }
  if (changed.isEmpty()) return;
  const int whole = static_cast<int>(ratio);
  update(QRect(QPoint(changed.left() / whole, changed.top() / whole),
               QPoint(changed.right() / whole, changed.bottom() / whole)));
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
