// The program's icon, compiled in as pixels (toolkit/iconpixels.h): a line through two points on
// axes, 32 x 32 in 16 colours.
#pragma once

#include <QIcon>

namespace tarvelo {

// Every window of the program shows this icon.
QIcon ApplicationIcon();

}  // namespace tarvelo
