// The program's command line: --help and --version, and the window-system options that Qt reads
// itself (-platform, -style, -reverse and the rest), which are let through to QApplication.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvelo {

// The status of a wrong command line, as the shell's own tools give it.
inline constexpr int kUsageStatus = 2;

struct CommandLineVerdict {
  enum class Kind {
    StartWindows,  // no option of the program's own: the windows start
    QtAnswers,     // --help, --help-all or --version: Qt prints the answer and the program ends
    WrongUsage,    // an unknown option or an argument: the message and Qt's usage, status 2
  };
  Kind kind = Kind::StartWindows;
  QString message;  // for WrongUsage: the line naming the fault, then Qt's usage text
};

// Reads the arguments, the program's name first. Needs no application object and no display.
CommandLineVerdict ReadCommandLine(const QStringList& arguments);

// The arguments as the process received them.
QStringList ArgumentList(int argc, char* argv[]);

// Answers what needs no window before any window system is touched: prints the help, the version
// or the usage and gives the exit status. Gives nothing when the windows are to start. The
// version printed is the application version set before.
std::optional<int> AnswerCommandLine(int& argc, char* argv[]);

}  // namespace tarvelo
