// The language the program speaks: the first of the user's languages it has a translation for,
// else English. Qt's own dialogs and buttons speak it too, through Qt's translations.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvelo {

// The languages the program is translated into, as its translation files name them.
QStringList TranslatedLanguages();

// The user's languages in the order the desktop gives them: LANGUAGE (a list), then the first set
// of LC_ALL, LC_MESSAGES and LANG; the system locale's languages where none of them is set.
QStringList UserLanguages();

// The first of the wanted languages that one of the available ones serves ("de_AT.UTF-8" is
// served by "de", "pt" by "pt_BR"); empty, for English, when none is served ("C", "POSIX", "en").
QString ServedLanguage(const QStringList& wanted, const QStringList& available);

// Loads the program's and Qt's translations of the first of the user's languages served, and lays
// the windows out right to left for a language written so. Again after a change of the user's
// languages, it replaces the translations it loaded before. Returns the language, empty for
// English.
QString UseUserLanguage();

// The program's text in the language UseUserLanguage chooses, also before there is an application
// object to install translations in (the lines the terminal shows while the display opens): read
// from the program's translation itself. lupdate reads it as QCoreApplication::translate.
QString TranslatedText(const char* context, const char* source);

}  // namespace tarvelo
