// Whether each text of a window reads whole in its place: a label's, a button's and a box's text
// within the control, as much of it as lies in the window.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "toolkit/commandbutton.h"
#include "toolkit/shownlabel.h"
#include "toolkit/textfit.h"

namespace tarvelo::test {

// The part of the control that can be seen in its window, in the control's coordinates.
inline QRect VisiblePart(QWidget& control) {
  const QRect onWindow(control.mapTo(control.window(), QPoint(0, 0)), control.size());
  return onWindow.intersected(control.window()->rect()).translated(-onWindow.topLeft());
}

// Why the control's text does not read whole, or an empty text when it does.
inline QString NotWhole(QWidget& control) {
  const QRect visible = VisiblePart(control);
  const auto fail = [&](const QString& text, const QString& why) {
    return QStringLiteral("%1 \"%2\": %3").arg(control.objectName(), text, why);
  };
  if (auto* shown = qobject_cast<ShownTextLabel*>(&control)) {
    const QFontMetricsF metrics(shown->font(), shown);
    const QRectF ink = metrics.tightBoundingRect(shown->ShownText())
                           .translated(QPointF(shown->LineCorner()) + QPointF(0, metrics.ascent()));
    if (!QRectF(visible).contains(ink))
      return fail(shown->ShownText(), QStringLiteral("ink leaves its box"));
    return {};
  }
  if (auto* label = qobject_cast<QLabel*>(&control)) {
    if (label->text().isEmpty()) return {};
    const QRect room = label->contentsRect().intersected(visible);
    const QFontMetrics metrics(label->font(), label);
    if (label->wordWrap()) {
      const QRect needed =
          metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
      if (!room.contains(needed))
        return fail(label->text(), QStringLiteral("wraps beyond its box"));
      return {};
    }
    if (TextWidth(*label, label->font(), label->text()) > room.width()) {
      return fail(label->text(), QStringLiteral("wider than its box"));
    }
    if (metrics.height() > room.height() + 1)
      return fail(label->text(), QStringLiteral("taller than its box"));
    return {};
  }
  if (auto* button = qobject_cast<CommandButton*>(&control)) {
    const QRect place = button->CaptionPlace().intersected(visible);
    const QRect needed = QFontMetrics(button->font(), button)
                             .boundingRect(place, CommandButton::kCaptionFlags, button->text());
    if (!place.contains(needed))
      return fail(button->text(), QStringLiteral("caption beyond the frame"));
    return {};
  }
  if (qobject_cast<QCheckBox*>(&control) != nullptr ||
      qobject_cast<QRadioButton*>(&control) != nullptr) {
    auto& button = static_cast<QAbstractButton&>(control);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool check = qobject_cast<QCheckBox*>(&control) != nullptr;
    const QRect room =
        control.style()
            ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                             &option, &control)
            .intersected(visible);
    if (TextWidth(control, control.font(), button.text()) > room.width()) {
      return fail(button.text(), QStringLiteral("caption beyond the control"));
    }
    return {};
  }
  if (auto* box = qobject_cast<QLineEdit*>(&control)) {
    // Two pixels of margin on either side of the text, as the box keeps them.
    const QRect room = box->contentsRect().intersected(visible).adjusted(2, 0, -2, 0);
    if (TextWidth(*box, box->font(), box->text()) > room.width()) {
      return fail(box->text(), QStringLiteral("wider than the box"));
    }
    return {};
  }
  return {};
}

inline QStringList NotWholeIn(QWidget& window) {
  QStringList problems;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->window() != &window || !control->isVisible()) continue;
    const QString problem = NotWhole(*control);
    if (!problem.isEmpty()) problems << window.objectName() + QStringLiteral(": ") + problem;
  }
  return problems;
}

}  // namespace tarvelo::test
