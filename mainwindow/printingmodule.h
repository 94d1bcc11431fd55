// What the printing module gives the main window: an SVG drawing and a printed page, the two ways
// out of the window that need Qt Svg and Qt PrintSupport. The module is a library of its own,
// loaded the first time one of them is asked for, so that a start neither maps nor relocates
// those two libraries; both sides include this header.
#pragma once

#include <QString>
#include <functional>

class QIODevice;
class QPainter;
class QWidget;

namespace tarvelo {

// Paints from the painter's origin, unitsPerCm device units to the centimetre.
using PaintAtScale = std::function<void(QPainter& painter, double unitsPerCm)>;

struct PrintOutcome {
  bool accepted = false;  // false when the user cancelled the dialog
  QString failure;        // empty when the page was printed
  QString destination;    // the printer's name, or the file printed to
};

class PrintingModule {
 public:
  virtual ~PrintingModule() = default;

  // Writes to file an SVG drawing sideCm square at true size; empty when done, else why not.
  virtual QString WriteSvg(QIODevice& file, double sideCm, const QString& title,
                           const PaintAtScale& paint) = 0;

  // Shows the print dialog over parent and, when it is accepted, prints one page. The printer's
  // settings are kept for the next print.
  virtual PrintOutcome Print(QWidget& parent, const QString& documentName,
                             const PaintAtScale& paintPage) = 0;
};

// The module's one entry, by this name: a new module object, owned by the caller.
inline constexpr char kPrintingModuleEntry[] = "tarvelo_printing_module";
using MakePrintingModule = PrintingModule* (*)();

}  // namespace tarvelo
