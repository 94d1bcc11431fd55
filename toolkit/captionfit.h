// Translated captions that fit their fixed controls. A translation may carry shorter forms of
// itself (Qt's length variants, separated by U+009C); the first form that fits the control in its
// own font is shown, else the first that fits in a smaller font, never below kSmallestPoints.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace tarvelo {

// The forms of a translated text, longest first; a text without variants is its only form.
QStringList LengthVariants(const QString& text);

// The first, whole form: what a screen reader hears and a page shows.
QString FullForm(const QString& text);

// Fits each caption of the window's labels, buttons, check boxes and option buttons to its
// control, and the window's caption to its width; once the window and its controls are made.
void FitCaptions(QWidget& window);

// Shows the first of the forms that fits the width on one line, in the full font or as much smaller
// as it needs.
void ShowFittedForm(QLabel& label, const QFont& fullFont, const QStringList& forms, int width);

}  // namespace tarvelo
