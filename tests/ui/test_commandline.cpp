// The command line and the display the program opens: which arguments start the windows, which
// end with the usage, and how a display that cannot be opened is named. The program's own
// answers (--help, --version, no display) are run on the installed program by tests/release.
#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QtTest>
#include <memory>
#include <vector>

#include "startup/commandline.h"
#include "toolkit/displayopening.h"

using namespace tarvelo;
using namespace Qt::StringLiterals;

using Kind = CommandLineVerdict::Kind;
// QTest stores and fetches the Kind column of verdict_data by its meta type. The macro specialises
// a Qt template, so it stands at global scope, outside the namespaces, and before the first use of
// the type.
Q_DECLARE_METATYPE(CommandLineVerdict::Kind)

namespace {

// Builds the list as a started program would see it, its own name first and then the words cut at
// single spaces: "-platform xcb" gives three entries, "" gives the name alone.
QStringList Arguments(const char* words) {
  QStringList arguments{QStringLiteral("tarvelo")};
  const QString text = QString::fromLatin1(words);
  // Splitting an empty text would yield one empty word, which would then count as an argument.
  if (!text.isEmpty()) arguments << text.split(QLatin1Char(' '));
  return arguments;
}

// Sets a variable for one test row; an empty value unsets it.
void SetVariable(const char* name, const QByteArray& value) {
  // The rows write "" for a variable that is not set, so it has to be removed: with qputenv it
  // would stay in the environment with an empty value. qgetenv gives an empty array for both
  // cases, so a value saved with it and put back through here ends up unset in either.
  if (value.isEmpty()) {
    qunsetenv(name);
  } else {
    qputenv(name, value);
  }
}

// This executable started again with this argument opens the display as the program does, with
// the arguments after it, and prints the style and the layout direction Qt then took.
constexpr const char* kChildArgument = "--open-display";

// With this argument, it answers the arguments after it as the program does before any window,
// and where they ask for none, opens the display as the program does and ends.
constexpr const char* kAnswerArgument = "--answer";

// The child's side of the tests that pass kAnswerArgument. The exit status is the one
// AnswerCommandLine gives, or else 0 or kNoDisplayStatus, depending on whether the display opened.
int AnswerAsTheProgramDoes(int argc, char* argv[]) {
  // Keeps the program's name and leaves out argv[1], the test's own argument: {name, --answer,
  // --help} becomes {name, --help} with a count of 2. Copying from argv + 2 needs an argc of at
  // least 2, which main has checked.
  std::vector<char*> arguments{argv[0]};
  arguments.insert(arguments.end(), argv + 2, argv + argc);
  int count = static_cast<int>(arguments.size());
  if (const std::optional<int> status = AnswerCommandLine(count, arguments.data())) return *status;
  const QStringList words = ArgumentList(count, arguments.data());
  // Here it matters only whether an application came back; the temporary that holds it ends with
  // this statement, and the display closes again.
  return OpenDisplay(count, arguments.data(), words) ? 0 : kNoDisplayStatus;
}

// The child's side of the tests that pass kChildArgument. It prints two lines, such as "fusion
// right-to-left" and "1"; qtOptionsTakeEffect reads the first and absurdScaleFactors the second,
// so their order and form must stay in step with those tests.
int OpenDisplayAsTheProgramDoes(int argc, char* argv[]) {
  std::vector<char*> arguments{argv[0]};
  arguments.insert(arguments.end(), argv + 2, argv + argc);
  // QApplication needs its argc and argv valid as long as it lives. Both are declared before the
  // application and are therefore destroyed after it.
  int count = static_cast<int>(arguments.size());
  const std::unique_ptr<QApplication> application =
      OpenDisplay(count, arguments.data(), ArgumentList(count, arguments.data()));
  if (!application) return kNoDisplayStatus;
  const bool reversed = QGuiApplication::layoutDirection() == Qt::RightToLeft;
  std::printf("%s %s\n%g\n", qPrintable(QApplication::style()->name()),
              reversed ? "right-to-left" : "left-to-right",
              QGuiApplication::primaryScreen()->devicePixelRatio());
  return 0;
}

}  // namespace

// Tests of two kinds. verdict and displayLine call the program's functions in this process; the
// others start this executable again, because Qt reads its options and its environment when an
// application is created, and that takes a process of its own. QTest runs a test once for each row
// of the function of the same name ending in _data.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void verdict_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<Kind>("kind");
    // Holds the text of the message's first line after "tarvelo: ". It is read only for WrongUsage
    // and stays empty in the other rows.
    QTest::addColumn<QString>("fault");
    const Kind start = Kind::StartWindows;
    const Kind qt = Kind::QtAnswers;
    const Kind wrong = Kind::WrongUsage;
    QTest::newRow("nothing") << u""_s << start << u""_s;
    // ReadCommandLine is given the options that Qt itself takes out later, so it has to know them,
    // and which of them are followed by a value, or it would call them unknown.
    QTest::newRow("Qt's options") << u"-platform offscreen -style fusion -reverse"_s << start
                                  << u""_s;
    QTest::newRow("two dashes or =")
        << u"--platform=xcb --style=fusion --display :3"_s << start << u""_s;
    QTest::newRow("X11 options") << u"-geometry 300x200 -title T -name t -sync"_s << start << u""_s;
    QTest::newRow("--help") << u"--help"_s << qt << u""_s;
    QTest::newRow("-h") << u"-h"_s << qt << u""_s;
    QTest::newRow("--help-all") << u"--help-all"_s << qt << u""_s;
    QTest::newRow("--version") << u"--version"_s << qt << u""_s;
    // "fusion" belongs to -style. Were it not skipped as that option's value, it would be an
    // unexpected argument and -v would not be answered.
    QTest::newRow("-v after Qt's option") << u"-style fusion -v"_s << qt << u""_s;
    QTest::newRow("unknown option")
        << u"--frobnicate"_s << wrong << u"Unknown option 'frobnicate'."_s;
    // The whole word is read as one long name, not as the short options x, y and z, so the fault
    // names 'xyz'.
    QTest::newRow("unknown single-dash word") << u"-xyz"_s << wrong << u"Unknown option 'xyz'."_s;
    QTest::newRow("no value") << u"-platform"_s << wrong << u"Missing value after '-platform'."_s;
    QTest::newRow("an argument") << u"a.txt"_s << wrong << u"Unexpected argument 'a.txt'."_s;
  }
  void verdict() {
    QFETCH(QString, arguments);
    QFETCH(Kind, kind);
    QFETCH(QString, fault);
    const CommandLineVerdict verdict = ReadCommandLine(Arguments(arguments.toLatin1().constData()));
    QCOMPARE(verdict.kind, kind);
    if (kind == Kind::WrongUsage) {
      // The fault's line, then Qt's usage text with the program's options.
      const QStringList lines = verdict.message.split(QLatin1Char('\n'));
      QCOMPARE(lines.value(0), QStringLiteral("tarvelo: ") + fault);
      QVERIFY(lines.value(2).startsWith(QLatin1String("Usage: ")));
      // Qt's own options stay out of the program's usage.
      const QString usage = verdict.message.section(QLatin1Char('\n'), 1);
      // The usage is taken from after the first line because the fault itself may name a Qt
      // option: "Missing value after '-platform'." would otherwise trip the second check.
      QVERIFY(usage.contains(QLatin1String("--version")));
      QVERIFY(!usage.contains(QLatin1String("-platform")));
    } else {
      QVERIFY(verdict.message.isEmpty());
    }
  }

  // How the line names the display for each way of choosing it; only with nothing set at all is
  // there no display to try.
  void displayLine_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("platform");
    // True where NoDisplayLine must give a line, that is, where there is nothing to try.
    QTest::addColumn<bool>("untried");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("opens");  // the window system opened when none is chosen
    // DisplayFailureLine still has a name to give here, "wayland-0", the usual name of a Wayland
    // socket.
    QTest::newRow("nothing set") << u""_s << u""_s << u""_s << u""_s << true
                                 << u"the Wayland display \"wayland-0\""_s << u""_s;
    QTest::newRow("X display") << u""_s << u":7"_s << u""_s << u""_s << false << u"display \":7\""_s
                               << u"xcb"_s;
    QTest::newRow("-display over DISPLAY") << u"-display h:2"_s << u":7"_s << u""_s << u""_s
                                           << false << u"display \"h:2\""_s << u"xcb"_s;
    QTest::newRow("X and Wayland: X")
        << u""_s << u":7"_s << u"wl-3"_s << u""_s << false << u"display \":7\""_s << u"xcb"_s;
    QTest::newRow("only Wayland") << u""_s << u""_s << u"wl-3"_s << u""_s << false
                                  << u"the Wayland display \"wl-3\""_s << u"wayland"_s;
    // With a platform chosen, DefaultWindowSystem has nothing to decide, so the last column is
    // empty although both displays are set.
    QTest::newRow("wayland chosen") << u""_s << u":7"_s << u"wl-3"_s << u"wayland"_s << false
                                    << u"the Wayland display \"wl-3\""_s << u""_s;
    QTest::newRow("wayland chosen by -platform")
        << u"-platform wayland"_s << u":7"_s << u"wl-3"_s << u""_s << false
        << u"the Wayland display \"wl-3\""_s << u""_s;
    // Choosing xcb counts as something to try even without DISPLAY, so the failure names the
    // missing variable and no display.
    QTest::newRow("xcb chosen, no DISPLAY") << u"-platform xcb"_s << u""_s << u""_s << u""_s
                                            << false << u"display: DISPLAY is not set"_s << u""_s;
    QTest::newRow("platform given") << u"-platform offscreen"_s << u""_s << u""_s << u""_s << false
                                    << u"the window system \"offscreen\""_s << u""_s;
    // The platform's name ends at the colon; the options after it stay out of the line.
    QTest::newRow("platform's options") << u""_s << u""_s << u""_s << u"vnc:size=8x6"_s << false
                                        << u"the window system \"vnc\""_s << u""_s;
  }
  // Qt's own options still reach QApplication through the program's start.
  void qtOptionsTakeEffect_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("took");
    QTest::newRow("-style -reverse") << u"-style fusion -reverse"_s << u"fusion right-to-left"_s;
    QTest::newRow("-style=") << u"-style=windows"_s << u"windows left-to-right"_s;
  }
  void qtOptionsTakeEffect() {
    QFETCH(QString, arguments);
    QFETCH(QString, took);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A platform set in the tester's environment is taken away, so that the child's platform comes
    // from the arguments, which is the way under test.
    environment.remove(u"QT_QPA_PLATFORM"_s);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QString::fromLatin1(kChildArgument), u"-platform"_s, u"offscreen"_s} +
                    arguments.split(QLatin1Char(' ')));
    // Also false when the child could not be started or still runs after 30 seconds; an exit code
    // says something only once it has finished.
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()).section(u'\n', 0, 0), took);
  }

  // A scale Qt would divide by, turn over at or overflow with is set aside, and said so.
  void absurdScaleFactors_data() {
    // Both ends of the range, 0.5 and 8, are accepted. 0.49 falls just outside, so the windows
    // open at 1 and the message is expected.
    QTest::addColumn<QByteArray>("factor");
    QTest::addColumn<double>("opensAt");
    QTest::addColumn<bool>("said");
    QTest::newRow("2") << "2"_ba << 2.0 << false;
    QTest::newRow("0.5, the smallest") << "0.5"_ba << 0.5 << false;
    QTest::newRow("8, the largest") << "8"_ba << 8.0 << false;
    QTest::newRow("0") << "0"_ba << 1.0 << true;
    QTest::newRow("negative") << "-1"_ba << 1.0 << true;
    QTest::newRow("just below the smallest") << "0.49"_ba << 1.0 << true;
    QTest::newRow("huge") << "1e9"_ba << 1.0 << true;
    QTest::newRow("infinite") << "inf"_ba << 1.0 << true;
    QTest::newRow("not a number") << "nan"_ba << 1.0 << true;
    // Not a number at all, unlike "nan". Qt opens at 1 by itself, so no message is expected.
    QTest::newRow("a word: Qt's own scale 1") << "large"_ba << 1.0 << false;
  }
  void absurdScaleFactors() {
    QFETCH(QByteArray, factor);
    QFETCH(double, opensAt);
    QFETCH(bool, said);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.insert(u"QT_SCALE_FACTOR"_s, QString::fromLatin1(factor));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kChildArgument), u"-platform"_s, u"offscreen"_s});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    QCOMPARE(output.section(u'\n', 1, 1).toDouble(), opensAt);
    const QString error = QString::fromLocal8Bit(child.readAllStandardError());
    // The comparison works both ways: where said is false, the message must be absent from the
    // error output.
    QCOMPARE(error.contains(u"tarvelo: QT_SCALE_FACTOR="_s + QString::fromLatin1(factor) +
                            u" is not a scale from 0.5 to 8; the windows open at scale 1"_s),
             said);
  }

  // --help gives the keys of the main window under the options, with no display at hand.
  void helpListsTheKeysUnderTheOptions() {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s}) {
      environment.remove(name);
    }
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kAnswerArgument), u"--help"_s});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(child.readAllStandardOutput());
    // The two spaces in front find the option's own line and not a mention of it within a
    // sentence. A missing text gives -1, which fails the check below in either place.
    const qsizetype options = help.indexOf(u"  --help-all"_s);
    const qsizetype keys = help.indexOf(u"Keys of the main window"_s);
    QVERIFY2(options > 0 && keys > options, qPrintable(help));
    // The text starts at the heading and blank lines are dropped, so 8 lines are the heading and
    // seven keys. That is why the loop compares expected[at] with lines[at + 1].
    const QStringList lines = help.mid(keys).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 8);
    const QStringList expected{u"Ctrl+Shift+C Copy Picture"_s, u"Ctrl+S Save Picture..."_s,
                               u"Ctrl+P Print..."_s,           u"Menu, Shift+F10 Opens"_s,
                               u"Alt+H Hear Line"_s,           u"Alt+T Trace Line"_s,
                               u"Alt+D Describe Plot"_s};
    for (qsizetype at = 0; at < expected.size(); ++at) {
      // simplified() reduces the padding between key and action to one space, so the width of the
      // column may change. Text may also follow the expected words.
      QVERIFY2(lines[at + 1].simplified().startsWith(expected[at]), qPrintable(lines[at + 1]));
    }
  }

  // The command line is answered before any window system, in the user's language too.
  // What a user reads on the terminal, before any window: the answers, Qt's own lines of --help,
  // and the lines of a display that does not open or a scale set aside.
  void answersInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("scale");  // QT_SCALE_FACTOR, none where empty
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");  // a pattern
    QTest::newRow("--help in German") << u"de"_s << u"--help"_s << u""_s << 0 << u"Steigung"_s;
    QTest::newRow("--help right to left, in Arabic")
        << u"ar"_s << u"--help"_s << u""_s << 0 << u"الميل"_s;
    // Asks only that something visible is printed and that the status is 0.
    QTest::newRow("--version in Arabic") << u"ar"_s << u"--version"_s << u""_s << 0 << u"\\S"_s;
    QTest::newRow("--help in Chinese") << u"zh_CN"_s << u"--help"_s << u""_s << 0 << u"斜率"_s;
    // " +" stands for the padding between the option and its text, whatever its width.
    QTest::newRow("Qt's -h, --help in French")
        << u"fr"_s << u"--help"_s << u""_s << 0 << u"-h, --help +Afficher l'aide sur les options"_s;
    QTest::newRow("Qt's --help-all in Spanish")
        << u"es"_s << u"--help"_s << u""_s << 0 << u"--help-all +Muestra la ayuda, incluidas"_s;
    QTest::newRow("Qt's -h, --help in Arabic")
        << u"ar"_s << u"--help"_s << u""_s << 0 << u"-h, --help +يعرض المساعدة"_s;
    // "^" matches at the start of any line, so other output may come first, and the "\n" at the
    // end makes sure that nothing follows on the same line.
    QTest::newRow("no display in German")
        << u"de"_s << u""_s << u""_s << 1
        << u"^tarvelo: kann keine Anzeige öffnen: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt\n"_s;
    QTest::newRow("X11 without DISPLAY in Chinese")
        << u"zh_CN"_s << u"-platform xcb"_s << u""_s << 1
        << u"^tarvelo: 无法打开显示：未设置 DISPLAY\n"_s;
    QTest::newRow("a scale set aside in Turkish")
        << u"tr"_s << u"-platform offscreen"_s << u"0"_s << 0
        << u"^tarvelo: QT_SCALE_FACTOR=0, 0.5 ile 8 arasında bir ölçek değil"_s;
    QTest::newRow("a scale set aside in English")
        << u"C"_s << u"-platform offscreen"_s << u"-1"_s << 0
        << u"^tarvelo: QT_SCALE_FACTOR=-1 is not a scale from 0.5 to 8; the windows open at scale 1\n"_s;
  }
  void answersInTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, arguments);
    QFETCH(QString, scale);
    QFETCH(int, status);
    QFETCH(QString, says);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s}) {
      environment.remove(name);
    }
    environment.insert(u"LANGUAGE"_s, language);
    // A UTF-8 locale, so that the Arabic and Chinese lines arrive as fromUtf8 below expects them.
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    if (scale.isEmpty()) {
      // A scale inherited from the tester's desktop could add its own line to the output.
      environment.remove(u"QT_SCALE_FACTOR"_s);
    } else {
      environment.insert(u"QT_SCALE_FACTOR"_s, scale);
    }
    child.setProcessEnvironment(environment);
    // Help goes to the standard output and the scale's message to the error output; merged, one
    // pattern serves both.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // SkipEmptyParts turns an empty arguments column into no argument at all, as in the "no
    // display in German" row.
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QString::fromLatin1(kAnswerArgument)} +
                    arguments.split(u' ', Qt::SkipEmptyParts));
    QVERIFY(child.waitForFinished(30000));
    // Checked before the status, because the exit code means nothing after a crash.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    const QString output = QString::fromUtf8(child.readAll());
    QCOMPARE(child.exitCode(), status);
    QVERIFY2(output.contains(QRegularExpression(says, QRegularExpression::MultilineOption)),
             qPrintable(output));
  }

  // Runs in this process, since the three functions need just the words and the environment. Each
  // row sets all three variables, so no value of the row before shows through.
  void displayLine() {
    QFETCH(QString, arguments);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, platform);
    QFETCH(bool, untried);
    QFETCH(QString, failure);
    QFETCH(QString, opens);
    const QByteArray savedPlatform = qgetenv("QT_QPA_PLATFORM");
    SetVariable("DISPLAY", display.toLatin1());
    SetVariable("WAYLAND_DISPLAY", wayland.toLatin1());
    SetVariable("QT_QPA_PLATFORM", platform.toLatin1());
    const QStringList words = Arguments(arguments.toLatin1().constData());
    const QString noDisplayLine = NoDisplayLine(words);
    const QString failureLine = DisplayFailureLine(words);
    const QString windowSystem = DefaultWindowSystem(words);
    // Put back before the first check, because a failing QCOMPARE returns from the function at
    // once and would leave the row's platform set.
    SetVariable("QT_QPA_PLATFORM", savedPlatform);
    QCOMPARE(windowSystem, opens);
    QCOMPARE(noDisplayLine.isEmpty(), !untried);
    if (untried) QVERIFY(noDisplayLine.startsWith(QLatin1String("tarvelo: cannot open a display")));
    QCOMPARE(failureLine, QStringLiteral("tarvelo: cannot open ") + failure);
  }
};

// Decides by the first argument whether this process is the test or a child started by it. The
// children are sent off before an application object exists here, because a process can have just
// one and OpenDisplay creates theirs.
int main(int argc, char* argv[]) {
  if (argc > 1 && qstrcmp(argv[1], kChildArgument) == 0)
    return OpenDisplayAsTheProgramDoes(argc, argv);
  if (argc > 1 && qstrcmp(argv[1], kAnswerArgument) == 0) return AnswerAsTheProgramDoes(argc, argv);
  // No display is needed for the tests themselves: windows are opened by the children.
  QCoreApplication application(argc, argv);
  CommandLineTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_commandline.moc"
