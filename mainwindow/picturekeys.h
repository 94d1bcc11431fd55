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
    //: An entry of the picture menu, and of the keys --help lists.
    {"CopyPicture", QT_TRANSLATE_NOOP("tarvelo::PictureKeys", "Copy Picture"),
     Qt::CTRL | Qt::SHIFT | Qt::Key_C,
     //: What --help says the key does, after the command's name.
     QT_TRANSLATE_NOOP("tarvelo::PictureKeys",
                       "copies the plotting area to the clipboard as an image")},
    {"SavePicture", QT_TRANSLATE_NOOP("tarvelo::PictureKeys", "Save Picture..."),
     Qt::CTRL | Qt::Key_S,
     QT_TRANSLATE_NOOP("tarvelo::PictureKeys",
                       "saves the plotting area as a PNG, SVG or PDF file")},
    {"PrintPicture", QT_TRANSLATE_NOOP("tarvelo::PictureKeys", "Print..."), Qt::CTRL | Qt::Key_P,
     QT_TRANSLATE_NOOP("tarvelo::PictureKeys",
                       "prints the plotting area at its true size, 10 cm on paper")},
}};

// The keys that let a user hear the plot (listeningcommands), named in --help beside the picture's.
struct ListeningKey {
  const char* name;  // the action's objectName
  const char* title;
  QKeyCombination keys;
  const char* does;
};
inline constexpr std::array<ListeningKey, 3> kListeningKeys{{
    //: The name of a key that lets a user hear the plot, in the keys --help lists.
    {"HearLine", QT_TRANSLATE_NOOP("tarvelo::PictureKeys", "Hear Line"), Qt::ALT | Qt::Key_H,
     //: What --help says the key does, after its name.
     QT_TRANSLATE_NOOP("tarvelo::PictureKeys", "plays the line as sound (pitch for Y, left to "
                                               "right for X, static below the X axis)")},
    {"TraceLine", QT_TRANSLATE_NOOP("tarvelo::PictureKeys", "Trace Line"), Qt::ALT | Qt::Key_T,
     QT_TRANSLATE_NOOP("tarvelo::PictureKeys",
                       "steps along the line with the arrows, Home and End, each point spoken")},
    {"DescribePlot", QT_TRANSLATE_NOOP("tarvelo::PictureKeys", "Describe Plot"),
     Qt::ALT | Qt::Key_D,
     QT_TRANSLATE_NOOP("tarvelo::PictureKeys", "speaks the plot's description")},
}};

// A text of the table above in the user's language.
QString PictureKeysText(const char* english);

// The two keys that open the picture menu.
inline constexpr std::array<QKeyCombination, 2> kPictureMenuKeys{
    {QKeyCombination(Qt::Key_Menu), Qt::SHIFT | Qt::Key_F10}};

// The tooltip of the plotting area: the picture keys and the keys that let a user hear the plot.
QString PlotAreaToolTip();

// The lines --help gives under the options.
QString PictureKeysHelp();

}  // namespace tarvelo
