#include "toolkit/fonts.h"

#include <QStringList>

namespace tarvelo {

void RegisterFontSubstitutes() {
  static const bool registered = [] {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue")});
    return true;
  }();
  static_cast<void>(registered);
}

QFont NamedFont(const QString& family, double points, bool bold, bool underline) {
  // A window may be built before anything else has run, so the substitutes come with the font.
  RegisterFontSubstitutes();
  QFont font(family);
  font.setPointSizeF(points);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(false);
  font.setUnderline(underline);
  return font;
}

}  // namespace tarvelo
