#include "toolkit/language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace tarvelo {

namespace {

// "de_AT.UTF-8@euro", "de-AT": the language and the country, "de_AT".
QString LanguageAndCountry(QString code) {
  code = code.section(u'.', 0, 0).section(u'@', 0, 0);
  code.replace(u'-', u'_');
  return code;
}

// Taken out of the application's list and deleted when replaced or at the very end.
struct InstalledTranslators {
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;

  void Remove() {
    if (program) QCoreApplication::removeTranslator(program.get());
    if (qt) QCoreApplication::removeTranslator(qt.get());
    program.reset();
    qt.reset();
  }
};

InstalledTranslators& Installed() {
  static InstalledTranslators installed;
  return installed;
}

std::unique_ptr<QTranslator> LoadedTranslator(const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

// The windows' direction follows the language; the command line is answered before there is a
// window system at all, when Qt cannot be told it.
void SetLayoutDirection(Qt::LayoutDirection direction) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    QGuiApplication::setLayoutDirection(direction);
  }
}

}  // namespace

QStringList TranslatedLanguages() {
  return {QStringLiteral("de"),    QStringLiteral("fr"), QStringLiteral("es"),
          QStringLiteral("pt_BR"), QStringLiteral("tr"), QStringLiteral("ar"),
          QStringLiteral("zh_CN")};
}

QStringList UserLanguages() {
  QStringList wanted;
  const QString list = qEnvironmentVariable("LANGUAGE");
  for (const QString& each : list.split(u':', Qt::SkipEmptyParts)) wanted << each;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) {
      wanted << value;
      break;
    }
  }
  // The system locale's languages come from the same variables; they stand in only without them.
  if (wanted.isEmpty()) wanted << QLocale::system().uiLanguages();
  return wanted;
}

QString ServedLanguage(const QStringList& wanted, const QStringList& available) {
  for (const QString& each : wanted) {
    const QString code = LanguageAndCountry(each);
    const QString language = code.section(u'_', 0, 0).toLower();
    // English is the program's own; C and POSIX ask for no translation at all.
    if (language.isEmpty() || language == u"c" || language == u"posix" || language == u"en") {
      return QString();
    }
    if (available.contains(code)) return code;
    for (const QString& served : available) {
      // A country's variant of a language served for one country only ("pt_PT" by "pt_BR")
      // reads better than English; Chinese written in its traditional characters does not.
      const QString servedLanguage = served.section(u'_', 0, 0);
      if (servedLanguage != language) continue;
      const bool simplifiedChinese =
          code == u"zh" || code == u"zh_SG" || code.startsWith(u"zh_Hans");
      if (language == u"zh" && !simplifiedChinese) continue;
      return served;
    }
  }
  return QString();
}

QString UseUserLanguage() {
  InstalledTranslators& installed = Installed();
  installed.Remove();
  const QString language = ServedLanguage(UserLanguages(), TranslatedLanguages());
  if (language.isEmpty()) {
    // English needs only its plural forms ("1 decimal place"), which the source texts cannot give.
    installed.program = LoadedTranslator(QStringLiteral("tarvelo_en"), QStringLiteral(":/i18n"));
    SetLayoutDirection(Qt::LeftToRight);
    return language;
  }
  installed.program =
      LoadedTranslator(QStringLiteral("tarvelo_") + language, QStringLiteral(":/i18n"));
  installed.qt = LoadedTranslator(QStringLiteral("qtbase_") + language,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  SetLayoutDirection(QLocale(language).textDirection());
  return language;
}

}  // namespace tarvelo
