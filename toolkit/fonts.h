// The program's fonts by their own names, with substitutes for systems that lack them.
#pragma once

#include <QFont>
#include <QString>

namespace tarvelo {

// "MS Sans Serif" -> a sans-serif, "Times New Roman" -> Liberation Serif,
// "Comic Sans MS" -> Comic Neue.
void RegisterFontSubstitutes();

// The font of that family where it is installed; else the font of its first installed substitute,
// asked for by the substitute's name.
QFont NamedFont(const QString& family, double points, bool bold = false, bool underline = false);

// The font of every window and of every control that has none of its own: "MS Sans Serif" 8.25
// point, regular. Set on each of them, so that neither the desktop's font, nor a font its theme
// gives a kind of control, changes what a window shows.
QFont DefaultFont();

// The larger text: "MS Sans Serif" 12 point, regular, of the main window's panel, the key-in
// window's captions and the results.
QFont LargeFont();

}  // namespace tarvelo
