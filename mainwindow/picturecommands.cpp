#include "mainwindow/picturecommands.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QWidget>
#include <array>

#include "mainwindow/pictureoutput.h"
#include "toolkit/messagebox.h"

namespace tarvelo {

namespace {

struct SaveChoice {
  const char* filter;
  PictureFormat format;
  int dotsPerInch;
};

// The first is the default. A PNG named in another filter is written at 300 dots per inch.
constexpr std::array<SaveChoice, 5> kSaveChoices{{
    {"PNG image, 300 dpi (*.png)", PictureFormat::Png, 300},
    {"PNG image, 150 dpi (*.png)", PictureFormat::Png, 150},
    {"PNG image, 96 dpi (*.png)", PictureFormat::Png, 96},
    {"SVG drawing, true size (*.svg)", PictureFormat::Svg, 300},
    {"PDF document, true size (*.pdf)", PictureFormat::Pdf, 300},
}};

const SaveChoice& ChoiceOf(const QString& filter) {
  for (const SaveChoice& choice : kSaveChoices) {
    if (filter == QLatin1String(choice.filter)) {
      return choice;
    }
  }
  return kSaveChoices[0];
}

QAction* AddCommand(QWidget& window, const char* name, const QString& text,
                    const QKeySequence& keys) {
  auto* action = new QAction(text, &window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  // Only while the main window is the active one, whichever of its controls has the focus.
  action->setShortcutContext(Qt::WindowShortcut);
  window.addAction(action);
  return action;
}

}  // namespace

PictureCommands::PictureCommands(QWidget& target, std::function<PlotPicture()> picture)
    : QObject(&target), window(target), takePicture(std::move(picture)) {
  connect(AddCommand(window, "CopyPicture", tr("Copy Picture"),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
          &QAction::triggered, this, &PictureCommands::CopyPicture);
  connect(AddCommand(window, "SavePicture", tr("Save Picture..."), QKeySequence::Save),
          &QAction::triggered, this, &PictureCommands::SavePicture);
  connect(AddCommand(window, "PrintPicture", tr("Print Picture..."), QKeySequence::Print),
          &QAction::triggered, this, &PictureCommands::PrintPicture);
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
  QStringList filters;
  for (const SaveChoice& choice : kSaveChoices) {
    filters << QLatin1String(choice.filter);
  }
  if (saveFilter.isEmpty()) {
    saveFilter = filters.constFirst();
  }
  if (saveFolder.isEmpty()) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    saveFolder = QDir(pictures).exists() ? pictures : QDir::homePath();
  }

  QFileDialog dialog(&window, tr("Save Picture"), saveFolder);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(saveFilter);
  // A name typed without an extension takes the chosen kind's, before the dialog asks about
  // replacing an existing file.
  dialog.setDefaultSuffix(ExtensionOf(ChoiceOf(saveFilter).format));
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    dialog.setDefaultSuffix(ExtensionOf(ChoiceOf(filter).format));
  });
  dialog.selectFile(QStringLiteral("plot"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  const QString path = dialog.selectedFiles().constFirst();
  saveFilter = dialog.selectedNameFilter();
  saveFolder = dialog.directory().absolutePath();

  const std::optional<PictureFormat> format = FormatOfName(path);
  if (!format) {
    TellFailure(tr("Tarvelo could not save the picture as %1: the name must end in .png, .svg "
                   "or .pdf.")
                    .arg(QDir::toNativeSeparators(path)));
    return;
  }
  const SaveChoice& chosen = ChoiceOf(saveFilter);
  const int dotsPerInch = chosen.format == PictureFormat::Png ? chosen.dotsPerInch : 300;
  const QString failure = WritePlotPicture(picture, path, *format, dotsPerInch);
  if (!failure.isEmpty()) {
    TellFailure(tr("Tarvelo could not save the picture as %1: %2.")
                    .arg(QDir::toNativeSeparators(path), failure));
    return;
  }
  emit Done(tr("Saved %1").arg(QFileInfo(path).fileName()));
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
