#include "mainwindow/picturecommands.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <array>

#include "mainwindow/picturekeys.h"
#include "mainwindow/plotarea.h"
#include "picture/pictureoutput.h"
#include "toolkit/handlerguard.h"
#include "toolkit/keyedmenu.h"
#include "toolkit/messagebox.h"

namespace tarvelo {

namespace {

QAction* AddCommand(QWidget& window, const PictureCommandKey& command) {
  auto* action = new QAction(PictureKeysText(command.menuText), &window);
  action->setObjectName(QString::fromLatin1(command.name));
  action->setShortcut(QKeySequence(command.keys));
  // Only while the main window is the active one, whichever of its controls has the focus.
  action->setShortcutContext(Qt::WindowShortcut);
  action->setShortcutVisibleInContextMenu(true);
  window.addAction(action);
  return action;
}

}  // namespace

PictureCommands::PictureCommands(QWidget& target, std::function<PlotPicture()> picture)
    : QObject(&target), window(target), takePicture(std::move(picture)), saveDialog(target) {
  const std::array<void (PictureCommands::*)(), 3> runs{
      &PictureCommands::CopyPicture, &PictureCommands::SavePicture, &PictureCommands::PrintPicture};
  //: The picture menu's name, which a screen reader says with its first entry.
  menu = new KeyedMenu(tr("Picture"), window);
  menu->setObjectName(QStringLiteral("PictureMenu"));
  for (std::size_t at = 0; at < runs.size(); ++at) {
    QAction* action = AddCommand(window, kPictureCommandKeys[at]);
    connect(action, &QAction::triggered, this,
            [this, run = runs[at]] { Guarded([&] { (this->*run)(); }); });
    menu->addAction(action);
  }
  auto* opener = new QAction(&window);
  opener->setObjectName(QStringLiteral("OpenPictureMenu"));
  opener->setShortcuts({QKeySequence(kPictureMenuKeys[0]), QKeySequence(kPictureMenuKeys[1])});
  opener->setShortcutContext(Qt::WindowShortcut);
  window.addAction(opener);
  connect(opener, &QAction::triggered, this, [this] { Guarded([&] { OpenMenu(); }); });
}

void PictureCommands::OpenMenu() {
  if (menu->isVisible()) return;
  // From the middle of the plotting area, within it as far as it fits, so that it covers none of
  // the boxes beside it; with its first command chosen, as a menu opened from the keyboard starts.
  // Where the window's layout puts the plotting area: at its right in a right-to-left language.
  const QRect area = PlotAreaPlace(window);
  const int middle = area.width() / 2;
  const int left = std::max(0, std::min(middle, area.width() - menu->sizeHint().width()));
  menu->popup(window.mapToGlobal(QPoint(area.x() + left, middle)));
  menu->setActiveAction(menu->actions().constFirst());
}

PictureCommands::~PictureCommands() = default;

void PictureCommands::CopyPicture() {
  const PlotPicture picture = takePicture();
  QGuiApplication::clipboard()->setImage(PlotPixels(picture, window.devicePixelRatioF()));
  emit Done(tr("Picture copied"));
}

void PictureCommands::SavePicture() {
  // The picture as it was when the key was pressed, whatever the dialog covers meanwhile.
  const PlotPicture picture = takePicture();
  // The lambda borrows the local picture, so it may be called only until Ask returns. Its result
  // is true once the file is written, false after a failure has been told.
  saveDialog.Ask([&](const QString& path, const SaveChoice& chosen) {
    return SavePictureAs(picture, path, chosen);
  });
}

bool PictureCommands::SavePictureAs(const PlotPicture& picture, const QString& path,
                                    const SaveChoice& chosen) {
  // Only the last suffix counts, in either case: "plot.PNG" is a PNG, while "plot" stops here
  // before anything is written.
  const std::optional<PictureFormat> format = FormatOfName(path);
  if (!format) {
    TellFailure(tr("Tarvelo could not save the picture as %1: the name must end in .png, .svg "
                   "or .pdf.")
                    .arg(QDir::toNativeSeparators(path)));
    return false;
  }
  const int dotsPerInch = chosen.pngDotsPerInch.value_or(kDefaultPngDotsPerInch);
  const QString failure = WritePlotPicture(picture, path, *format, dotsPerInch);
  if (!failure.isEmpty()) {
    // Both texts go in with one call, so a "%2" inside the path is not taken for a placeholder.
    TellFailure(tr("Tarvelo could not save the picture as %1: %2.")
                    .arg(QDir::toNativeSeparators(path), failure));
    return false;
  }
  emit Done(tr("Saved %1").arg(QFileInfo(path).fileName()));
  return true;
}

void PictureCommands::PrintPicture() {
  const PlotPicture picture = takePicture();
  const PrintOutcome outcome = printer.Print(window, picture);
  if (!outcome.accepted) return;
  if (!outcome.failure.isEmpty()) {
    TellFailure(tr("Tarvelo could not print the picture to %1: %2.")
                    .arg(QDir::toNativeSeparators(outcome.destination), outcome.failure));
    return;
  }
  emit Done(tr("Printed to %1").arg(QDir::toNativeSeparators(outcome.destination)));
}

void PictureCommands::TellFailure(const QString& what) {
  ShowMessageBox(&window, what);
}

}  // namespace tarvelo
