// The printer: the print dialog and one page with the plot and its caption. The printer's
// settings are kept for the run.
#pragma once

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace tarvelo {

struct PlotPicture;

struct PrintOutcome {
  bool accepted = false;  // false when the user cancelled the dialog
  QString failure;        // empty when the page was printed
  QString destination;    // the printer's name, or the file printed to
};

class PlotPrinter {
 public:
  PlotPrinter();
  ~PlotPrinter();
  PlotPrinter(const PlotPrinter&) = delete;
  PlotPrinter& operator=(const PlotPrinter&) = delete;

  // Shows the print dialog over parent and, when it is accepted, prints the picture's page.
  PrintOutcome Print(QWidget& parent, const PlotPicture& picture);

 private:
  // Made at the first print and kept, so that the next print starts where the last one ended.
  std::unique_ptr<QPrinter> printer;
};

}  // namespace tarvelo
