#include "toolkit/spinbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "toolkit/accessiblefactory.h"

namespace tarvelo {

namespace {

// The halves share the middle row, so that the line between the arrows is one pixel.
QRect UpperHalf(const QRect& all) {
  return {all.left(), all.top(), all.width(), (all.height() + 1) / 2};
}

QRect LowerHalf(const QRect& all) {
  return {all.left(), all.top() + all.height() / 2, all.width(), all.height() - all.height() / 2};
}

void PaintArrowButton(QPainter& painter, const QPalette& palette, const QRect& place, bool up,
                      bool held) {
  // The edge on whole pixels: the focus frame takes the outer edge's place, pixel for pixel.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(palette.color(QPalette::Dark));
  painter.setBrush(held ? palette.color(QPalette::Mid) : palette.color(QPalette::Button));
  painter.drawRect(place.adjusted(0, 0, -1, -1));
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QRectF face = QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5);

  // A small solid triangle, about half the button's width, centred in its half.
  const double half = std::max(2.0, std::min(face.width(), face.height()) / 3.5);
  const QPointF centre = face.center();
  const double tip = up ? -half / 2 : half / 2;
  const QPolygonF arrow{QPointF(centre.x() - half, centre.y() - tip),
                        QPointF(centre.x() + half, centre.y() - tip),
                        QPointF(centre.x(), centre.y() + tip)};
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette.color(QPalette::ButtonText));
  painter.drawPolygon(arrow);
}

// A spin button reports the value its arrows change, read-only: the program sets it, never the
// screen reader.
class SpinAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinAccessible(SpinButton* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }

  QVariant currentValue() const override { return Spin()->ReportedValue(); }
  void setCurrentValue(const QVariant& /*value*/) override {}
  QVariant maximumValue() const override { return Spin()->ReportedMaximum(); }
  QVariant minimumValue() const override { return Spin()->ReportedMinimum(); }
  QVariant minimumStepSize() const override { return 1.0; }

 private:
  SpinButton* Spin() const { return static_cast<SpinButton*>(widget()); }
};

}  // namespace

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
  InstallFactoryOnce<&ServedAs<SpinButton, SpinAccessible>>();
  setFocusPolicy(Qt::StrongFocus);
  // It paints itself in the button colour, not the window's.
  setBackgroundRole(QPalette::Button);
  repeatTimer.setSingleShot(false);
  connect(&repeatTimer, &QTimer::timeout, this, &SpinButton::Repeat);
}

// Kept, not told: a press is heard through the message that names the whole scale. A value
// change would be spoken too, as a bare number, and with the value the button has when the screen
// reader comes to the event, which after quick presses is a later press's.
void SpinButton::ReportValue(double value) {
  reportedValue = value;
}

void SpinButton::ReportRange(double minimum, double maximum) {
  reportedMinimum = minimum;
  reportedMaximum = maximum;
}

void SpinButton::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect all = rect();
  // A press or a release repaints only its own arrow; the other half keeps its pixels.
  const QRegion& dirty = event->region();
  if (dirty.intersects(UpperHalf(all))) {
    PaintArrowButton(painter, palette(), UpperHalf(all), true, heldArrow == Arrow::Up);
  }
  if (dirty.intersects(LowerHalf(all))) {
    PaintArrowButton(painter, palette(), LowerHalf(all), false, heldArrow == Arrow::Down);
  }
  if (hasFocus()) {
    // Two rings: one in place of the outer edge, one on the faces just inside it, each standing
    // out from what it is drawn on; a single one inside would cross the line between the arrows.
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect();
    option.backgroundColor = palette().color(QPalette::Dark);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Button);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || heldArrow != Arrow::None) {
    return;
  }
  Press(event->position().y() < height() / 2.0 ? Arrow::Up : Arrow::Down);
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) {
    return;
  }
  Release();
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
  // The keyboard's own repeat gives one event for each step while a key is held.
  switch (event->key()) {
    case Qt::Key_Up:
      event->accept();
      emit SpinUp();
      return;
    case Qt::Key_Down:
      event->accept();
      emit SpinDown();
      return;
    case Qt::Key_PageUp:
      event->accept();
      emit PageUp();
      return;
    case Qt::Key_PageDown:
      event->accept();
      emit PageDown();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void SpinButton::focusOutEvent(QFocusEvent* event) {
  // A release that goes to another window must not leave the arrow repeating.
  Release();
  QWidget::focusOutEvent(event);
}

void SpinButton::hideEvent(QHideEvent* event) {
  Release();
  QWidget::hideEvent(event);
}

QRect SpinButton::ArrowPlace(Arrow arrow) const {
  return arrow == Arrow::Up ? UpperHalf(rect()) : LowerHalf(rect());
}

void SpinButton::Press(Arrow arrow) {
  heldArrow = arrow;
  update(ArrowPlace(arrow));
  repeatTimer.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
  if (arrow == Arrow::Up) {
    emit SpinUp();
  } else {
    emit SpinDown();
  }
}

void SpinButton::Release() {
  repeatTimer.stop();
  if (heldArrow != Arrow::None) {
    update(ArrowPlace(heldArrow));
    heldArrow = Arrow::None;
  }
}

void SpinButton::Repeat() {
  repeatTimer.setInterval(
      style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this));
  if (heldArrow == Arrow::Up) {
    emit SpinUp();
  } else if (heldArrow == Arrow::Down) {
    emit SpinDown();
  } else {
    repeatTimer.stop();
  }
}

}  // namespace tarvelo
