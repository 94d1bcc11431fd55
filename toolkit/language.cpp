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

// One way of choosing, for the installed translations and the one read before the application.
QString ChosenLanguage() {
  return ServedLanguage(UserLanguages(), TranslatedLanguages());
}

// The program's translation file of a language; English has its plural forms only.
QString ProgramTranslationFile(const QString& language) {
  return QStringLiteral("tarvelo_") + (language.isEmpty() ? QStringLiteral("en") : language);
}

QString ProgramTranslationFolder() {
  return QStringLiteral(":/i18n");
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
  const QString language = ChosenLanguage();
  // English needs only its plural forms ("1 decimal place"), which the source texts cannot give.
  installed.program =
      LoadedTranslator(ProgramTranslationFile(language), ProgramTranslationFolder());
  if (language.isEmpty()) {
    SetLayoutDirection(Qt::LeftToRight);
    return language;
  }
  installed.qt = LoadedTranslator(QStringLiteral("qtbase_") + language,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  SetLayoutDirection(QLocale(language).textDirection());
  return language;
}

QString TranslatedText(const char* context, const char* source) {
  if (QCoreApplication::instance() != nullptr) return QCoreApplication::translate(context, source);
  // Kept for the next line, and read again only when the user's languages have changed.
  static QString earlyLanguage;
  static std::unique_ptr<QTranslator> early;
  const QString language = ChosenLanguage();
  if (!early || language != earlyLanguage) {
    early = std::make_unique<QTranslator>();
    if (!early->load(ProgramTranslationFile(language), ProgramTranslationFolder())) early.reset();
    earlyLanguage = language;
  }
  const QString translated = early ? early->translate(context, source) : QString();
  return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

}  // namespace tarvelo
