#include <QApplication>

#include "startup/commandline.h"
#include "startup/program.h"
#include "startup/releaseinfo.h"
#include "toolkit/displayopening.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("tarvelo"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(tarvelo::kProgramVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(tarvelo::kDesktopId));
  if (const std::optional<int> status = tarvelo::AnswerCommandLine(argc, argv)) return *status;
  const std::unique_ptr<QApplication> application =
      tarvelo::OpenDisplay(argc, argv, tarvelo::ArgumentList(argc, argv));
  if (!application) return tarvelo::kNoDisplayStatus;
  tarvelo::StartProgram();
  return QApplication::exec();
}
