// Where the plotting area stands in the main window.
#pragma once

#include <QRect>

class QWidget;

namespace tarvelo {

// The 10 cm square, as whole logical pixels, at the window's left, or at its right in a
// right-to-left language, where the rest of the window is mirrored; the plot itself is not.
QRect PlotAreaPlace(const QWidget& window);

}  // namespace tarvelo
