// Loads the printing module the first time it is needed, from its one place beside the program.
#pragma once

#include <QString>
#include <memory>

#include "mainwindow/printingmodule.h"

namespace tarvelo {

// The module's file as installed: a fixed path relative to the program's own file, never looked
// up through the environment, the working folder or the library search path.
QString PrintingModuleBesideProgram();

class PrintingLoader {
 public:
  explicit PrintingLoader(QString moduleFile);
  ~PrintingLoader();

  // The module, loaded at the first call and kept; null when it cannot be loaded, with why in
  // failure. A failed load is tried again at the next call.
  PrintingModule* Module(QString& failure);

 private:
  QString moduleFile;
  std::unique_ptr<PrintingModule> module;
};

}  // namespace tarvelo
