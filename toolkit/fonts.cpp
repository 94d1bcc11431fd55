#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <algorithm>

namespace tarvelo {

namespace {

// The family a font asks for: the named one where it is installed, else its first installed
// substitute by its own name. Asked for a missing name, the font database would walk fontconfig's
// fallbacks before it tried the substitutes, a few milliseconds at each first use. Windows are
// made on the user-interface thread only.
QString InstalledFamily(const QString& family) {
  static QHash<QString, QString> chosen;
  if (const auto found = chosen.constFind(family); found != chosen.cend()) {
    return *found;
  }
  static const QStringList installed = QFontDatabase::families();
  QString pick = family;
  if (!installed.contains(family, Qt::CaseInsensitive)) {
    // The substitutes come back in lower case; the database's own spelling is kept.
    for (const QString& substitute : QFont::substitutes(family)) {
      const auto at = std::find_if(installed.cbegin(), installed.cend(), [&](const QString& name) {
        return name.compare(substitute, Qt::CaseInsensitive) == 0;
      });
      if (at != installed.cend()) {
        pick = *at;
        break;
      }
    }
  }
  chosen.insert(family, pick);
  return pick;
}

}  // namespace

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
  QFont font(InstalledFamily(family));
  font.setPointSizeF(points);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(false);
  font.setUnderline(underline);
  return font;
}

QFont DefaultFont() {
  return NamedFont(QStringLiteral("MS Sans Serif"), 8.25);
}

QFont LargeFont() {
  return NamedFont(QStringLiteral("MS Sans Serif"), 12);
}

}  // namespace tarvelo
