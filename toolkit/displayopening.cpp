#include "toolkit/displayopening.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
  return QStringLiteral(
      "tarvelo: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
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
  return QStringLiteral(
             "tarvelo: QT_SCALE_FACTOR=%1 is not a scale from %2 to %3; the windows open "
             "at scale 1")
      .arg(QString::fromLocal8Bit(scaleFactor))
      .arg(kSmallestScaleFactor)
      .arg(kLargestScaleFactor);
}

QString DisplayFailureLine(const QStringList& arguments) {
  const QString platform = ChosenPlatform(arguments);
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
  if (platform.startsWith(QLatin1String("wayland"))) {
    return QStringLiteral("tarvelo: cannot open the Wayland display ") + Quoted(wayland);
  }
  if (platform.isEmpty() || platform == QLatin1String("xcb")) {
    QString display = OptionValue(arguments, QStringLiteral("display"));
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    if (!display.isEmpty())
      return QStringLiteral("tarvelo: cannot open display ") + Quoted(display);
    if (platform.isEmpty()) {
      return QStringLiteral("tarvelo: cannot open the Wayland display ") + Quoted(wayland);
    }
    return QStringLiteral("tarvelo: cannot open display: DISPLAY is not set");
  }
  return QStringLiteral("tarvelo: cannot open the window system ") + Quoted(platform);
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
