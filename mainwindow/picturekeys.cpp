#include "mainwindow/picturekeys.h"

#include <QKeySequence>
#include <QStringList>

namespace tarvelo {

namespace {

QString KeyText(QKeyCombination keys, QKeySequence::SequenceFormat format) {
  return QKeySequence(keys).toString(format);
}

}  // namespace

QString PlotAreaToolTip() {
  const auto key = [](std::size_t at) {
    return KeyText(kPictureCommandKeys[at].keys, QKeySequence::NativeText);
  };
  return QStringLiteral(
             "%1 copies this picture,\n%2 saves it, %3 prints it.\n"
             "The Menu key or %4 opens them in a menu.")
      .arg(key(0), key(1), key(2), KeyText(kPictureMenuKeys[1], QKeySequence::NativeText));
}

QString PictureKeysHelp() {
  QStringList keys;
  QStringList texts;
  for (const PictureCommandKey& command : kPictureCommandKeys) {
    keys << KeyText(command.keys, QKeySequence::PortableText);
    texts << QStringLiteral("%1: %2.").arg(QLatin1String(command.menuText),
                                           QLatin1String(command.does));
  }
  keys << QStringLiteral("Menu, ") + KeyText(kPictureMenuKeys[1], QKeySequence::PortableText);
  texts << QStringLiteral("Opens these three commands in a menu over the plotting area.");
  for (const ListeningKey& command : kListeningKeys) {
    keys << KeyText(command.keys, QKeySequence::PortableText);
    texts << QStringLiteral("%1: %2.").arg(QLatin1String(command.title),
                                           QLatin1String(command.does));
  }
  qsizetype width = 0;
  for (const QString& each : keys) width = std::max(width, each.size());
  QString help = QStringLiteral("Keys of the main window, whichever control has the focus:\n");
  for (qsizetype at = 0; at < keys.size(); ++at) {
    help += QStringLiteral("  ") + keys[at].leftJustified(width + 4) + texts[at] + u'\n';
  }
  return help;
}

}  // namespace tarvelo
