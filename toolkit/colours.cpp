#include "toolkit/colours.h"

#include <QPalette>
#include <QWidget>

namespace tarvelo {

namespace {

// Only the roles set here are the program's; a widget takes the others from the desktop's palette
// whenever that changes. Each palette is built once and copied, so that all the windows share it.
QPalette WhiteBehindBlack(std::initializer_list<QPalette::ColorRole> backgrounds,
                          std::initializer_list<QPalette::ColorRole> texts) {
  QPalette palette;
  palette.setResolveMask(0);
  for (QPalette::ColorRole role : backgrounds) palette.setColor(role, Qt::white);
  for (QPalette::ColorRole role : texts) palette.setColor(role, Qt::black);
  return palette;
}

}  // namespace

const QPalette& WindowPalette() {
  static const QPalette palette = WhiteBehindBlack({QPalette::Window}, {QPalette::WindowText});
  return palette;
}

const QPalette& WhiteControlPalette() {
  static const QPalette palette =
      WhiteBehindBlack({QPalette::Window, QPalette::Base, QPalette::Button},
                       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
  return palette;
}

void SetWhiteWithTextColour(QWidget& control, const QColor& text) {
  QPalette palette = WhiteControlPalette();
  palette.setColor(QPalette::WindowText, text);
  control.setPalette(palette);
}

}  // namespace tarvelo
