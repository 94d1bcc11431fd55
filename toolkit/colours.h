// The program's colours. Every window paints its own, whatever the desktop's palette or style:
// its white background goes with black text and black figures, and a control whose background is
// the default keeps the desktop's colours with their own text colour.
#pragma once

#include <QColor>

class QPalette;
class QWidget;

namespace tarvelo {

// White behind black for the window itself: its background, its fore colour (the figures) and the
// labels standing on it. Every other role is left to the desktop, for the default controls.
const QPalette& WindowPalette();

// White behind black for a control with a white background, whichever role its kind paints with.
const QPalette& WhiteControlPalette();

// A white control whose text has a colour of its own.
void SetWhiteWithTextColour(QWidget& control, const QColor& text);

// The contrast of two colours as WCAG 2 measures it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour of a focus frame drawn on the given colour: the control's text colour where it stands
// out from it well (4.5 : 1), else black or white, whichever stands out more (4.58 : 1 at least).
QColor FocusFrameColour(const QColor& text, const QColor& under);

}  // namespace tarvelo
