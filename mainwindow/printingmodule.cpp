// The printing module: the only code of the program that uses QSvgGenerator, QPrinter and
// QPrintDialog. Built as a library of its own and loaded on first use (printingloader).
#include "mainwindow/printingmodule.h"

#include <QIODevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRect>
#include <QSize>
#include <QSvgGenerator>
#include <cmath>
#include <memory>

#include "toolkit/units.h"

namespace tarvelo {

namespace {

using units::kCmPerInch;

class Printing final : public PrintingModule {
 public:
  QString WriteSvg(QIODevice& file, double sideCm, const QString& title,
                   const PaintAtScale& paint) override {
    // 254 dots per inch make a tenth of a millimetre a unit: 1000 units are 100 mm.
    constexpr int kDotsPerInch = 254;
    constexpr double kUnitsPerCm = kDotsPerInch / kCmPerInch;
    const int side = static_cast<int>(std::lround(sideCm * kUnitsPerCm));
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setResolution(kDotsPerInch);
    generator.setSize(QSize(side, side));
    generator.setViewBox(QRect(0, 0, side, side));
    generator.setTitle(title);
    QPainter painter;
    if (!painter.begin(&generator)) {
      return QStringLiteral("the drawing could not be started");
    }
    paint(painter, kUnitsPerCm);
    painter.end();
    return {};
  }

  PrintOutcome Print(QWidget& parent, const QString& documentName,
                     const PaintAtScale& paintPage) override {
    if (!printer) {
      printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setDocName(documentName);
    }
    QPrintDialog dialog(printer.get(), &parent);
    // One page; no page ranges, selection or current page to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) {
      return {};
    }
    PrintOutcome outcome{
        true, QString(),
        printer->outputFileName().isEmpty() ? printer->printerName() : printer->outputFileName()};
    QPainter painter;
    if (!painter.begin(printer.get())) {
      outcome.failure = QStringLiteral("the printer could not be started");
    } else {
      paintPage(painter, printer->resolution() / kCmPerInch);
      if (!painter.end()) {
        outcome.failure = QStringLiteral("the printer did not take the page");
      }
    }
    return outcome;
  }

 private:
  // Kept for the run, so that the next print starts where the last one ended.
  std::unique_ptr<QPrinter> printer;
};

}  // namespace

}  // namespace tarvelo

// The module's entry, the one symbol it exports, named as kPrintingModuleEntry says.
extern "C" Q_DECL_EXPORT tarvelo::PrintingModule* tarvelo_printing_module() {
  return new tarvelo::Printing();
}
