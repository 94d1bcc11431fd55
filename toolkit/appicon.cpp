#include "toolkit/appicon.h"

#include <QImage>
#include <QPixmap>

#include "toolkit/iconpixels.h"

namespace tarvelo {

namespace {

int HexDigit(char digit) {
  return digit <= '9' ? digit - '0' : digit - 'a' + 10;
}

// Made from compiled-in pixels: reading an image file would load Qt's image plugins at start.
QImage IconImage() {
  QImage image(icon::kSide, icon::kSide, QImage::Format_Indexed8);
  image.setColorTable(QList<QRgb>(icon::kPalette.begin(), icon::kPalette.end()));
  for (int y = 0; y < icon::kSide; ++y) {
    const char* row = icon::kRows[static_cast<std::size_t>(y)];
    uchar* line = image.scanLine(y);
    for (int x = 0; x < icon::kSide; ++x) {
      line[x] = static_cast<uchar>(HexDigit(row[x]));
    }
  }
  return image;
}

}  // namespace

QIcon ApplicationIcon() {
  static const QIcon icon(QPixmap::fromImage(IconImage()));
  return icon;
}

}  // namespace tarvelo
