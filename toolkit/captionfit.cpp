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

// The first form that fits in the full font, else the first that fits in a smaller one, else the
// shortest at the smallest size.
Fitted FittedForm(const QFont& fullFont, const QString& text, const Fits& fits,
                  double widthOfShortest = 0, double roomWidth = 0);

// Shows the fitted form; a screen reader still hears the whole one.
void ShowForm(QWidget& control, const QString& text, const Fitted& fitted) {
  control.setFont(fitted.font);
  if (fitted.text != FullForm(text) && control.accessibleName().isEmpty()) {
    control.setAccessibleName(FullForm(text));
  }
}

// Where the widths are given (a text on one line), the smaller sizes are tried from a little above
// the size at which the shortest form's width, which grows with the size, meets the room: each
// size tried makes a font of its own, and the sizes above that one cannot fit.
Fitted FittedForm(const QFont& fullFont, const QString& text, const Fits& fits,
                  double widthOfShortest, double roomWidth) {
  const QStringList forms = LengthVariants(text);
  for (const QString& form : forms) {
    if (fits(fullFont, form)) return {fullFont, form};
  }
  QFont font = fullFont;
  double start = fullFont.pointSizeF() - 0.25;
  if (widthOfShortest > 0 && roomWidth > 0) {
    const double meets = fullFont.pointSizeF() * roomWidth / widthOfShortest;
    start = std::min(start, std::ceil(meets * 4) / 4 + 0.5);
  }
  // The largest size, in quarter points from the start down, at which a form fits: a text that
  // fits at a size fits at every smaller one, so a halving search finds it in a few fonts made.
  const auto formAt = [&](int quarters) -> qsizetype {
    font.setPointSizeF(quarters / 4.0);
    for (qsizetype at = 0; at < forms.size(); ++at) {
      if (fits(font, forms[at])) return at;
    }
    return -1;
  };
  int fitting = static_cast<int>(std::lround(kSmallestPoints * 4)) - 1;
  int failing = static_cast<int>(std::floor(start * 4)) + 1;
  while (failing - fitting > 1) {
    const int middle = (failing + fitting) / 2;
    if (formAt(middle) >= 0) {
      fitting = middle;
    } else {
      failing = middle;
    }
  }
  if (fitting >= kSmallestPoints * 4) {
    const qsizetype form = formAt(fitting);
    return {font, forms[form]};
  }
  font.setPointSizeF(kSmallestPoints);
  return {font, forms.constLast()};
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
  // boxes (openbox shows three whatever the window asks), in a bold face.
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
