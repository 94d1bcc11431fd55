// What one pointer move costs: the whole path from the mouse event to the two updated coordinate
// boxes, against the same event whose handler only writes two ready texts into two line edits,
// and the model's PointerMove alone.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "mainwindow/mainwindow.h"
#include "model/pointentry.h"
#include "toolkit/toolwindow.h"
#include "toolkit/units.h"

using namespace tarvelo;

namespace {

// Two places whose readouts differ in both boxes, so that every move writes two texts.
constexpr std::array<QPointF, 2> kPlacesCm{QPointF(3.4567, 7.891), QPointF(6.125, 2.5)};

// The least a move handler can do: two texts, made beforehand, into two boxes like Text1 and Text2.
class BaselineWindow : public QWidget {
 public:
  BaselineWindow() {
    SetUpToolWindow(*this, "Baseline", QStringLiteral("Baseline"), 150, 1950, 8535, 5715);
    setMouseTracking(true);
    for (std::size_t box = 0; box < boxes.size(); ++box) {
      boxes[box] = new QLineEdit(this);
      PlaceControl(*boxes[box], box == 0 ? "Text1" : "Text2", 6840,
                   2040 + 480 * static_cast<int>(box), 1335, 375);
      boxes[box]->setReadOnly(true);
    }
  }

  std::array<QLineEdit*, 2> boxes{};

 protected:
  void mouseMoveEvent(QMouseEvent* /*event*/) override {
    next = 1 - next;
    boxes[0]->setText(kTexts[next][0]);
    boxes[1]->setText(kTexts[next][1]);
  }

 private:
  const std::array<std::array<QString, 2>, 2> kTexts{
      {{QStringLiteral("-1.54"), QStringLiteral("-2.89")},
       {QStringLiteral("1.12"), QStringLiteral("2.5")}}};
  int next = 0;
};

std::unique_ptr<QMouseEvent> MoveEvent(QWidget& window, QPointF cm) {
  const QPointF at = units::CmToPixels(cm.x(), cm.y());
  return std::make_unique<QMouseEvent>(QEvent::MouseMove, at, at, window.mapToGlobal(at),
                                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

// Nanoseconds per move over a run of moves alternating between the two places.
double NanosecondsPerMove(QWidget& window, const std::array<std::unique_ptr<QMouseEvent>, 2>& moves,
                          int count) {
  QElapsedTimer timer;
  timer.start();
  for (int move = 0; move < count; ++move) {
    QApplication::sendEvent(&window, moves[static_cast<std::size_t>(move & 1)].get());
  }
  return static_cast<double>(timer.nsecsElapsed()) / count;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

class BenchPointerMove : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void wholePath();
  void baseline();
  void modelAlone();
  void wholePathAgainstBaseline();

 private:
  ProgramState program;
  std::unique_ptr<MainWindow> form;
  std::unique_ptr<BaselineWindow> bare;
  std::array<std::unique_ptr<QMouseEvent>, 2> formMoves;
  std::array<std::unique_ptr<QMouseEvent>, 2> bareMoves;
};

void BenchPointerMove::initTestCase() {
  form = std::make_unique<MainWindow>(program);
  bare = std::make_unique<BaselineWindow>();
  form->show();
  bare->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  QVERIFY(QTest::qWaitForWindowExposed(bare.get()));
  for (std::size_t place = 0; place < kPlacesCm.size(); ++place) {
    formMoves[place] = MoveEvent(*form, kPlacesCm[place]);
    bareMoves[place] = MoveEvent(*bare, kPlacesCm[place]);
  }
  // The path really is the readout: both boxes follow the pointer.
  QApplication::sendEvent(form.get(), formMoves[0].get());
  QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("-1.54"));
  QApplication::sendEvent(form.get(), formMoves[1].get());
  QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), QStringLiteral("2.5"));
}

void BenchPointerMove::cleanupTestCase() {
  form.reset();
  bare.reset();
}

void BenchPointerMove::wholePath() {
  std::size_t next = 0;
  QBENCHMARK {
    next = 1 - next;
    QApplication::sendEvent(form.get(), formMoves[next].get());
  }
}

void BenchPointerMove::baseline() {
  std::size_t next = 0;
  QBENCHMARK {
    next = 1 - next;
    QApplication::sendEvent(bare.get(), bareMoves[next].get());
  }
}

void BenchPointerMove::modelAlone() {
  PlotState state;
  const ScaleRatio scale;
  const AccuracySetting accuracy;
  const std::array<float, 2> xs{3.4567f, 6.125f};
  const std::array<float, 2> ys{7.891f, 2.5f};
  std::size_t next = 0;
  QBENCHMARK {
    next = 1 - next;
    PointerMove(state, scale, accuracy, xs[next], ys[next]);
  }
  QCOMPARE(state.X1, next == 0 ? "-1.54" : "1.12");
}

// Both runs side by side, in turns, so that the machine's state weighs on them alike.
void BenchPointerMove::wholePathAgainstBaseline() {
  constexpr int kMoves = 20000;
  constexpr int kRounds = 7;
  std::vector<double> whole;
  std::vector<double> least;
  std::vector<double> model;
  PlotState state;
  const ScaleRatio scale;
  const AccuracySetting accuracy;
  NanosecondsPerMove(*form, formMoves, kMoves / 4);
  NanosecondsPerMove(*bare, bareMoves, kMoves / 4);
  for (int round = 0; round < kRounds; ++round) {
    whole.push_back(NanosecondsPerMove(*form, formMoves, kMoves));
    least.push_back(NanosecondsPerMove(*bare, bareMoves, kMoves));
    QElapsedTimer timer;
    timer.start();
    for (int move = 0; move < kMoves; ++move) {
      const bool odd = (move & 1) != 0;
      PointerMove(state, scale, accuracy, odd ? 6.125f : 3.4567f, odd ? 2.5f : 7.891f);
    }
    model.push_back(static_cast<double>(timer.nsecsElapsed()) / kMoves);
  }
  const double wholeNs = Median(whole);
  const double leastNs = Median(least);
  const double modelNs = Median(model);
  qInfo("pointer move, whole path:        %8.1f ns", wholeNs);
  qInfo("pointer move, two ready texts:   %8.1f ns", leastNs);
  qInfo("whole path / two ready texts:    %8.3f (goal: at most 1.25)", wholeNs / leastNs);
  qInfo("PointerMove, the model alone:    %8.1f ns (goal: under 1000)", modelNs);
#ifndef NDEBUG
  qInfo("an unoptimised build: these figures say little; measure a RelWithDebInfo build");
#endif
}

QTEST_MAIN(BenchPointerMove)
#include "bench_pointermove.moc"
