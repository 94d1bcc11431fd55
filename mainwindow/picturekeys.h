// The picture commands' names and keys, written once for the window's actions, its menu, the
// plotting area's tooltip and the --help text.
#pragma once

#include <QKeyCombination>
#include <QString>
#include <array>

namespace tarvelo {

struct PictureCommandKey {
  const char* name;      // the action's objectName
  const char* menuText;  // as the menu shows it
  QKeyCombination keys;
  const char* does;  // what --help says of it
};

// Written out rather than taken from the desktop's standard keys: --help names them before any
// window system is there to ask.
inline constexpr std::array<PictureCommandKey, 3> kPictureCommandKeys{{
    {"CopyPicture", "Copy Picture", Qt::CTRL | Qt::SHIFT | Qt::Key_C,
     "copies the plotting area to the clipboard as an image"},
    {"SavePicture", "Save Picture...", Qt::CTRL | Qt::Key_S,
     "saves the plotting area as a PNG, SVG or PDF file"},
    {"PrintPicture", "Print...", Qt::CTRL | Qt::Key_P,
     "prints the plotting area at its true size, 10 cm on paper"},
}};

// The keys that let a user hear the plot (listeningcommands), named in --help beside the picture's.
struct ListeningKey {
  const char* name;  // the action's objectName
  const char* title;
  QKeyCombination keys;
  const char* does;
};
inline constexpr std::array<ListeningKey, 3> kListeningKeys{{
    {"HearLine", "Hear Line", Qt::ALT | Qt::Key_H,
     "plays the line as sound (pitch for Y, left to right for X, static below the X axis)"},
    {"TraceLine", "Trace Line", Qt::ALT | Qt::Key_T,
     "steps along the line with the arrows, Home and End, each point spoken"},
    {"DescribePlot", "Describe Plot", Qt::ALT | Qt::Key_D, "speaks the plot's description"},
}};

// The two keys that open the picture menu.
inline constexpr std::array<QKeyCombination, 2> kPictureMenuKeys{
    {QKeyCombination(Qt::Key_Menu), Qt::SHIFT | Qt::Key_F10}};

// The tooltip of the plotting area.
QString PlotAreaToolTip();

// The lines --help gives under the options.
QString PictureKeysHelp();

}  // namespace tarvelo
