#include "toolkit/displayopening.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/language.h"

namespace tarvelo {

namespace {

// The value after an option such as -platform or --display, or an empty text.
QString OptionValue(const QStringList& arguments, const QString& name) {
  for (qsizetype at = 1; at < arguments.size(); ++at) {
    QString word = arguments[at];
    if (word.startsWith(QLatin1String("--"))) word.remove(0, 1);
    if (word == QLatin1Char('-') + name && at + 1 < arguments.size()) return arguments[at + 1];
    if (word.startsWith(QLatin1Char('-') + name + QLatin1Char('='))) {
      return word.mid(name.size() + 2);
    }
  }
  return QString();
}

// The window system chosen by the arguments or the environment, without its options.
QString ChosenPlatform(const QStringList& arguments) {
  QString platform = OptionValue(arguments, QStringLiteral("platform"));
  if (platform.isEmpty()) platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  return platform.section(QLatin1Char(':'), 0, 0).section(QLatin1Char(';'), 0, 0);
}

QString Quoted(const QString& text) {
  return QLatin1Char('"') + text + QLatin1Char('"');
}

// The program names itself first, as the shell's own tools do; the rest is in the user's language.
QString TerminalLine(const QString& text) {
  return QStringLiteral("tarvelo: ") + text;
}

// What Qt said while opening the display; shown only if it opened.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

struct Opening {
  QString failureLine;
  std::vector<HeldMessage> held;
  QtMessageHandler previous = nullptr;
};

// Qt's message handler is a plain function, so what it needs while the QApplication constructor
// opens the display is reached through this pointer, set only for the length of that constructor.
Opening* opening = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt would abort next; nothing of the program has started yet, so ending here loses nothing.
    std::fprintf(stderr, "%s\n", opening->failureLine.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(kNoDisplayStatus);
  }
  opening->held.push_back({type, context.category ? context.category : "default", text});
}

}  // namespace

QString NoDisplayLine(const QStringList& arguments) {
  if (!ChosenPlatform(arguments).isEmpty()) return QString();
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return QString();
  }
  //: On the terminal after "tarvelo: ", before any window. DISPLAY and WAYLAND_DISPLAY are the
  //: names of environment variables and stay as they are.
  return TerminalLine(
      TranslatedText("tarvelo::DisplayOpening",
                     "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set"));
}

QString DefaultWindowSystem(const QStringList& arguments) {
  if (!ChosenPlatform(arguments).isEmpty()) return QString();
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) return QStringLiteral("xcb");
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return QStringLiteral("wayland");
  return QString();
}

QString UnusableScaleLine(const QByteArray& scaleFactor) {
  bool isNumber = false;
  const double factor = scaleFactor.toDouble(&isNumber);
  // Not a number Qt reads: Qt keeps scale 1 itself. NaN fails both comparisons.
  if (!isNumber || (factor >= kSmallestScaleFactor && factor <= kLargestScaleFactor)) {
    return QString();
  }
  //: On the terminal after "tarvelo: ", before any window: the user's QT_SCALE_FACTOR (an
  //: environment variable, %1 its value) is set aside. %2 and %3 are the smallest and the largest
  //: scale (0.5 and 8).
  return TerminalLine(TranslatedText("tarvelo::DisplayOpening",
                                     "QT_SCALE_FACTOR=%1 is not a scale from %2 to %3; the "
                                     "windows open at scale 1"))
      .arg(QString::fromLocal8Bit(scaleFactor))
      .arg(kSmallestScaleFactor)
      .arg(kLargestScaleFactor);
}

QString DisplayFailureLine(const QStringList& arguments) {
  const QString platform = ChosenPlatform(arguments);
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
  //: On the terminal after "tarvelo: ", when the display cannot be opened. %1 is the Wayland
  //: display's name in double quotes ("wayland-0").
  const auto waylandFailure = [&wayland] {
    return TerminalLine(
        TranslatedText("tarvelo::DisplayOpening", "cannot open the Wayland display %1")
            .arg(Quoted(wayland)));
  };
  if (platform.startsWith(QLatin1String("wayland"))) return waylandFailure();
  if (platform.isEmpty() || platform == QLatin1String("xcb")) {
    QString display = OptionValue(arguments, QStringLiteral("display"));
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    if (!display.isEmpty()) {
      //: On the terminal after "tarvelo: ", when the display cannot be opened. %1 is the X
      //: display's name in double quotes (":0").
      return TerminalLine(
          TranslatedText("tarvelo::DisplayOpening", "cannot open display %1").arg(Quoted(display)));
    }
    if (platform.isEmpty()) return waylandFailure();
    //: On the terminal after "tarvelo: ". DISPLAY is an environment variable's name.
    return TerminalLine(
        TranslatedText("tarvelo::DisplayOpening", "cannot open display: DISPLAY is not set"));
  }
  //: On the terminal after "tarvelo: ", when the window system chosen cannot be opened. %1 is its
  //: name in double quotes ("xcb", "offscreen").
  return TerminalLine(TranslatedText("tarvelo::DisplayOpening", "cannot open the window system %1")
                          .arg(Quoted(platform)));
}

std::unique_ptr<QApplication> OpenDisplay(int& argc, char* argv[], const QStringList& arguments) {
  const QString noDisplay = NoDisplayLine(arguments);
  if (!noDisplay.isEmpty()) {
    std::fprintf(stderr, "%s\n", noDisplay.toLocal8Bit().constData());
    return nullptr;
  }

  Opening guard;
  guard.failureLine = DisplayFailureLine(arguments);
  // Given to Qt for the opening only, so that the programs the user starts from here (the web
  // page's browser) choose their own.
  const QString windowSystem = DefaultWindowSystem(arguments);
  if (!windowSystem.isEmpty()) qputenv("QT_QPA_PLATFORM", windowSystem.toLatin1());
  // GTK, which the desktop's platform theme loads while Qt opens, would serve the program on the
  // accessibility bus a second time: an empty application beside Qt's own, whose main loop never
  // runs, so a screen reader asking it hangs. Only for the opening, so that a browser started
  // from here keeps its own.
  const bool gtkBridgeChosen = qEnvironmentVariableIsSet("NO_AT_BRIDGE");
  if (!gtkBridgeChosen) qputenv("NO_AT_BRIDGE", "1");
  // Qt reads the scale while it opens; set aside for the opening only, like the others.
  const QByteArray scaleFactor = qgetenv("QT_SCALE_FACTOR");
  const QString unusableScale = UnusableScaleLine(scaleFactor);
  if (!unusableScale.isEmpty()) {
    std::fprintf(stderr, "%s\n", unusableScale.toLocal8Bit().constData());
    qunsetenv("QT_SCALE_FACTOR");
  }
  opening = &guard;
  guard.previous = qInstallMessageHandler(&HoldMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(guard.previous);
  opening = nullptr;
  if (!windowSystem.isEmpty()) qunsetenv("QT_QPA_PLATFORM");
  if (!gtkBridgeChosen) qunsetenv("NO_AT_BRIDGE");
  if (!unusableScale.isEmpty()) qputenv("QT_SCALE_FACTOR", scaleFactor);
  for (const HeldMessage& message : guard.held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
  return application;
}

}  // namespace tarvelo
