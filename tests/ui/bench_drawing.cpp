// The three drawing flows on the main window's real drawing surface, with two points, a drawn line
// and the grid: RepaintPlot, ToggleGrid and ResetPlot. Each must take well under a millisecond.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "mainwindow/mainwindow.h"
#include "mainwindow/plotscreen.h"
#include "model/drawing.h"
#include "tests/ui/mediantime.h"
#include "tests/ui/windowtesting.h"
#include "windows/keyinwindow.h"
#include "windows/secondarywindows.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// The median of many runs, printed beside QBENCHMARK's own figure.
void PrintMicroseconds(const char* what, const std::function<void()>& run) {
  qInfo("%s: median %.1f us", what, MedianMicroseconds(run, 2001));
}

}  // namespace

class BenchDrawing : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void repaintPlot();
  void toggleGrid_data();
  void toggleGrid();
  void resetPlot();
  void windowRepaint();
  void microseconds();

 private:
  ProgramState program;
  MainWindow form1{program};
  QCheckBox* showGrid = nullptr;
};

// Two points keyed in at 2 : 1 scale, the line drawn, the grid ticked: every figure is there.
void BenchDrawing::initTestCase() {
  form1.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form1));
  showGrid = Find<QCheckBox>(form1, form1::kShowGrid);
  QVERIFY(showGrid != nullptr);

  ClickControl(form1, form1::kKeyIn);
  KeyInWindow& keyIn = *FindWindow<KeyInWindow>("Form5");
  const char* texts[][2] = {
      {form5::kX1, "-2"}, {form5::kY1, "1"}, {form5::kX2, "4"}, {form5::kY2, "-2"}};
  for (const auto& [name, text] : texts) {
    Find<QLineEdit>(keyIn, name)->setText(QString::fromLatin1(text));
  }
  Find<QPushButton>(keyIn, form5::kSetPoint1)->click();
  Find<QPushButton>(keyIn, form5::kSetPoint2)->click();
  Find<QPushButton>(form1, form1::kDraw)->click();
  showGrid->click();

  const PlotState& state = program.Plot;
  QCOMPARE(state.PointCount, std::string("2"));
  QCOMPARE(state.LineStatus, std::string(kLineDrawn));
  QVERIFY(showGrid->isChecked());
}

void BenchDrawing::repaintPlot() {
  PlotScreen screen(form1);
  screen.Clear();
  const PlotState& state = program.Plot;
  QBENCHMARK {
    RepaintPlot(screen, state, showGrid->isChecked());
  }
}

void BenchDrawing::toggleGrid_data() {
  QTest::addColumn<bool>("ticked");
  QTest::newRow("grid ticked: drawn") << true;
  QTest::newRow("grid unticked: erased and the rest redrawn") << false;
}

void BenchDrawing::toggleGrid() {
  QFETCH(bool, ticked);
  showGrid->setChecked(ticked);
  PlotScreen screen(form1);
  screen.Clear();
  const PlotState& state = program.Plot;
  QBENCHMARK {
    ToggleGrid(screen, state, showGrid->isChecked());
  }
  showGrid->setChecked(true);
}

// Reset clears the state it erases, so each run starts from a fresh copy of it.
void BenchDrawing::resetPlot() {
  PlotScreen screen(form1);
  screen.Clear();
  const PlotState full = program.Plot;
  PlotState state = full;
  QBENCHMARK {
    state = full;
    ResetPlot(screen, state, showGrid->isChecked());
  }
  QCOMPARE(state.PointCount, std::string("0"));
}

// What the user waits for: the window painting its picture, after the flows have drawn into it.
void BenchDrawing::windowRepaint() {
  QBENCHMARK {
    form1.repaint();
  }
}

// QBENCHMARK may run a function more than once; the medians are printed once, here.
void BenchDrawing::microseconds() {
  PlotScreen screen(form1);
  screen.Clear();
  const PlotState full = program.Plot;
  PlotState state = full;
  PrintMicroseconds("RepaintPlot, grid, line and both markers",
                    [&] { RepaintPlot(screen, full, true); });
  PrintMicroseconds("ToggleGrid, grid ticked", [&] { ToggleGrid(screen, full, true); });
  PrintMicroseconds("ToggleGrid, grid unticked", [&] { ToggleGrid(screen, full, false); });
  PrintMicroseconds("ResetPlot, line, both markers and grid", [&] {
    state = full;
    ResetPlot(screen, state, showGrid->isChecked());
  });
  PrintMicroseconds("Form1 repaint of the whole window", [&] { form1.repaint(); });
}

QTEST_MAIN(BenchDrawing)
#include "bench_drawing.moc"
