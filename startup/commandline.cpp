#include "startup/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "mainwindow/picturekeys.h"
#include "toolkit/language.h"

namespace tarvelo {

namespace {

struct QtOption {
  const char* name;
  bool takesValue;
};

// What QGuiApplication, QApplication and the X11 platform read and take out of the arguments
// themselves; known here so that they are not unknown options.
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
    {"testability", false},
};

// Qt's own texts of --help whose translations some of Qt's catalogues lack (French, Spanish,
// Arabic): carried in the program's translations under Qt's context, where Qt finds them. Qt's
// catalogue, installed after the program's, is asked first.
[[maybe_unused]] constexpr const char* kQtHelpTexts[] = {
    //: Qt's description of -h, --help in the program's --help.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    //: Qt's description of --help-all in the program's --help.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

struct Parser {
  QCommandLineParser parser;

  Parser() {
    // Qt's own options are words after a single dash: -platform, -style, -reverse.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        //: The first line of --help. The equation stays as it is.
        QCoreApplication::translate("tarvelo::CommandLine",
                                    "Finds the gradient and the equation Y = m X + c of the "
                                    "straight line through two points and draws the line."));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QtOption& qt : kQtOptions) {
      QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                qt.takesValue ? QStringLiteral("value") : QString());
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
  }
};

QString UsageMessage(const QCommandLineParser& parser, const QString& fault) {
  return QStringLiteral("tarvelo: ") + fault + QStringLiteral("\n\n") + parser.helpText();
}

}  // namespace

CommandLineVerdict ReadCommandLine(const QStringList& arguments) {
  Parser reader;
  QCommandLineParser& parser = reader.parser;
  if (!parser.parse(arguments)) {
    return {CommandLineVerdict::Kind::WrongUsage, UsageMessage(parser, parser.errorText())};
  }
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
      parser.isSet(QStringLiteral("version"))) {
    return {CommandLineVerdict::Kind::QtAnswers, QString()};
  }
  if (!parser.positionalArguments().isEmpty()) {
    return {CommandLineVerdict::Kind::WrongUsage,
            UsageMessage(parser, QCoreApplication::translate("tarvelo::CommandLine",
                                                             "Unexpected argument '%1'.")
                                     .arg(parser.positionalArguments().constFirst()))};
  }
  return {};
}

QStringList ArgumentList(int argc, char* argv[]) {
  QStringList arguments;
  for (int at = 0; at < argc; ++at) arguments << QString::fromLocal8Bit(argv[at]);
  return arguments;
}

std::optional<int> AnswerCommandLine(int& argc, char* argv[]) {
  const QStringList arguments = ArgumentList(argc, argv);
  const CommandLineVerdict verdict = ReadCommandLine(arguments);
  if (verdict.kind == CommandLineVerdict::Kind::StartWindows) return std::nullopt;

  // The usage line names the program as it was called; a core application needs no display.
  QCoreApplication core(argc, argv);
  UseUserLanguage();
  if (verdict.kind == CommandLineVerdict::Kind::WrongUsage) {
    std::fputs(ReadCommandLine(QCoreApplication::arguments()).message.toLocal8Bit().constData(),
               stderr);
    return kUsageStatus;
  }
  Parser reader;
  // --help: Qt's summary of the options, then the keys of the main window.
  if (reader.parser.parse(QCoreApplication::arguments()) &&
      reader.parser.isSet(QStringLiteral("help")) &&
      !reader.parser.isSet(QStringLiteral("help-all"))) {
    const QString help = reader.parser.helpText() + u'\n' + PictureKeysHelp();
    std::fputs(help.toLocal8Bit().constData(), stdout);
    return 0;
  }
  // Prints the whole help or the version as every Qt program does, and ends with status 0.
  reader.parser.process(core);
  return 0;
}

}  // namespace tarvelo
