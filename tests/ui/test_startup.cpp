// The start-up window, the program's start and its end, each case with a fresh Program.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "mainwindow/mainwindow.h"
#include "startup/program.h"
#include "startup/startupwindow.h"
#include "tests/ui/windowtesting.h"
#include "toolkit/units.h"
#include "windows/keyinwindow.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// Counts every visible top-level widget, whoever made it. A test's own open window shifts the
// number, so the Program tests clear away the fixture's windows first.
int VisibleWindows() {
  int visible = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) visible += window->isVisible() ? 1 : 0;
  return visible;
}

// Five ticks lead from "5" to the start button. They are called directly, with no return to the
// event loop between them, so the window's own timer cannot slip in a tick.
void RunDown(StartupWindow& box) {
  for (int tick = 0; tick < 5; ++tick) box.CountdownTick();
}

// click() asks whether a button is enabled, not whether it is visible. Callers run the countdown
// down first, so that the press comes when a user could make it.
void PressStart(StartupWindow& box) {
  Find<QPushButton>(box, aboutBox::kStart)->click();
}

// QDesktopServices finds its handler by the slot's name through the meta-object, so Catch must
// stay a slot taking a QUrl, and its name must match the one given to setUrlHandler.
class UrlCatcher : public QObject {
  Q_OBJECT

 public slots:
  void Catch(const QUrl& url) { urls.append(url); }

 public:
  QList<QUrl> urls;
};

// Everything below the folder, hidden files too.
QStringList EntriesBelow(const QString& folder) {
  // On Unix, QDir::System brings in device nodes, sockets and broken links, which AllEntries alone
  // leaves out.
  QDirIterator entries(folder,
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
  QStringList found;
  while (entries.hasNext()) found << entries.next();
  return found;
}

// An empty /dev, as in a container without device nodes: a tmpfs over /dev in a mount namespace
// of the test's own (as root), taken off again when this goes.
class EmptyDeviceFolder {
 public:
  // The order matters: first a new mount namespace, then every mount made private, so that nothing
  // spreads to the system's own /dev, and the tmpfs last. When a step fails, whyNot takes a reason
  // and the later steps are not tried.
  EmptyDeviceFolder() {
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0) {
      whyNot = QStringLiteral("a mount namespace of the test's own needs root");
    } else if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
               ::mount("tarvelo-nodev", "/dev", "tmpfs", 0, "size=64k,mode=755") != 0) {
      whyNot = QStringLiteral("mount: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
  }
  // Unmounts only when the constructor got through. The namespace itself stays with the calling
  // thread.
  ~EmptyDeviceFolder() {
    if (whyNot.isEmpty()) ::umount("/dev");
  }
  EmptyDeviceFolder(const EmptyDeviceFolder&) = delete;
  EmptyDeviceFolder& operator=(const EmptyDeviceFolder&) = delete;

  // Empty means that the tmpfs is in place; otherwise this is the text the test skips with.
  QString whyNot;
};

}  // namespace

// Qt Test calls init before and cleanup after each test function, and does so again for each data
// row. Most cases drive the countdown through CountdownTick instead of waiting for it. Cases that
// build a whole Program first call cleanup themselves.
class TestStartup : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    mainStandIn = std::make_unique<QWidget>();
    box = std::make_unique<StartupWindow>(*mainStandIn);
    box->show();
  }
  // The start-up window goes first, because it was given a reference to the other widget. A second
  // call finds null pointers and does nothing, so a test may call this early.
  void cleanup() {
    box.reset();
    mainStandIn.reset();
  }

  void layout_data();
  void layout();
  void looks_data();
  void looks();
  void noticesFitTheirLabels();

  void countdownShowsFiveToOneAndNeverZero();
  void countdownRunsInRealTime();
  void keysCannotStartDuringTheCountdown();
  void linkHandsOverTheAddressEachClick();
  void startButtonShowsTheMainWindowForGood();
  void closingReportsOnlyBeforeTheStart();

  void programShowsOnlyTheStartupWindowFirst();

  void programEnds_data();
  void programEnds();
  void programKeepsNoQtSettings_data();
  void programKeepsNoQtSettings();

 private:
  std::unique_ptr<QWidget> mainStandIn;
  std::unique_ptr<StartupWindow> box;
};

void TestStartup::layout_data() {
  QTest::addColumn<QString>("control");  // empty: the window's caption and client size
  QTest::addColumn<QRect>("twips");
  QTest::addColumn<QString>("text");

  // At 15 twips to the pixel, 4245 by 6330 twips make a client area of 283 by 422 pixels.
  QTest::newRow("window") << u""_s << QRect(0, 0, 4245, 6330) << u"Tarvelo"_s;
  QTest::newRow("title") << u"Label2"_s << QRect(240, 240, 3855, 615) << u"          Tarvelo"_s;
  QTest::newRow("contact") << u"Label5"_s << QRect(240, 1320, 3735, 375)
                           << QStringLiteral("e-mail : ") + QString::fromLatin1(ContactAddress);
  QTest::newRow("link") << u"Label7"_s << QRect(240, 1730, 3795, 255)
                        << QString::fromLatin1(WebPageAddress);
  QTest::newRow("start button") << u"Command1"_s << QRect(1440, 5400, 1215, 735)
                                << u"Start the Application"_s;
  QTest::newRow("countdown") << u"Label1"_s << QRect(1800, 5520, 495, 495) << u"5"_s;
  // An empty text leaves the caption uncompared, so this row and the next check the geometry
  // alone.
  QTest::newRow("freeware notice") << u"Label3"_s << QRect(840, 2160, 2535, 1695) << u""_s;
  QTest::newRow("terms notice") << u"Label4"_s << QRect(840, 3960, 2415, 1335) << u""_s;
}

void TestStartup::layout() {
  QFETCH(QString, control);
  QFETCH(QRect, twips);
  QFETCH(QString, text);

  QCOMPARE(box->objectName(), QStringLiteral("AboutBox"));
  if (control.isEmpty()) {
    QCOMPARE(box->windowTitle(), text);
    QCOMPARE(box->size(), units::TwipsRect(0, 0, twips.width(), twips.height()).size());
    return;
  }
  QWidget* widget = Find(*box, qPrintable(control));
  QVERIFY(widget != nullptr);
  QCOMPARE(widget->geometry(),
           units::TwipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
  if (!text.isEmpty()) {
    const auto* label = qobject_cast<QLabel*>(widget);
    const auto* button = qobject_cast<QPushButton*>(widget);
    QCOMPARE(label != nullptr ? label->text() : button->text(), text);
  }
}

void TestStartup::looks_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<double>("points");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<bool>("underline");
  QTest::addColumn<QColor>("colour");

  QTest::newRow("title") << u"Label2"_s << 18.0 << false << false << QColor(128, 0, 0);
  QTest::newRow("contact") << u"Label5"_s << 11.25 << true << false << QColor(0, 64, 0);
  QTest::newRow("link") << u"Label7"_s << 8.25 << false << true << QColor(0, 0, 192);
  // An invalid QColor() leaves the colour unchecked, just as 0.0 points leave the size unchecked
  // in the rows below.
  QTest::newRow("countdown") << u"Label1"_s << 21.75 << false << false << QColor();
  QTest::newRow("freeware notice") << u"Label3"_s << 0.0 << false << false << QColor(0, 0, 0);
  QTest::newRow("terms notice") << u"Label4"_s << 0.0 << false << false << QColor(0, 0, 0);
}

void TestStartup::looks() {
  QFETCH(QString, control);
  QFETCH(double, points);
  QFETCH(bool, bold);
  QFETCH(bool, underline);
  QFETCH(QColor, colour);

  auto* label = Find<QLabel>(*box, qPrintable(control));
  QVERIFY(label != nullptr);
  if (points > 0) QCOMPARE(label->font().pointSizeF(), points);
  QCOMPARE(label->font().bold(), bold);
  QCOMPARE(label->font().underline(), underline);
  if (colour.isValid()) QCOMPARE(label->palette().color(QPalette::WindowText), colour);
  QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void TestStartup::noticesFitTheirLabels() {
  for (const char* name : {aboutBox::kFreeware, aboutBox::kThanks}) {
    auto* label = Find<QLabel>(*box, name);
    QVERIFY(label->wordWrap());
    QVERIFY2(!label->text().isEmpty(), name);
    // heightForWidth gives the height the wrapped text needs at the label's present width. If that
    // exceeded the label's height, the last lines would be cut off. An empty text would pass for
    // nothing, hence the check before.
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
  }
  QVERIFY(Find<QLabel>(*box, aboutBox::kFreeware)->text().contains(QStringLiteral("freeware")));
  QCOMPARE(Find(*box, aboutBox::kWebLink)->cursor().shape(), Qt::PointingHandCursor);
}

void TestStartup::countdownShowsFiveToOneAndNeverZero() {
  auto* label1 = Find<QLabel>(*box, aboutBox::kCountdown);
  auto* command1 = Find<QPushButton>(*box, aboutBox::kStart);
  auto* timer1 = box->findChild<QTimer*>(QLatin1String(aboutBox::kTimer));
  QVERIFY(timer1 != nullptr);
  QVERIFY(timer1->isActive());
  QCOMPARE(timer1->interval(), 1000);

  QStringList shown;
  const auto look = [&] {
    // Exactly one of the two may be visible. A failing QVERIFY leaves just the lambda, but the
    // test still counts as failed.
    QVERIFY(label1->isVisible() != command1->isVisible());
    shown << (label1->isVisible() ? label1->text() : QStringLiteral("button"));
  };
  look();
  for (int tick = 0; tick < 5; ++tick) {
    box->CountdownTick();
    look();
  }
  // The first look comes before any tick. The fifth tick goes from "1" straight to the button,
  // with no "0" between.
  QCOMPARE(shown, QStringList({"5", "4", "3", "2", "1", "button"}));
  // By the layout table the button spans 96 to 176 across and 360 to 408 down, in pixels, and the
  // number 120 to 152 and 368 to 400, so the button fully takes its place.
  QVERIFY(command1->geometry().contains(label1->geometry()));

  for (int tick = 0; tick < 3; ++tick) box->CountdownTick();
  QVERIFY(command1->isVisible());
  QVERIFY(!label1->isVisible());
  QVERIFY(box->isVisible());
  QVERIFY(!mainStandIn->isVisible());
}

void TestStartup::countdownRunsInRealTime() {
  // A window of its own, so that the clock starts at its creation.
  QWidget otherMain;
  // Started before the window exists, so the measured time cannot be shorter than the countdown
  // itself.
  QElapsedTimer clock;
  clock.start();
  StartupWindow timed(otherMain);
  timed.show();
  auto* label1 = Find<QLabel>(timed, aboutBox::kCountdown);
  auto* command1 = Find<QPushButton>(timed, aboutBox::kStart);
  QStringList seen;
  // Slots run in the order of their connection, and the window's own was connected first. Each
  // entry is therefore what the tick left behind, and the list begins with "4", not "5".
  connect(timed.findChild<QTimer*>(QLatin1String(aboutBox::kTimer)), &QTimer::timeout, this,
          [&] { seen << (label1->isVisible() ? label1->text() : QStringLiteral("button")); });

  QTRY_VERIFY_WITH_TIMEOUT(command1->isVisible(), 9000);
  const qint64 elapsed = clock.elapsed();
  QCOMPARE(seen, QStringList({"4", "3", "2", "1", "button"}));
  // Coarse timers may fire up to 5 % early; five ticks can never come in much under 5 s.
  QVERIFY2(elapsed >= 4500, qPrintable(QString::number(elapsed)));
}

void TestStartup::keysCannotStartDuringTheCountdown() {
  QVERIFY(QTest::qWaitForWindowActive(box.get()));
  for (auto* child : box->findChildren<QWidget*>()) {
    if (child->objectName() != QLatin1String(aboutBox::kStart)) {
      QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }
  }
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab}) {
    // Asked anew for each key, since a key may move the focus. The window itself gets the key when
    // nothing has the focus.
    QWidget* target =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box.get();
    QTest::keyClick(target, key);
  }
  QVERIFY(!mainStandIn->isVisible());
  QVERIFY(box->isVisible());
  QVERIFY(!Find(*box, aboutBox::kStart)->isVisible());
}

void TestStartup::linkHandsOverTheAddressEachClick() {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Catch");
  auto* label7 = Find<QLabel>(*box, aboutBox::kWebLink);
  // One tick first, so that the number stands at "4" and a click that restarted or advanced the
  // countdown would show.
  box->CountdownTick();
  QTest::mouseClick(label7, Qt::LeftButton);
  QTest::mouseClick(label7, Qt::LeftButton);
  // The handler holds for the whole process while the catcher is a local, so it is taken off
  // before the first check that could return early.
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

  const QUrl address(QString::fromLatin1(WebPageAddress));
  QCOMPARE(catcher.urls, QList<QUrl>({address, address}));
  QVERIFY(box->findChild<QTimer*>(QLatin1String(aboutBox::kTimer))->isActive());
  QCOMPARE(Find<QLabel>(*box, aboutBox::kCountdown)->text(), QStringLiteral("4"));
  box->CountdownTick();
  QCOMPARE(Find<QLabel>(*box, aboutBox::kCountdown)->text(), QStringLiteral("3"));
  QVERIFY(box->isVisible());
}

void TestStartup::startButtonShowsTheMainWindowForGood() {
  RunDown(*box);
  QTest::mouseClick(Find(*box, aboutBox::kStart), Qt::LeftButton);
  QVERIFY(!box->isVisible());
  QVERIFY(mainStandIn->isVisible());
  for (int tick = 0; tick < 3; ++tick) box->CountdownTick();
  QVERIFY(!box->isVisible());
  QVERIFY(mainStandIn->isVisible());
}

void TestStartup::closingReportsOnlyBeforeTheStart() {
  QSignalSpy closed(box.get(), &StartupWindow::ClosedBeforeStart);
  QVERIFY(box->close());
  QCOMPARE(closed.count(), 1);

  // The same window again, this time through the start button. Five ticks are enough from whatever
  // number it stands at, and the close after the start must add no signal.
  box->show();
  RunDown(*box);
  PressStart(*box);
  box->close();
  QCOMPARE(closed.count(), 1);
}

void TestStartup::programShowsOnlyTheStartupWindowFirst() {
  // The fixture's start-up window is an "AboutBox" too: FindWindow could return it instead of the
  // Program's, and the count of visible windows would be 2.
  cleanup();
  {
    Program program;
    auto* form1 = FindWindow<MainWindow>("Form1");
    auto* startup = FindWindow<StartupWindow>("AboutBox");
    QVERIFY(form1 != nullptr);
    QVERIFY(startup != nullptr);
    QVERIFY(startup->isVisible());
    QVERIFY(!form1->isVisible());
    QCOMPARE(VisibleWindows(), 1);
    QCOMPARE(Find<QLabel>(*startup, aboutBox::kCountdown)->text(), QStringLiteral("5"));

    RunDown(*startup);
    QVERIFY(!form1->isVisible());
    PressStart(*startup);
    QVERIFY(form1->isVisible());
    QVERIFY(!startup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(form1));
    startup->CountdownTick();
    QVERIFY(!startup->isVisible());
  }
  // The Program took its windows with it.
  QVERIFY(FindWindow("Form1") == nullptr);
  QVERIFY(FindWindow("AboutBox") == nullptr);
}

void TestStartup::programEnds_data() {
  QTest::addColumn<QString>("closing");
  QTest::addColumn<bool>("ends");
  QTest::addColumn<int>("visibleAfter");

  QTest::newRow("the start-up window during the countdown") << u"startup"_s << true << 0;
  QTest::newRow("the start-up window before the start button is pressed")
      << u"ready"_s << true << 0;
  QTest::newRow("the main window with secondary windows open") << u"main"_s << true << 0;
  // Three windows are open when the secondary one closes, so two stay.
  QTest::newRow("a secondary window does not end it") << u"secondary"_s << false << 2;
}

void TestStartup::programEnds() {
  QFETCH(QString, closing);
  QFETCH(bool, ends);
  QFETCH(int, visibleAfter);

  cleanup();
  Program program;
  QSignalSpy ended(&program, &Program::Ended);
  StartupWindow& startup = *FindWindow<StartupWindow>("AboutBox");
  MainWindow& form1 = *FindWindow<MainWindow>("Form1");
  if (closing == u"startup") {
    startup.close();
  } else {
    RunDown(startup);
    if (closing == u"ready") {
      startup.close();
    } else {
      PressStart(startup);
      ClickControl(form1, form1::kKeyIn);
      ClickControl(form1, form1::kAccuracy);
      QCOMPARE(VisibleWindows(), 3);
      if (closing == u"main") {
        form1.close();
      } else {
        FindWindow("Form5")->close();
      }
    }
  }

  QCOMPARE(ended.count(), ends ? 1 : 0);
  QCOMPARE(VisibleWindows(), visibleAfter);
  // The program ends once: closing what is left reports nothing more.
  if (ends) {
    form1.close();
    startup.close();
    QCOMPARE(ended.count(), 1);
  }
}

void TestStartup::programKeepsNoQtSettings_data() {
  QTest::addColumn<bool>("withoutDevNull");

  QTest::newRow("with /dev/null") << false;
  QTest::newRow("where /dev/null is missing") << true;
}

// Qt's file dialog writes its history to Qt's user settings as it goes; the program's start
// points them where nothing is made.
void TestStartup::programKeepsNoQtSettings() {
  QFETCH(bool, withoutDevNull);

  cleanup();
  QTemporaryDir home;
  QVERIFY(home.isValid());
  const QByteArray oldHome = qgetenv("HOME");
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  // Set before the Program is built, so that anything written to the user's home lands where the
  // end of the test looks.
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u".config"_s)));
  // Runs on every way out, QSKIP included. Locals go in reverse order: /dev comes back first, then
  // the variables, then the temporary folder is removed.
  const auto restore = qScopeGuard([&] {
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
  });
  std::unique_ptr<EmptyDeviceFolder> devices;
  if (withoutDevNull) {
    devices = std::make_unique<EmptyDeviceFolder>();
    if (!devices->whyNot.isEmpty()) QSKIP(qPrintable(devices->whyNot));
    QVERIFY(!QFileInfo::exists(u"/dev/null"_s));
  }
  {
    Program program;
    // Declared after the Program and so destroyed before it. Qt's dialog saves its history in its
    // destructor, while what the Program's start set up is still in force.
    QFileDialog dialog(nullptr, u"Save Picture"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(home.path());
    dialog.setHistory({home.path()});
  }
  // No event loop runs here, so objects handed to deleteLater are destroyed now, before the folder
  // is looked at.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  QCOMPARE(EntriesBelow(home.path()), QStringList());
  if (withoutDevNull) {
    // A plain file created under the name of the absent device would show up here.
    QCOMPARE(EntriesBelow(u"/dev"_s), QStringList());
  } else {
    struct stat device {};
    // It must still be a character device: settings saved by replacing their file would have left
    // a plain file in its place, which a test run as root could do.
    QCOMPARE(::stat("/dev/null", &device), 0);
    QVERIFY(S_ISCHR(device.st_mode));
  }
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
