#include <QApplication>
#include <string>
#include <vector>

#include "startup/commandline.h"
#include "startup/program.h"
#include "startup/releaseinfo.h"
#include "toolkit/displayopening.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("tarvelo"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(tarvelo::kProgramVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(tarvelo::kDesktopId));
  if (const std::optional<int> status = tarvelo::AnswerCommandLine(argc, argv)) return *status;
  const QStringList arguments = tarvelo::ArgumentList(argc, argv);
  // The desktop matches the windows to the desktop entry by the X11 class, both its parts (the
  // application's name and -name), and by the Wayland app id (the desktop file name). A -name
  // of the user's comes later and wins.
  QCoreApplication::setApplicationName(QString::fromLatin1(tarvelo::kDesktopId));
  char nameOption[] = "-name";
  std::string instanceName = tarvelo::kDesktopId;
  std::vector<char*> namedArgv(argv, argv + argc);
  namedArgv.insert(namedArgv.begin() + (argc > 0 ? 1 : 0), {nameOption, instanceName.data()});
  namedArgv.push_back(nullptr);
  int namedArgc = argc + 2;
  const std::unique_ptr<QApplication> application =
      tarvelo::OpenDisplay(namedArgc, namedArgv.data(), arguments);
  if (!application) return tarvelo::kNoDisplayStatus;
  tarvelo::StartProgram();
  return QApplication::exec();
}
