/*
 * Asks for a printer in a dialog and paints the picture on it as one page. The QPrinter is made at
 * the first call and kept, so each later dialog opens on the same printer object.
 */
#include "mainwindow/plotprinter.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "mainwindow/plotpicture.h"
#include "toolkit/units.h"

namespace tarvelo {

PlotPrinter::PlotPrinter() = default;

PlotPrinter::~PlotPrinter() = default;

PrintOutcome PlotPrinter::Print(QWidget& parent, const PlotPicture& picture) {
  if (!printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QString::fromLatin1(kPlotDocumentTitle));
  }
  QPrintDialog dialog(printer.get(), &parent);
  // One page; no page ranges, selection or current page to choose.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  if (dialog.exec() != QDialog::Accepted) {
    return {};
  }
  // Read after the dialog, which sets them: the file's name when printing to a file, else the
  // printer's name.
  PrintOutcome outcome{
      true, QString(),
      printer->outputFileName().isEmpty() ? printer->printerName() : printer->outputFileName()};
  QPainter painter;
  if (!painter.begin(printer.get())) {
    outcome.failure = QStringLiteral("the printer could not be started");
  } else {
    // Dots per inch become dots per centimetre, which gives true size: 1200 / 2.54 is about 472.4.
    PaintPlotPage(picture, painter, printer->resolution() / units::kCmPerInch);
    if (!painter.end()) {
      outcome.failure = QStringLiteral("the printer did not take the page");
    }
  }
  return outcome;
}

}  // namespace tarvelo
