// What a screen reader is told while the user works: the plotting area "Plot" and its description
// after each step, the one notification each change is spoken by, the spin buttons' values, the
// picture commands' note, and the focus, which stays in the main window.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "mainwindow/mainwindow.h"
#include "model/programstate.h"
#include "tests/ui/controls.h"
#include "tests/ui/dialoganswerer.h"
#include "tests/ui/messagecatcher.h"
#include "tests/ui/pointerevents.h"
#include "tests/ui/windowtesting.h"
#include "toolkit/announcer.h"
#include "toolkit/screenreader.h"
#include "toolkit/transientnote.h"
#include "toolkit/units.h"

using namespace Qt::StringLiterals;

namespace tarvelo {

namespace {

using test::Find;
using test::FindWindow;
namespace form1 = test::form1;

// One event as the screen reader was told it, read at once, while its object was as sent.
struct Heard {
  QAccessible::Event type;
  QAccessible::Role role;
  QString name;
  QString description;
  QVariant value;
  QObject* object;
};

// Counts the events of one type that reach an object while it exists.
class EventCounter : public QObject {
 public:
  EventCounter(QObject& watched, QEvent::Type type, int& count) : type(type), count(count) {
    watched.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type) ++count;
    return QObject::eventFilter(watched, event);
  }

 private:
  QEvent::Type type;
  int& count;
};

}  // namespace

class TestSpeech : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void eachStepSpeaksOnceAndDescribesThePlot();
  void pointerMovesAloneSayNothing();
  void failedCommandsSpeakNoResult();
  void resultShownAgainIsSpokenAgain();
  void noResultSpokenAgainAfterAFailure_data();
  void noResultSpokenAgainAfterAFailure();
  void quickMessagesKeepTheirTexts();
  void noteShownAgainIsHeardAgain_data();
  void noteShownAgainIsHeardAgain();
  void pictureMenuIsAMenuOfTheWindowWithItsKeys();
  void windowNamedByItsCaptionAlsoMinimised();
  void spinButtonsReportTheValueTheyChange();
  void noteAndMessagesGoByThemselves();
  void saveNamesItsFileAndAFailureKeepsItsMessage();
  void nothingIsMadeWhileNobodyListens();

 private:
  QWidget& Control(const char* name) const { return *Find(*form, name); }
  void Click(const char* name) { test::ClickControl(*form, name); }
  void PressAt(double xPixels, double yPixels) {
    test::ClickPointer(*form, QPointF(xPixels, yPixels));
  }
  QString Box(const char* name) const { return Find<QLineEdit>(*form, name)->text(); }
  QAccessibleInterface* Plot() const {
    return QAccessible::queryAccessibleInterface(form->findChild<QObject*>(u"Plot"_s));
  }
  QString PlotDescription() const { return Plot()->text(QAccessible::Description); }
  // The notifications shown since the last call, once the posted announcements have gone out.
  QStringList Spoken();
  QList<Heard> Since(qsizetype from) const { return heard.mid(from); }

  ProgramState programState;
  std::unique_ptr<MainWindow> form;
  std::unique_ptr<ScreenReaderTap> tap;
  QList<Heard> heard;
  qsizetype spokenUpTo = 0;
};

void TestSpeech::init() {
  tap = std::make_unique<ScreenReaderTap>();
  connect(tap.get(), &ScreenReaderTap::Told, this, [this](QAccessibleEvent* event) {
    QAccessibleInterface* told = event->accessibleInterface();
    QVERIFY(told != nullptr);
    QVariant value;
    if (event->type() == QAccessible::ValueChanged) {
      value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    }
    heard.append({event->type(), told->role(), told->text(QAccessible::Name),
                  told->text(QAccessible::Description), value, told->object()});
  });
  programState = ProgramState{};
  form = std::make_unique<MainWindow>(programState);
  form->show();
  form->activateWindow();
  QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }));
}

void TestSpeech::cleanup() {
  form.reset();
  tap.reset();
  heard.clear();
  spokenUpTo = 0;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList TestSpeech::Spoken() {
  QCoreApplication::sendPostedEvents();
  QStringList spoken;
  for (qsizetype at = spokenUpTo; at < heard.size(); ++at) {
    const Heard& event = heard.at(at);
    if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification) {
      spoken << event.name;
    }
  }
  spokenUpTo = heard.size();
  return spoken;
}

void TestSpeech::eachStepSpeaksOnceAndDescribesThePlot() {
  test::MessageCatcher catcher;
  QAccessibleInterface* plot = Plot();
  QVERIFY(plot != nullptr);
  QCOMPARE(plot->role(), QAccessible::Chart);
  QCOMPARE(plot->text(QAccessible::Name), u"Plot"_s);
  QVERIFY(!plot->state().focusable && !plot->state().invisible);
  // The 10 cm square at the client area's corner.
  QCOMPARE(plot->rect(),
           QRect(form->mapToGlobal(QPoint(0, 0)), units::TwipsRect(0, 0, 5669, 5669).size()));
  QCOMPARE(PlotDescription(), u"No points"_s);

  struct Step {
    const char* what;
    std::function<void()> act;
    QString spoken;
    QString description;
  };
  const auto point1 = [&] {
    return u"Point 1 at X %1, Y %2"_s.arg(Box(form1::kX1), Box(form1::kY1));
  };
  const auto point2 = [&] {
    return u"Point 2 at X %1, Y %2"_s.arg(Box(form1::kX2), Box(form1::kY2));
  };
  const QString both = u"Point 1 at X 1, Y 2. Point 2 at X 3, Y 4."_s;

  // Two points by the pointer: what is spoken and described is what the boxes show.
  PressAt(95, 280);
  QCOMPARE(Spoken(), QStringList{point1()});
  QCOMPARE(PlotDescription(), point1() + u"."_s);
  PressAt(300, 110);
  QCOMPARE(Spoken(), QStringList{point2()});
  QCOMPARE(PlotDescription(), point1() + u". "_s + point2() + u"."_s);
  QVERIFY(test::KeyIn(*form, 1, u"1"_s, u"2"_s));
  QCOMPARE(Spoken(), QStringList{u"Point 1 at X 1, Y 2"_s});
  QVERIFY(test::KeyIn(*form, 2, u"3"_s, u"4"_s));
  QCOMPARE(Spoken(), QStringList{u"Point 2 at X 3, Y 4"_s});
  QCOMPARE(PlotDescription(), both);

  const QList<Step> steps{
      {"Find Gradient", [&] { Click(form1::kFindGradient); }, u"The Gradient is 1"_s, both},
      {"Find Equation", [&] { Click(form1::kFindEquation); }, u"Y = 1 X + 1"_s, both},
      {"Draw", [&] { Click(form1::kDraw); }, u"A line is drawn"_s, both + u" A line is drawn."_s},
      {"Show Grid", [&] { test::ClickIndicator(*form, form1::kShowGrid); }, u"The grid is shown"_s,
       u"Point 1 at X 1, Y 2. Point 2 at X 3, Y 4. A line is drawn. The grid is shown."_s},
      {"ScaleUnits down arrow",
       [&] {
         const QRect place = Control(form1::kScaleUnitsSpin).geometry();
         test::ClickPointer(*form,
                            QPointF(place.center().x(), place.top() + place.height() * 0.75));
       },
       u"Scale 2 : 1"_s,
       u"Point 1 at X 1, Y 2. Point 2 at X 3, Y 4. A line is drawn. The grid is shown."_s},
      {"ScaleUnits up arrow at 1 : 1 changes nothing, and says so",
       [&] {
         const QRect place = Control(form1::kScaleUnitsSpin).geometry();
         for (int press = 0; press < 2; ++press) {
           test::ClickPointer(*form,
                              QPointF(place.center().x(), place.top() + place.height() * 0.25));
         }
       },
       u"Scale 1 : 1"_s,
       u"Point 1 at X 1, Y 2. Point 2 at X 3, Y 4. A line is drawn. The grid is shown."_s},
      {"Reset", [&] { Click(form1::kReset); }, u"Plot cleared"_s,
       u"No points. The grid is shown."_s},
      {"Show Grid again", [&] { test::ClickIndicator(*form, form1::kShowGrid); },
       u"The grid is hidden"_s, u"No points"_s},
  };
  QString described = both;
  for (const Step& step : steps) {
    const qsizetype from = heard.size();
    step.act();
    QStringList spoken = Spoken();
    // The two up presses speak once each.
    spoken.removeDuplicates();
    QVERIFY2(spoken == QStringList{step.spoken}, qPrintable(spoken.join(u" | "_s)));
    QVERIFY2(PlotDescription() == step.description, qPrintable(PlotDescription()));
    // The focus stays where the user works, and a result window never takes it.
    QCOMPARE(QApplication::activeWindow(), form.get());
    // Each message is a notification shown on the main window's status bar, one of its parts,
    // so that Orca reads it without the word "notification".
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(form.get());
    auto* line = form->findChild<SpokenLine*>();
    QVERIFY(line != nullptr && line->Latest() != nullptr);
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(line);
    QCOMPARE(status->role(), QAccessible::StatusBar);
    QVERIFY(main->indexOfChild(status) >= 0);
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(line->Latest());
    QVERIFY(status->indexOfChild(current) >= 0);
    QCOMPARE(current->parent()->object(), line);
    QCOMPARE(current->text(QAccessible::Name), step.spoken);
    // A new description is told as it changes, an unchanged one is not told again.
    QStringList descriptionsTold;
    for (const Heard& event : Since(from)) {
      if (event.type == QAccessible::DescriptionChanged) {
        QCOMPARE(event.name, u"Plot"_s);
        descriptionsTold << event.description;
      }
    }
    QCOMPARE(descriptionsTold,
             step.description == described ? QStringList() : QStringList{step.description});
    described = step.description;
  }
  QCOMPARE(catcher.messages.size(), 0);
}

void TestSpeech::pointerMovesAloneSayNothing() {
  PressAt(95, 280);
  Spoken();
  const qsizetype from = heard.size();
  for (double x = 20; x < 360; x += 7) test::MovePointer(*form, QPointF(x, x / 2 + 10));
  QCoreApplication::sendPostedEvents();
  // The readout follows the pointer into X2 and Y2, and the screen reader is told nothing.
  QVERIFY(!Box(form1::kX2).isEmpty() && Box(form1::kX2) != u"0"_s);
  QCOMPARE(Since(from).size(), 0);
}

void TestSpeech::failedCommandsSpeakNoResult() {
  test::MessageCatcher catcher;
  // At the start all four boxes read "0": both result commands fail, Draw does nothing.
  for (const char* command : {form1::kFindGradient, form1::kFindEquation, form1::kDraw}) {
    Click(command);
    QCOMPARE(Spoken(), QStringList());
  }
  QCOMPARE(catcher.messages.size(), 2);
  QVERIFY(!test::KeyIn(*form, 1, u"letters"_s, u"2"_s) || Spoken().isEmpty());
  QCOMPARE(catcher.messages.size(), 3);
  QCOMPARE(PlotDescription(), u"No points"_s);
  // A gradient shown, then a vertical line: the window goes, and only the message box speaks.
  QVERIFY(test::KeyIn(*form, 1, u"1"_s, u"2"_s) && test::KeyIn(*form, 2, u"3"_s, u"5"_s));
  Spoken();
  Click(form1::kFindGradient);
  QCOMPARE(Spoken().constLast(), u"The Gradient is 1.5"_s);
  QVERIFY(test::KeyIn(*form, 2, u"1"_s, u"5"_s));
  Spoken();
  Click(form1::kFindGradient);
  Click(form1::kFindEquation);
  Click(form1::kDraw);
  QCOMPARE(Spoken(), QStringList());
  QCOMPARE(catcher.messages.size(), 6);
}

void TestSpeech::resultShownAgainIsSpokenAgain() {
  test::MessageCatcher catcher;
  QVERIFY(test::KeyIn(*form, 1, u"0"_s, u"1"_s) && test::KeyIn(*form, 2, u"2"_s, u"2"_s));
  Spoken();
  for (int time = 0; time < 2; ++time) {
    Click(form1::kFindEquation);
    QCOMPARE(Spoken(), QStringList{u"Y = 0.5 X + 1"_s});
    Click(form1::kFindGradient);
    QCOMPARE(Spoken(), QStringList{u"The Gradient is 0.5"_s});
  }
  // A result window read by itself gives its result.
  for (const auto& [window, result] :
       {std::pair{"Form3", u"Y = 0.5 X + 1"_s}, std::pair{"Form4", u"The Gradient is 0.5"_s}}) {
    QWidget* shown = FindWindow(window);
    QVERIFY(shown != nullptr && shown->isVisible() && !shown->isActiveWindow());
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(shown);
    QCOMPARE(frame->text(QAccessible::Description), result);
    QCOMPARE(frame->childCount(), 1);
    QCOMPARE(frame->child(0)->text(QAccessible::Name), result);
  }
  QCOMPARE(QApplication::activeWindow(), form.get());
}

void TestSpeech::noResultSpokenAgainAfterAFailure_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("result");
  QTest::newRow("the equation after a failed Find Equation")
      << QString::fromLatin1(form1::kFindEquation) << u"Y = 0.5 X + 1"_s;
  QTest::newRow("the gradient after a failed Find Gradient")
      << QString::fromLatin1(form1::kFindGradient) << u"The Gradient is 0.5"_s;
}

void TestSpeech::noResultSpokenAgainAfterAFailure() {
  QFETCH(QString, command);
  QFETCH(QString, result);
  test::MessageCatcher catcher;
  QVERIFY(test::KeyIn(*form, 1, u"0"_s, u"1"_s) && test::KeyIn(*form, 2, u"2"_s, u"2"_s));
  Spoken();
  Click(qPrintable(command));
  QCOMPARE(Spoken(), QStringList{result});
  // A vertical line: the command fails with its message, and the result shown before is not
  // spoken again.
  QVERIFY(test::KeyIn(*form, 2, u"0"_s, u"5"_s));
  Spoken();
  Click(qPrintable(command));
  QCOMPARE(catcher.messages.size(), 1);
  QCOMPARE(Spoken(), QStringList());
}

void TestSpeech::quickMessagesKeepTheirTexts() {
  // Spin presses quicker than a screen reader reads: each message stays whole, under the window's
  // status bar, while the next ones are said.
  auto& unitsSpin = Control(form1::kScaleUnitsSpin);
  unitsSpin.setFocus();
  QList<QObject*> messages;
  for (int press = 2; press <= 6; ++press) {
    const qsizetype from = heard.size();
    QTest::keyClick(&unitsSpin, Qt::Key_Down);
    QCOMPARE(Spoken(), QStringList{u"Scale %1 : 1"_s.arg(press)});
    for (const Heard& event : Since(from)) {
      if (event.type == QAccessible::ObjectShow) messages << event.object;
    }
  }
  QCOMPARE(messages.size(), 5);
  for (int at = 0; at < messages.size(); ++at) {
    QAccessibleInterface* message = QAccessible::queryAccessibleInterface(messages.at(at));
    QCOMPARE(message->text(QAccessible::Name), u"Scale %1 : 1"_s.arg(at + 2));
    QVERIFY(!message->state().invisible);
    QCOMPARE(message->parent()->role(), QAccessible::StatusBar);
  }
  // Messages said in one event are said as one, each once.
  QVERIFY(test::KeyIn(*form, 1, u"1"_s, u"2"_s) && test::KeyIn(*form, 2, u"3"_s, u"5"_s));
  Click(form1::kFindGradient);
  QCOMPARE(Spoken(), QStringList{u"Point 2 at X 3, Y 5. The Gradient is 1.5"_s});
}

void TestSpeech::noteShownAgainIsHeardAgain_data() {
  QTest::addColumn<bool>("standing");  // the first note still stands when the second comes
  QTest::newRow("the picture note hidden first, over a note that stands") << true;
  QTest::newRow("after the note went") << false;
}

void TestSpeech::noteShownAgainIsHeardAgain() {
  QFETCH(bool, standing);
  auto* note = Find<TransientNote>(*form, form1::kPictureNote);
  // A screen reader hears the note as it shows: each showing is an ObjectShow.
  int shown = 0;
  EventCounter showings(*note, QEvent::Show, shown);
  for (int copy = 0; copy < 2; ++copy) {
    if (!standing) note->hide();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(note->isVisible());
  }
  QCOMPARE(shown, 2);
}

void TestSpeech::pictureMenuIsAMenuOfTheWindowWithItsKeys() {
  QTest::keyClick(form.get(), Qt::Key_F10, Qt::ShiftModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  // Among the window's parts, where a screen reader looks for the focus it is given.
  QAccessibleInterface* main = QAccessible::queryAccessibleInterface(form.get());
  QAccessibleInterface* heardMenu = QAccessible::queryAccessibleInterface(menu);
  QCOMPARE(heardMenu->role(), QAccessible::PopupMenu);
  QCOMPARE(heardMenu->text(QAccessible::Name), u"Picture"_s);
  QVERIFY(main->indexOfChild(heardMenu) >= 0);
  QCOMPARE(heardMenu->parent()->object(), form.get());
  QStringList entries;
  for (int index = 0; index < heardMenu->childCount(); ++index) {
    QAccessibleInterface* entry = heardMenu->child(index);
    QCOMPARE(heardMenu->indexOfChild(entry), index);
    QCOMPARE(entry->parent()->object(), menu);
    QAccessibleActionInterface* action = entry->actionInterface();
    QVERIFY(action != nullptr);
    entries
        << entry->text(QAccessible::Name) + u'|' +
               action->keyBindingsForAction(QAccessibleActionInterface::pressAction()).join(u',') +
               u'|' + entry->text(QAccessible::Description);
  }
  // In AT-SPI's form, so that Orca says the keys; the menu named with the entry it opens on.
  QCOMPARE(entries, QStringList({u"Copy Picture|;;Ctrl+Shift+C|Picture menu"_s,
                                 u"Save Picture...|;;Ctrl+S|"_s, u"Print...|;;Ctrl+P|"_s}));
  QVERIFY(heardMenu->child(0)->state().focused && !heardMenu->child(1)->state().focused);
  QTest::keyClick(menu, Qt::Key_Down);
  QVERIFY(heardMenu->child(1)->state().focused);
  QCOMPARE(heardMenu->child(0)->text(QAccessible::Description), QString());
  QTest::keyClick(menu, Qt::Key_Escape);
  QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 2000);
  QCOMPARE(main->indexOfChild(heardMenu), -1);
}

void TestSpeech::windowNamedByItsCaptionAlsoMinimised() {
  QAccessibleInterface* main = QAccessible::queryAccessibleInterface(form.get());
  QCOMPARE(main->text(QAccessible::Name), u"Tarvelo"_s);
  form->showMinimized();
  QVERIFY(form->isMinimized());
  QCOMPARE(main->text(QAccessible::Name), u"Tarvelo"_s);
}

void TestSpeech::spinButtonsReportTheValueTheyChange() {
  for (const char* name : {form1::kScaleUnitsSpin, form1::kScaleCmSpin}) {
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(&Control(name));
    QAccessibleValueInterface* value = spin->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->currentValue().toDouble(), 1.0);
    QCOMPARE(value->minimumValue().toDouble(), 1.0);
    QVERIFY(value->maximumValue().toDouble() > 1e15);
    QCOMPARE(value->minimumStepSize().toDouble(), 1.0);
    QVERIFY(spin->state().readOnly);
    // Read-only: a screen reader cannot set the scale.
    value->setCurrentValue(7.0);
    QCOMPARE(value->currentValue().toDouble(), 1.0);
  }
  auto& unitsSpin = Control(form1::kScaleUnitsSpin);
  unitsSpin.setFocus();
  const qsizetype from = heard.size();
  // Each press's value is read from the button, and no value change is told: a screen reader
  // reads the value when it comes to the event, by then a later press's, and says it bare
  // beside the message that names the scale.
  QList<double> values;
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
    QTest::keyClick(&unitsSpin, key);
    values << QAccessible::queryAccessibleInterface(&unitsSpin)
                  ->valueInterface()
                  ->currentValue()
                  .toDouble();
  }
  QCOMPARE(values, (QList<double>{2, 3, 2}));
  for (const Heard& event : Since(from)) QVERIFY(event.type != QAccessible::ValueChanged);
  QCOMPARE(Spoken(), QStringList{u"Scale 2 : 1"_s});
}

void TestSpeech::noteAndMessagesGoByThemselves() {
  auto* note = Find<TransientNote>(*form, form1::kPictureNote);
  QVERIFY(note != nullptr && !note->isVisible());
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(note->isVisible());
  QCOMPARE(note->text(), u"Picture copied"_s);
  QAccessibleInterface* heardNote = QAccessible::queryAccessibleInterface(note);
  QCOMPARE(heardNote->role(), QAccessible::Notification);
  QCOMPARE(heardNote->text(QAccessible::Name), u"Picture copied"_s);
  // On the window's status bar, one of its parts, so that Orca reads it without its role.
  QAccessibleInterface* status = heardNote->parent();
  QCOMPARE(status->role(), QAccessible::StatusBar);
  QVERIFY(status->indexOfChild(heardNote) >= 0);
  QVERIFY(QAccessible::queryAccessibleInterface(form.get())->indexOfChild(status) >= 0);
  QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->indexOfChild(heardNote), -1);
  // No focus taken, and the pointer passes through it to the window.
  QCOMPARE(QApplication::focusWidget(), focused);
  QCOMPARE(note->focusPolicy(), Qt::NoFocus);
  QCOMPARE(form->childAt(note->geometry().center()), nullptr);
  // A press beside the plot, where the note stands, still places a point.
  PressAt(note->geometry().center().x(), note->geometry().center().y());
  QCOMPARE(programState.Plot.PointCount, std::string("1"));
  QCOMPARE(Spoken().size(), 1);
  auto* line = form->findChild<SpokenLine*>();
  QVERIFY(line != nullptr && line->Latest() != nullptr);
  QAccessibleInterface* message = QAccessible::queryAccessibleInterface(line->Latest());
  QVERIFY(!message->state().invisible);
  // The note and the spoken message go by themselves.
  QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), TransientNote::kShownForMs + 2000);
  QTRY_VERIFY_WITH_TIMEOUT(line->Latest() == nullptr, Announcer::kHeardForMs + 2000);
  QVERIFY(message->state().invisible);
  QCOMPARE(Since(heard.size() - 1).constFirst().type, QAccessible::ObjectHide);
  QAccessibleInterface* main = QAccessible::queryAccessibleInterface(form.get());
  for (int index = 0; index < main->childCount(); ++index) {
    QVERIFY(!main->child(index)->state().invisible);
    QVERIFY(main->child(index)->role() != QAccessible::Notification);
  }
}

void TestSpeech::saveNamesItsFileAndAFailureKeepsItsMessage() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  auto* note = Find<TransientNote>(*form, form1::kPictureNote);
  // Saves under the name, once; the dialog that comes back after a failure is cancelled.
  const auto save = [&](const QString& name) {
    QStringList messages;
    int asked = 0;
    test::DialogAnswerer answerer([&](QWidget& dialog) {
      if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        if (asked++ > 0) {
          files->reject();
          return;
        }
        auto* edit = files->findChild<QLineEdit*>(u"fileNameEdit"_s);
        edit->setText(folder.filePath(name));
        QTest::keyClick(edit, Qt::Key_Return);
      } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        messages << box->text();
        box->button(QMessageBox::Ok)->click();
      }
    });
    // The keys reach the window's commands while it is the active one.
    form->activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }))
      return messages;
    QTest::keySequence(form.get(), QKeySequence::Save);
    return messages;
  };
  QCOMPARE(save(u"plot.png"_s), QStringList());
  QVERIFY(QFile::exists(folder.filePath(u"plot.png"_s)));
  QVERIFY(note->isVisible());
  QCOMPARE(note->text(), u"Saved plot.png"_s);
  QCOMPARE(QAccessible::queryAccessibleInterface(note)->text(QAccessible::Name),
           u"Saved plot.png"_s);
  // A name of no picture kind: the message box tells why, and no note says it was saved.
  note->hide();
  const QStringList messages = save(u"plot.txt"_s);
  QCOMPARE(messages.size(), 1);
  QVERIFY(messages.constFirst().contains(u"could not save"_s));
  QVERIFY(!note->isVisible());
}

void TestSpeech::nothingIsMadeWhileNobodyListens() {
  tap.reset();
  PressAt(95, 280);
  QCoreApplication::sendPostedEvents();
  QCOMPARE(form->findChild<Announcement*>(), nullptr);
  // The description is worked out when it is read.
  QVERIFY(PlotDescription().startsWith(u"Point 1 at X "_s));
}

}  // namespace tarvelo

QTEST_MAIN(tarvelo::TestSpeech)
#include "test_speech.moc"
