#include "toolkit/captionfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "toolkit/commandbutton.h"
#include "toolkit/shownlabel.h"
#include "toolkit/textfit.h"

namespace tarvelo {

namespace {

constexpr QChar kVariantSeparator(0x9C);

using Fits = std::function<bool(const QFont& font, const QString& text)>;

struct Fitted {
  QFont font;
  QString text;
};

Fitted FittedForm(const QFont& fullFont, const QString& text, const Fits& fits,
                  double widthOfShortest = 0, double roomWidth = 0);

// Shows the fitted form; a screen reader still hears the whole one.
void ShowForm(QWidget& control, const QString& text, const Fitted& fitted) {
  control.setFont(fitted.font);
  if (fitted.text != FullForm(text) && control.accessibleName().isEmpty()) {
    control.setAccessibleName(FullForm(text));
  }
}

// The first form that fits in the full font, else the first that fits in the largest smaller size
// (textfit's one way of giving up size), else the shortest at the smallest size. Where the widths
// are given (a text on one line), no size above the one at which the shortest form's width meets
// the room is tried: each size tried makes a font of its own.
Fitted FittedForm(const QFont& fullFont, const QString& text, const Fits& fits,
                  double widthOfShortest, double roomWidth) {
  const QStringList forms = LengthVariants(text);
  double largest = fullFont.pointSizeF() - 0.25;
  if (widthOfShortest > 0 && roomWidth > 0) {
    const double meets = fullFont.pointSizeF() * roomWidth / widthOfShortest;
    largest = std::min(largest, std::ceil(meets * 4) / 4 + 0.5);
  }
  qsizetype chosen = forms.size() - 1;
  const std::optional<QFont> font = LargestFittingFont(
      fullFont,
      [&](const QFont& candidate) {
        for (qsizetype at = 0; at < forms.size(); ++at) {
          if (fits(candidate, forms[at])) {
            chosen = at;
            return true;
          }
        }
        return false;
      },
      largest);
  if (font) return {*font, forms[chosen]};
  QFont smallest = fullFont;
  smallest.setPointSizeF(kSmallestPoints);
  return {smallest, forms.constLast()};
}

bool FitsLines(const QWidget& widget, const QRect& room, int flags, const QFont& font,
               const QString& text) {
  const QFontMetricsF metrics(font, &widget);
  const QRectF needed = metrics.boundingRect(QRectF(room), flags, text);
  return needed.width() <= room.width() && needed.height() <= room.height() + 1;
}

// The part of the control's room that lies within its window.
QRect VisibleRoom(const QWidget& control, const QRect& room) {
  const QPoint corner = control.mapTo(control.window(), QPoint(0, 0));
  return room.intersected(control.window()->rect().translated(-corner));
}

void FitLabel(QLabel& label) {
  if (qobject_cast<ShownTextLabel*>(&label) != nullptr || label.text().isEmpty()) return;
  const QRect room = VisibleRoom(label, label.contentsRect());
  const double shortest =
      label.wordWrap() ? 0
                       : TextWidth(label, label.font(), LengthVariants(label.text()).constLast());
  const Fitted fitted = FittedForm(
      label.font(), label.text(),
      [&](const QFont& font, const QString& text) {
        if (label.wordWrap()) return FitsLines(label, room, Qt::TextWordWrap, font, text);
        return TextWidth(label, font, text) <= room.width() &&
               QFontMetricsF(font, &label).height() <= room.height() + 1;
      },
      shortest, room.width());
  ShowForm(label, label.text(), fitted);
  label.setText(fitted.text);
}

void FitIndicatorButton(QAbstractButton& button, QStyle::SubElement contents) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = FullForm(button.text());
  const QRect room =
      VisibleRoom(button, button.style()->subElementRect(contents, &option, &button));
  const Fitted fitted =
      FittedForm(button.font(), button.text(), [&](const QFont& font, const QString& text) {
        return TextWidth(button, font, text) <= room.width();
      });
  ShowForm(button, button.text(), fitted);
  button.setText(fitted.text);
}

void FitCommandButton(CommandButton& button) {
  const QRect room = VisibleRoom(button, button.CaptionPlace());
  const Fitted fitted =
      FittedForm(button.font(), button.text(), [&](const QFont& font, const QString& text) {
        return FitsLines(button, room, CommandButton::kCaptionFlags, font, text);
      });
  ShowForm(button, button.text(), fitted);
  button.setText(fitted.text);
}

}  // namespace

QStringList LengthVariants(const QString& text) {
  QStringList forms = text.split(kVariantSeparator, Qt::SkipEmptyParts);
  if (forms.isEmpty()) forms << text;
  return forms;
}

QString FullForm(const QString& text) {
  return LengthVariants(text).constFirst();
}

void FitCaptions(QWidget& window) {
  // A window manager's caption bar leaves the title the window's width less its icon and its
  // close box, in a bold face, which may be larger than the window's own (weston's is).
  const int titleRoom = window.width() - 80;
  QFont titleFont = window.font();
  titleFont.setBold(true);
  const QStringList titles = LengthVariants(window.windowTitle());
  QString title = titles.constLast();
  for (const QString& form : titles) {
    if (QFontMetricsF(titleFont).horizontalAdvance(form) <= titleRoom) {
      title = form;
      break;
    }
  }
  window.setWindowTitle(title);
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->window() != &window) continue;
    if (auto* label = qobject_cast<QLabel*>(control)) {
      FitLabel(*label);
    } else if (auto* command = qobject_cast<CommandButton*>(control)) {
      FitCommandButton(*command);
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
      FitIndicatorButton(*check, QStyle::SE_CheckBoxContents);
    } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
      FitIndicatorButton(*option, QStyle::SE_RadioButtonContents);
    }
  }
}

void ShowFittedForm(QLabel& label, const QFont& fullFont, const QStringList& forms, int width) {
  const Fitted fitted = FittedForm(fullFont, forms.join(kVariantSeparator),
                                   [&](const QFont& font, const QString& form) {
                                     return TextWidth(label, font, form) <= width;
                                   });
  label.setFont(fitted.font);
  label.setText(fitted.text);
}

}  // namespace tarvelo
