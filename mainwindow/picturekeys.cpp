#include "mainwindow/picturekeys.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

namespace tarvelo {

namespace {

QString KeyText(QKeyCombination keys, QKeySequence::SequenceFormat format) {
  return QKeySequence(keys).toString(format);
}

}  // namespace

QString PictureKeysText(const char* english) {
  return QCoreApplication::translate("tarvelo::PictureKeys", english);
}

QString PlotAreaToolTip() {
  const auto key = [](std::size_t at) {
    return KeyText(kPictureCommandKeys[at].keys, QKeySequence::NativeText);
  };
  //: The plotting area's tooltip, in three short lines; %1 to %4 are keys such as Ctrl+S.
  return QCoreApplication::translate("tarvelo::PictureKeys",
                                     "%1 copies this picture,\n%2 saves it, %3 prints it.\n"
                                     "The Menu key or %4 opens them in a menu.")
      .arg(key(0), key(1), key(2), KeyText(kPictureMenuKeys[1], QKeySequence::NativeText));
}

QString PictureKeysHelp() {
  QStringList keys;
  QStringList texts;
  for (const PictureCommandKey& command : kPictureCommandKeys) {
    keys << KeyText(command.keys, QKeySequence::PortableText);
    //: A line of --help: a command's name, then what its key does.
    texts << QCoreApplication::translate("tarvelo::PictureKeys", "%1: %2.")
                 .arg(PictureKeysText(command.menuText), PictureKeysText(command.does));
  }
  //: The name of the Menu key in --help, before the other key that opens the menu.
  keys << QCoreApplication::translate("tarvelo::PictureKeys", "Menu, %1")
              .arg(KeyText(kPictureMenuKeys[1], QKeySequence::PortableText));
  texts << QCoreApplication::translate(
      "tarvelo::PictureKeys", "Opens these three commands in a menu over the plotting area.");
  for (const ListeningKey& command : kListeningKeys) {
    keys << KeyText(command.keys, QKeySequence::PortableText);
    texts << QCoreApplication::translate("tarvelo::PictureKeys", "%1: %2.")
                 .arg(PictureKeysText(command.title), PictureKeysText(command.does));
  }
  qsizetype width = 0;
  for (const QString& each : keys) width = std::max(width, each.size());
  QString help =
      QCoreApplication::translate("tarvelo::PictureKeys",
                                  "Keys of the main window, whichever control has the focus:") +
      u'\n';
  for (qsizetype at = 0; at < keys.size(); ++at) {
    help += QStringLiteral("  ") + keys[at].leftJustified(width + 4) + texts[at] + u'\n';
  }
  return help;
}

}  // namespace tarvelo
