#include "picture/savedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <array>

#include "toolkit/screenreader.h"
#include "toolkit/windowsystem.h"

namespace tarvelo {

namespace {

// The first is the default.
const std::array<SaveChoice, 5> kSaveChoices{{
    //: A kind of file in the save dialog; the part in brackets stays as it is.
    {QT_TRANSLATE_NOOP("tarvelo::SaveDialog", "PNG image, 300 dpi (*.png)"), PictureFormat::Png,
     kDefaultPngDotsPerInch},
    {QT_TRANSLATE_NOOP("tarvelo::SaveDialog", "PNG image, 150 dpi (*.png)"), PictureFormat::Png,
     150},
    {QT_TRANSLATE_NOOP("tarvelo::SaveDialog", "PNG image, 96 dpi (*.png)"), PictureFormat::Png, 96},
    {QT_TRANSLATE_NOOP("tarvelo::SaveDialog", "SVG drawing, true size (*.svg)"), PictureFormat::Svg,
     std::nullopt},
    {QT_TRANSLATE_NOOP("tarvelo::SaveDialog", "PDF document, true size (*.pdf)"),
     PictureFormat::Pdf, std::nullopt},
}};

QString FilterText(const SaveChoice& choice) {
  return QCoreApplication::translate("tarvelo::SaveDialog", choice.filter);
}

const SaveChoice& ChoiceOf(const QString& filter) {
  for (const SaveChoice& choice : kSaveChoices) {
    if (filter == FilterText(choice)) return choice;
  }
  return kSaveChoices[0];
}

QString ExtensionOfFilter(const QString& filter) {
  return ExtensionOf(ChoiceOf(filter).format);
}

// The typed name as the dialog's name box takes it back: relative to the dialog's folder when
// the file lies in it or below.
QString AsTyped(const QString& path, const QString& dialogFolder) {
  const QString relative = QDir(dialogFolder).relativeFilePath(path);
  return relative.startsWith(QLatin1String("..")) ? path : relative;
}

// Qt's own dialog, which the program serves on the accessibility bus, while a screen reader
// listens: the desktop's chooser may not be on it (GTK's is kept off it while the display opens).
// And where the desktop's chooser cannot stand over the main window as its child.
bool WantsOwnDialog() {
  return ScreenReaderListens() || !DesktopDialogsHaveAParent();
}

// The name box of Qt's own dialog; none when the desktop's dialog stands in for it.
QLineEdit* NameBox(QFileDialog& dialog) {
  return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

}  // namespace

QString FreePictureName(const QString& folder, const QString& extension) {
  const QDir dir(folder);
  QString name = QStringLiteral("plot.") + extension;
  for (int number = 2; dir.exists(name); ++number) {
    name = QStringLiteral("plot-%1.%2").arg(number).arg(extension);
  }
  return name;
}

SaveDialog::SaveDialog(QWidget& owner) : parent(owner) {}

SaveDialog::~SaveDialog() {
  delete dialog.data();
}

QString SaveDialog::StartFolder() const {
  if (!folder.isEmpty() && QDir(folder).exists()) return folder;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

QFileDialog& SaveDialog::Dialog() {
  // Chosen at each opening, as a screen reader may have started or stopped since the last. A
  // dialog of the other kind is made anew rather than switched, so that nothing of the other
  // kind's showing stays with it. The folder and the kind are kept here, not in it.
  const bool own = WantsOwnDialog();
  if (dialog != nullptr && dialog->testOption(QFileDialog::DontUseNativeDialog) == own)
    return *dialog;
  delete dialog.data();
  //: The save dialog's title.
  dialog =
      new QFileDialog(&parent, QCoreApplication::translate("tarvelo::SaveDialog", "Save Picture"));
  dialog->setObjectName(QStringLiteral("SavePictureDialog"));
  dialog->setOption(QFileDialog::DontUseNativeDialog, own);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const SaveChoice& choice : kSaveChoices) filters << FilterText(choice);
  dialog->setNameFilters(filters);
  // A name typed without an extension takes the chosen kind's, before the dialog asks about
  // replacing an existing file.
  QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [this](const QString& chosen) {
    dialog->setDefaultSuffix(ExtensionOfFilter(chosen));
    ProposeName(chosen, false);
  });
  // Giving the desktop's chooser a name sets its folder too, and it tells of that folder again:
  // only a folder the user went to gets a name of its own.
  QObject::connect(dialog, &QFileDialog::directoryEntered, dialog, [this](const QString& entered) {
    if (QDir(entered).absolutePath() != proposedIn)
      ProposeName(dialog->selectedNameFilter(), false);
  });
  return *dialog;
}

void SaveDialog::ProposeName(const QString& chosenFilter, bool always) {
  // Qt's own dialog gives the name in its box the new kind's extension itself.
  const QStringList selected = dialog->selectedFiles();
  const QString current =
      selected.isEmpty() ? QString() : QFileInfo(selected[0]).completeBaseName();
  if (!always && current != QFileInfo(proposed).completeBaseName()) return;
  proposedIn = dialog->directory().absolutePath();
  proposed = FreePictureName(proposedIn, ExtensionOfFilter(chosenFilter));
  // While Qt's own dialog is shown, selectFile leaves its name box alone if that has the focus.
  if (auto* nameBox = NameBox(*dialog); nameBox != nullptr && dialog->isVisible()) {
    nameBox->setText(proposed);
  } else {
    dialog->selectFile(proposed);
  }
}

void SaveDialog::Ask(const Save& save) {
  QFileDialog& files = Dialog();
  const QString start = filter.isEmpty() ? FilterText(kSaveChoices[0]) : filter;
  files.setDirectory(StartFolder());
  files.selectNameFilter(start);
  files.setDefaultSuffix(ExtensionOfFilter(start));
  ProposeName(start, true);
  while (files.exec() == QDialog::Accepted && !files.selectedFiles().isEmpty()) {
    const QString path = files.selectedFiles().constFirst();
    const QString chosen = files.selectedNameFilter();
    if (save(path, ChoiceOf(chosen))) {
      folder = QFileInfo(path).absolutePath();
      filter = chosen;
      return;
    }
    // Back where it was, with the name as the user typed it. Qt's own dialog keeps its name box
    // as it was; the desktop's is shown afresh from what it is given.
    if (NameBox(files) == nullptr) {
      files.selectFile(AsTyped(path, files.directory().absolutePath()));
    }
  }
}

}  // namespace tarvelo
