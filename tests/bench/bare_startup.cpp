// The bare program's start: its start-up window shown in Tarvelo's faces, its main window made and
// hidden, as Tarvelo starts.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "tests/bench/barewindows.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Under LANGUAGE, the translators Tarvelo loads in that language: its own, from the folder
  // TARVELO_BARE_TRANSLATIONS, and Qt's.
  const QString language = qEnvironmentVariable("LANGUAGE").section(u':', 0, 0);
  QTranslator program;
  QTranslator qt;
  if (!language.isEmpty() && language != u"C") {
    if (program.load(QStringLiteral("tarvelo_") + language,
                     qEnvironmentVariable("TARVELO_BARE_TRANSLATIONS"))) {
      QCoreApplication::installTranslator(&program);
    }
    if (qt.load(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&qt);
    }
  }
  bare::MainWindow mainWindow;
  bare::StartupWindow startupWindow(mainWindow);
  startupWindow.show();
  mainWindow.hide();
  return QApplication::exec();
}
