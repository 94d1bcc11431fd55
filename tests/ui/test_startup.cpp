// The start-up window, the program's start and its end. The cases that end the program run it in
// a child process: this executable started again with kChildArgument.
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <memory>
#include <utility>

#include "mainwindow/form1.h"
#include "startup/aboutbox.h"
#include "startup/program.h"
#include "tests/ui/windowtesting.h"
#include "toolkit/units.h"
#include "windows/form5.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

constexpr const char* kChildArgument = "--run-program";
constexpr const char* kScenarioVariable = "TARVELO_TEST_SCENARIO";

int VisibleWindows() {
  int visible = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) visible += window->isVisible() ? 1 : 0;
  return visible;
}

void RunDown(AboutBox& box) {
  for (int tick = 0; tick < 5; ++tick) box.CountdownTick();
}

void PressStart(AboutBox& box) {
  Find<QPushButton>(box, aboutBox::kStart)->click();
}

// What the child does once its event loop runs; each ends with the program still running unless
// the step it tests ends it.
void PlayScenario(const QByteArray& scenario) {
  AboutBox& box = *StartupWindow();
  Form1& form1 = *MainWindow();
  if (scenario == "close-startup-window-during-countdown") {
    box.close();
  } else if (scenario == "close-startup-window-when-ready") {
    RunDown(box);
    box.close();
  } else if (scenario == "close-main-window") {
    RunDown(box);
    PressStart(box);
    form1.secondaryWindows().OpenKeyInWindow();
    form1.secondaryWindows().OpenAccuracyWindow();
    form1.close();
  } else if (scenario == "close-a-secondary-window") {
    RunDown(box);
    PressStart(box);
    form1.secondaryWindows().OpenKeyInWindow();
    form1.secondaryWindows().KeyInWindow().close();
    QTimer::singleShot(100, [] {
      std::printf("still running with %d windows\n", VisibleWindows());
      QCoreApplication::exit(7);
    });
  }
}

int RunProgramAsChild(int argc, char** argv) {
  QApplication application(argc, argv);
  // Connected before StartProgram, so it runs before the program deletes its windows.
  QObject::connect(&application, &QCoreApplication::aboutToQuit,
                   [] { std::printf("visible at the end: %d\n", VisibleWindows()); });
  StartProgram();
  QTimer::singleShot(0, [] { PlayScenario(qgetenv(kScenarioVariable)); });
  const int status = QApplication::exec();
  std::printf("exec returned %d\n", status);
  return status;
}

class UrlCatcher : public QObject {
  Q_OBJECT

 public slots:
  void Catch(const QUrl& url) { urls.append(url); }

 public:
  QList<QUrl> urls;
};

}  // namespace

class TestStartup : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    mainStandIn = std::make_unique<QWidget>();
    box = std::make_unique<AboutBox>(*mainStandIn);
    box->show();
  }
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

 private:
  std::unique_ptr<QWidget> mainStandIn;
  std::unique_ptr<AboutBox> box;
};

void TestStartup::layout_data() {
  QTest::addColumn<QString>("control");  // empty: the window's caption and client size
  QTest::addColumn<QRect>("twips");
  QTest::addColumn<QString>("text");

  QTest::newRow("window") << u""_s << QRect(0, 0, 4245, 6330) << u"Tarvelo"_s;
  QTest::newRow("title") << u"Label2"_s << QRect(240, 240, 3855, 615) << u"          Tarvelo"_s;
  QTest::newRow("contact") << u"Label5"_s << QRect(240, 1320, 3735, 375)
                           << QStringLiteral("e-mail : ") + QString::fromLatin1(ContactAddress);
  QTest::newRow("link") << u"Label7"_s << QRect(240, 1730, 3795, 255)
                        << QString::fromLatin1(WebPageAddress);
  QTest::newRow("start button") << u"Command1"_s << QRect(1440, 5400, 1215, 735)
                                << u"Start the Application"_s;
  QTest::newRow("countdown") << u"Label1"_s << QRect(1800, 5520, 495, 495) << u"5"_s;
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
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
  }
  QVERIFY(Find<QLabel>(*box, aboutBox::kFreeware)->text().contains(QStringLiteral("freeware")));
  QCOMPARE(Find(*box, aboutBox::kWebLink)->cursor().shape(), Qt::PointingHandCursor);
}

void TestStartup::countdownShowsFiveToOneAndNeverZero() {
  auto* label1 = Find<QLabel>(*box, aboutBox::kCountdown);
  auto* command1 = Find<QPushButton>(*box, aboutBox::kStart);
  auto* timer1 = box->findChild<QTimer*>(QStringLiteral("Timer1"));
  QVERIFY(timer1 != nullptr);
  QVERIFY(timer1->isActive());
  QCOMPARE(timer1->interval(), 1000);

  QStringList shown;
  const auto look = [&] {
    QVERIFY(label1->isVisible() != command1->isVisible());
    shown << (label1->isVisible() ? label1->text() : QStringLiteral("button"));
  };
  look();
  for (int tick = 0; tick < 5; ++tick) {
    box->CountdownTick();
    look();
  }
  QCOMPARE(shown, QStringList({"5", "4", "3", "2", "1", "button"}));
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
  QElapsedTimer clock;
  clock.start();
  AboutBox timed(otherMain);
  timed.show();
  auto* label1 = Find<QLabel>(timed, aboutBox::kCountdown);
  auto* command1 = Find<QPushButton>(timed, aboutBox::kStart);
  QStringList seen;
  connect(timed.findChild<QTimer*>(QStringLiteral("Timer1")), &QTimer::timeout, this,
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
  box->CountdownTick();
  QTest::mouseClick(label7, Qt::LeftButton);
  QTest::mouseClick(label7, Qt::LeftButton);
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

  const QUrl address(QString::fromLatin1(WebPageAddress));
  QCOMPARE(catcher.urls, QList<QUrl>({address, address}));
  QVERIFY(box->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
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
  QSignalSpy closed(box.get(), &AboutBox::ClosedBeforeStart);
  QVERIFY(box->close());
  QCOMPARE(closed.count(), 1);

  box->show();
  RunDown(*box);
  PressStart(*box);
  box->close();
  QCOMPARE(closed.count(), 1);
}

void TestStartup::programShowsOnlyTheStartupWindowFirst() {
  cleanup();
  StartProgram();
  Form1* form1 = MainWindow();
  AboutBox* startup = StartupWindow();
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

  // Let go of the program without ending this process.
  form1->secondaryWindows().SetTerminationHook({});
  delete startup;
  delete form1;
}

void TestStartup::programEnds_data() {
  QTest::addColumn<QString>("scenario");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("lastWords");

  QTest::newRow("closing the start-up window during the countdown")
      << u"close-startup-window-during-countdown"_s << 0 << u"visible at the end: 0"_s;
  QTest::newRow("closing the start-up window before the start button is pressed")
      << u"close-startup-window-when-ready"_s << 0 << u"visible at the end: 0"_s;
  QTest::newRow("closing the main window with secondary windows open")
      << u"close-main-window"_s << 0 << u"visible at the end: 0"_s;
  QTest::newRow("closing a secondary window does not end it")
      << u"close-a-secondary-window"_s << 7 << u"still running with 1 windows"_s;
}

void TestStartup::programEnds() {
  QFETCH(QString, scenario);
  QFETCH(int, status);
  QFETCH(QString, lastWords);

  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kScenarioVariable), scenario);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildArgument)});
  QVERIFY(child.waitForStarted(10000));
  if (!child.waitForFinished(20000)) {
    child.kill();
    child.waitForFinished(5000);
    QFAIL("the program did not end");
  }
  const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QVERIFY2(child.exitCode() == status, qPrintable(output + child.readAllStandardError()));
  QVERIFY2(output.contains(lastWords), qPrintable(output));
  QVERIFY2(output.contains(QStringLiteral("exec returned %1").arg(status)), qPrintable(output));
}

int main(int argc, char** argv) {
  if (argc >= 2 && qstrcmp(argv[1], kChildArgument) == 0) return RunProgramAsChild(argc, argv);
  QApplication application(argc, argv);
  TestStartup test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
