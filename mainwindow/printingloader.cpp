#include "mainwindow/printingloader.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace tarvelo {

QString PrintingModuleBesideProgram() {
  // On Linux the program's folder comes from /proc/self/exe, not from how it was started. The
  // relative path is kept as plain text in the program, where the release test reads it.
  const QString programFolder = QCoreApplication::applicationDirPath();
  if (programFolder.isEmpty()) {
    return {};
  }
  return QDir::cleanPath(programFolder + QLatin1Char('/') +
                         QLatin1String(TARVELO_PRINTING_MODULE_FROM_PROGRAM));
}

PrintingLoader::PrintingLoader(QString file) : moduleFile(std::move(file)) {}

PrintingLoader::~PrintingLoader() = default;

PrintingModule* PrintingLoader::Module(QString& failure) {
  if (module) {
    return module.get();
  }
  // An absolute path, so that dlopen searches nowhere. The library stays loaded for the run:
  // the module object's code lives in it.
  if (!QDir::isAbsolutePath(moduleFile)) {
    failure = QStringLiteral("the program's folder is not known");
    return nullptr;
  }
  void* library = dlopen(QFile::encodeName(moduleFile).constData(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    failure = QString::fromLocal8Bit(dlerror());
    return nullptr;
  }
  auto* make = reinterpret_cast<MakePrintingModule>(dlsym(library, kPrintingModuleEntry));
  if (make == nullptr) {
    failure = QString::fromLocal8Bit(dlerror());
    dlclose(library);
    return nullptr;
  }
  module.reset(make());
  return module.get();
}

}  // namespace tarvelo
