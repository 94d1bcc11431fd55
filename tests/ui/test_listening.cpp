// The keys that let a user hear the plot, from any control of the main window: Alt+D speaks the
// whole description, Alt+T traces the line with the arrows, Home and End, Alt+H plays it; the
// focus never moves, the trace's marker leaves the picture as it was, and without a sound server
// "No sound output" is said once. The sound server here is one that is not there.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "mainwindow/mainwindow.h"
#include "model/linesound.h"
#include "model/programstate.h"
#include "tests/ui/controls.h"
#include "tests/ui/windowtesting.h"
#include "toolkit/screenreader.h"
#include "toolkit/soundoutput.h"
#include "toolkit/transientnote.h"
#include "toolkit/units.h"

using namespace Qt::StringLiterals;

namespace tarvelo {

namespace {

using test::Find;
namespace form1 = test::form1;

// Counts the note's showings: each is heard once.
class ShowCounter : public QObject {
 public:
  explicit ShowCounter(QWidget& watched) { watched.installEventFilter(this); }
  int shown = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shown;
    return false;
  }
};

}  // namespace

class TestListening : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void describesFromAnyControl_data();
  void describesFromAnyControl();
  void traceStepsAndLeavesThePlotAsItWas_data();
  void traceStepsAndLeavesThePlotAsItWas();
  void traceFollowsThePlot_data();
  void traceFollowsThePlot();
  void saysWhatIsMissing_data();
  void saysWhatIsMissing();
  void noSoundServerIsSaidOnce();
  void speaksInTheUsersLanguage();

 private:
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  void PlacePoints(const char* x1, const char* y1, const char* x2, const char* y2) {
    programState.Plot.PointCount = "2";
    programState.Plot.X1 = x1;
    programState.Plot.Y1 = y1;
    programState.Plot.X2 = x2;
    programState.Plot.Y2 = y2;
  }
  // The notifications shown since the last call, once the posted announcements have gone out.
  QStringList Spoken() {
    QCoreApplication::sendPostedEvents();
    QStringList said = spoken;
    spoken.clear();
    return said;
  }
  TransientNote& Note() { return *Find<TransientNote>(*form, form1::kPictureNote); }

  ProgramState programState;
  std::unique_ptr<MainWindow> form;
  std::unique_ptr<ScreenReaderTap> tap;
  QStringList spoken;
};

void TestListening::initTestCase() {
  // No server answers there: the sound fails at once, and nothing is heard of these tests.
  qputenv("PULSE_SERVER", "unix:/nonexistent/tarvelo-test/native");
}

void TestListening::init() {
  tap = std::make_unique<ScreenReaderTap>();
  connect(tap.get(), &ScreenReaderTap::Told, this, [this](QAccessibleEvent* event) {
    QAccessibleInterface* told = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && told->role() == QAccessible::Notification) {
      spoken << told->text(QAccessible::Name);
    }
  });
  programState = ProgramState{};
  form = std::make_unique<MainWindow>(programState);
  form->show();
  form->activateWindow();
  QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }));
}

void TestListening::cleanup() {
  form.reset();
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  tap.reset();
  spoken.clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestListening::describesFromAnyControl_data() {
  QTest::addColumn<QString>("control");
  // clang-format off
  QTest::newRow("Show Grid") << form1::kShowGrid;
  QTest::newRow("a spin button") << form1::kScaleUnitsSpin;
  QTest::newRow("a coordinate box") << form1::kY2;
  QTest::newRow("Draw") << form1::kDraw;
  QTest::newRow("Key in X,Y values") << form1::kKeyIn;
  // clang-format on
}

void TestListening::describesFromAnyControl() {
  QFETCH(QString, control);
  QWidget* focused = Find(*form, control);
  focused->setFocus();
  PlacePoints("1", "2", "3", "4");
  Press(Qt::Key_D, Qt::AltModifier);
  QCOMPARE(Spoken(), QStringList{u"Point 1 at X 1, Y 2. Point 2 at X 3, Y 4. Scale 1 : 1."_s});
  QCOMPARE(QApplication::focusWidget(), focused);
}

void TestListening::traceStepsAndLeavesThePlotAsItWas_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("endKey");
  QTest::addColumn<bool>("rightToLeft");
  // clang-format off
  QTest::newRow("from Show Grid, ended by Escape") << form1::kShowGrid << int(Qt::Key_Escape) << false;
  QTest::newRow("from a coordinate box, ended by Alt+T") << form1::kX1 << int(Qt::Key_T) << false;
  QTest::newRow("from a spin button, ended by Escape") << form1::kScaleCmSpin << int(Qt::Key_Escape) << false;
  QTest::newRow("right to left, the plotting area at the right") << form1::kShowGrid << int(Qt::Key_Escape) << true;
  // clang-format on
}

void TestListening::traceStepsAndLeavesThePlotAsItWas() {
  QFETCH(QString, control);
  QFETCH(int, endKey);
  QFETCH(bool, rightToLeft);
  if (rightToLeft) {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    form = std::make_unique<MainWindow>(programState);
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }));
  }
  QWidget* focused = Find(*form, control);
  focused->setFocus();
  PlacePoints("0", "0", "2", "1");
  // The box's caret stays where it was: the arrows move only the trace point.
  auto* box = qobject_cast<QLineEdit*>(focused);
  if (box != nullptr) box->setCursorPosition(0);
  // The plotting area: the note beside it tells that no sound came out.
  const auto plot = [&] {
    const int side = static_cast<int>(units::CmToPixels(10.0));
    return form->grab(QRect(rightToLeft ? form->width() - side : 0, 0, side, side)).toImage();
  };
  const QImage before = plot();
  // The first trace point, X 0, Y 0, stands at the plotting area's middle.
  const auto middle = [&] {
    const int side = static_cast<int>(units::CmToPixels(10.0));
    const int left = rightToLeft ? form->width() - side : 0;
    return form->grab(QRect(left + side / 2 - 10, side / 2 - 10, 21, 21)).toImage();
  };
  const QImage middleBefore = middle();
  Press(Qt::Key_T, Qt::AltModifier);
  QCOMPARE(Spoken(), QStringList{u"Trace on. X 0, Y 0"_s});
  QVERIFY(plot() != before);
  QVERIFY2(middle() != middleBefore, "no marker at the trace point");
  const QList<std::pair<int, QString>> steps{{Qt::Key_Right, u"X 1, Y 0.5"_s},
                                             {Qt::Key_End, u"X 5, Y 2.5"_s},
                                             {Qt::Key_Right, u"X 5, Y 2.5"_s},
                                             {Qt::Key_Home, u"X -5, Y -2.5"_s},
                                             {Qt::Key_Up, u"X -4, Y -2"_s}};
  for (const auto& [key, said] : steps) {
    Press(key);
    QCOMPARE(Spoken(), QStringList{said});
  }
  if (box != nullptr) QCOMPARE(box->cursorPosition(), 0);
  Press(endKey, endKey == Qt::Key_T ? Qt::AltModifier : Qt::NoModifier);
  QCOMPARE(Spoken(), QStringList{u"Trace off"_s});
  QCOMPARE(QApplication::focusWidget(), focused);
  QCOMPARE(plot(), before);
  QCOMPARE(programState.Plot.PointCount, std::string("2"));
  // Off again, the arrows are the control's own.
  Press(Qt::Key_Right);
  QCOMPARE(Spoken(), QStringList{});
}

void TestListening::traceFollowsThePlot_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<QStringList>("said");
  // clang-format off
  QTest::newRow("the scale 2 : 1") << "scale" << QStringList{u"X 2, Y 1"_s};
  QTest::newRow("point 2 set again") << "point" << QStringList{u"X 1, Y 1"_s};
  QTest::newRow("Reset") << "reset" << QStringList{u"Trace off"_s};
  // clang-format on
}

// A step after the plot has changed follows the line on the plot now, from the same grid line.
void TestListening::traceFollowsThePlot() {
  QFETCH(QString, change);
  QFETCH(QStringList, said);
  PlacePoints("0", "0", "2", "1");
  Press(Qt::Key_T, Qt::AltModifier);
  QCOMPARE(Spoken(), QStringList{u"Trace on. X 0, Y 0"_s});
  if (change == u"scale") programState.Scale.ScaleUnits = "2";
  if (change == u"point") programState.Plot.Y2 = "2";
  if (change == u"reset") test::ClickControl(*form, form1::kReset);
  Spoken();
  Press(Qt::Key_Right);
  QCOMPARE(Spoken(), said);
}

void TestListening::saysWhatIsMissing_data() {
  QTest::addColumn<QString>("count");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("said");
  // clang-format off
  QTest::newRow("hear, no points") << "0" << int(Qt::Key_H) << "Place two points to hear a line";
  QTest::newRow("trace, no points") << "0" << int(Qt::Key_T) << "Place two points to trace a line";
  QTest::newRow("trace, one point") << "1" << int(Qt::Key_T) << "Place two points to trace a line";
  // clang-format on
}

void TestListening::saysWhatIsMissing() {
  QFETCH(QString, count);
  QFETCH(int, key);
  QFETCH(QString, said);
  programState.Plot.PointCount = count.toStdString();
  Press(key, Qt::AltModifier);
  QVERIFY(Note().isVisible());
  QCOMPARE(Note().accessibleName(), said);
  QCOMPARE(QAccessible::queryAccessibleInterface(&Note())->role(), QAccessible::Notification);
}

void TestListening::noSoundServerIsSaidOnce() {
  PlacePoints("-3", "-3", "3", "3");
  ShowCounter notes(Note());
  QElapsedTimer pressed;
  pressed.start();
  Press(Qt::Key_H, Qt::AltModifier);
  QTRY_VERIFY_WITH_TIMEOUT(Note().isVisible(), SoundOutput::kAnswerWithinMs + 2000);
  QCOMPARE(Note().accessibleName(), u"No sound output"_s);
  QCOMPARE(notes.shown, 1);
  // Alt+T tries afresh and says it once; its steps stay quiet of it; the next Alt+H tries again.
  Press(Qt::Key_T, Qt::AltModifier);
  QCOMPARE(Spoken(), QStringList{u"Trace on. X -3, Y -3"_s});
  QTRY_COMPARE_WITH_TIMEOUT(notes.shown, 2, SoundOutput::kAnswerWithinMs + 2000);
  Press(Qt::Key_Right);
  QCOMPARE(Spoken(), QStringList{u"X -2, Y -2"_s});
  Press(Qt::Key_Escape);
  QCOMPARE(Spoken(), QStringList{u"Trace off"_s});
  QCOMPARE(notes.shown, 2);
  Press(Qt::Key_H, Qt::AltModifier);
  QTRY_COMPARE_WITH_TIMEOUT(notes.shown, 3, SoundOutput::kAnswerWithinMs + 2000);
  QCOMPARE(Note().accessibleName(), u"No sound output"_s);
  // Nothing waited on the sound server.
  QVERIFY(pressed.elapsed() < SoundOutput::kAnswerWithinMs * 3);
}

// The sound's and the trace's texts go through the user's translations: here one that brackets
// every text of the sound and the trace.
void TestListening::speaksInTheUsersLanguage() {
  class Bracketing : public QTranslator {
   public:
    QString translate(const char* context, const char* source, const char*, int) const override {
      if (QByteArray(context) != kLineSoundWords) return {};
      return u'[' + QString::fromUtf8(source) + u']';
    }
  } bracketing;
  QCoreApplication::installTranslator(&bracketing);
  PlacePoints("0", "0", "2", "1");
  Press(Qt::Key_T, Qt::AltModifier);
  QCOMPARE(Spoken(), QStringList{u"[Trace on]. [X 0, Y 0]"_s});
  Press(Qt::Key_Escape);
  QCOMPARE(Spoken(), QStringList{u"[Trace off]"_s});
  programState.Plot.PointCount = "0";
  Press(Qt::Key_H, Qt::AltModifier);
  QCOMPARE(Note().accessibleName(), u"[Place two points to hear a line]"_s);
  QCoreApplication::removeTranslator(&bracketing);
}

}  // namespace tarvelo

QTEST_MAIN(tarvelo::TestListening)
#include "test_listening.moc"
