// The program's fonts by their own names, with substitutes for systems that lack them.
#pragma once

#include <QFont>
#include <QString>

namespace tarvelo {

// "MS Sans Serif" -> a sans-serif, "Times New Roman" -> Liberation Serif,
// "Comic Sans MS" -> Comic Neue.
void RegisterFontSubstitutes();

QFont NamedFont(const QString& family, double points, bool bold = false, bool underline = false);

}  // namespace tarvelo
