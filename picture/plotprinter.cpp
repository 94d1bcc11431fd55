#include "picture/plotprinter.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "picture/plotpage.h"
#include "picture/plotpicture.h"
#include "picture/wholefile.h"

namespace tarvelo {

namespace {

// Qt's printer writes a PDF file straight over the target and does not tell a failed write, so a
// full disk left a cut file that no reader opens in place of the old one. The same page, in the
// printer's layout and resolution, is made in memory and written whole, or not at all.
QString PrintToFile(const QPrinter& printer, const PlotPicture& picture) {
  QBuffer made;
  made.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&made);
    writer.setPdfVersion(printer.pdfVersion());
    writer.setResolution(printer.resolution());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    if (!writer.setPageLayout(printer.pageLayout())) {
      return QCoreApplication::translate("tarvelo::PictureOutput",
                                         "the page could not be laid out");
    }
    const QString failure = PrintPage(writer, printer.resolution(), picture);
    if (!failure.isEmpty()) return failure;
  }
  return WriteWholeFile(printer.outputFileName(), made.data());
}

// Before it accepts, Qt's print dialog tries the output file by opening it for writing, which
// waits for ever on a FIFO that no one reads. A name that stands for anything but a regular file
// goes past that try, to the writing, which refuses it and says why; any other name is tried as
// Qt tries it. Where the dialog is not built as Qt 6.4 builds it, it is left as it is.
void TryOnlyRegularFiles(QPrintDialog& dialog) {
  auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (fileName == nullptr) return;
  for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>()) {
    if (!QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) {
      continue;
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName] {
      const QFileInfo named(fileName->text());
      if (fileName->isEnabled() && named.exists() && !named.isFile()) {
        dialog.accept();
      } else {
        QMetaObject::invokeMethod(&dialog, "_q_checkFields");
      }
    });
    return;
  }
}

// Return prints from wherever the focus is in the dialog. Under GNOME's theme Return opens a
// focused list box's choices, as GTK's do, so that from the printer's list it would never print.
// It presses the dialog's own Print button, so the output file is tried as a click would try it.
class PrintOnReturn : public QObject {
 public:
  explicit PrintOnReturn(QDialog& printDialog) : QObject(&printDialog), dialog(printDialog) {
    for (QComboBox* list : dialog.findChildren<QComboBox*>()) list->installEventFilter(this);
  }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      return false;
    }
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>()) {
      if (QPushButton* print = buttons->button(QDialogButtonBox::Ok)) {
        print->click();
        return true;
      }
    }
    dialog.accept();
    return true;
  }

 private:
  QDialog& dialog;
};

}  // namespace

PlotPrinter::PlotPrinter() = default;

PlotPrinter::~PlotPrinter() = default;

PrintOutcome PlotPrinter::Print(QWidget& parent, const PlotPicture& picture) {
  if (!printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(PlotDocumentTitle());
  }
  QPrintDialog dialog(printer.get(), &parent);
  // One page; no page ranges, selection or current page to choose.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  TryOnlyRegularFiles(dialog);
  new PrintOnReturn(dialog);
  if (dialog.exec() != QDialog::Accepted) {
    return {};
  }
  PrintOutcome outcome{
      true, QString(),
      printer->outputFileName().isEmpty() ? printer->printerName() : printer->outputFileName()};
  if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
    outcome.failure = PrintToFile(*printer, picture);
    return outcome;
  }
  outcome.failure = PrintPage(*printer, printer->resolution(), picture);
  return outcome;
}

}  // namespace tarvelo
