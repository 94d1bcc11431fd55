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
  const auto key = [](QKeyCombination keys) { return KeyText(keys, QKeySequence::NativeText); };
  //: The plotting area's tooltip, in three short lines; %1 to %4 are keys such as Ctrl+S.
  const QString picture =
      QCoreApplication::translate("tarvelo::PictureKeys",
                                  "%1 copies this picture,\n%2 saves it, %3 prints it.\n"
                                  "The Menu key or %4 opens them in a menu.")
          .arg(key(kPictureCommandKeys[0].keys), key(kPictureCommandKeys[1].keys),
               key(kPictureCommandKeys[2].keys), key(kPictureMenuKeys[1]));
  //: The plotting area's tooltip goes on in two short lines under the picture's keys; %1 to %3
  //: are keys such as Alt+H.
  const QString listening = QCoreApplication::translate(
                                "tarvelo::PictureKeys",
                                "%1 plays the line as sound,\n%2 traces it, %3 describes the plot.")
                                .arg(key(kListeningKeys[0].keys), key(kListeningKeys[1].keys),
                                     key(kListeningKeys[2].keys));
  return picture + u'\n' + listening;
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
