// The plot in words: the counted points by their box texts, the line, the grid, and "No points".
#include <QObject>
#include <QString>
#include <QTest>
#include <string>

#include "model/plotdescription.h"
#include "tests/model/plotpoints.h"

using namespace tarvelo;
using tarvelo::test::Points;

Q_DECLARE_METATYPE(tarvelo::PlotState)

class TestPlotDescription : public QObject {
  Q_OBJECT

 private slots:
  void describesWhatLiesOnThePlot_data();
  void describesWhatLiesOnThePlot();
  void describesOnePoint();
};

void TestPlotDescription::describesWhatLiesOnThePlot_data() {
  QTest::addColumn<PlotState>("state");
  QTest::addColumn<bool>("grid");
  QTest::addColumn<QString>("description");
  PlotState drawn = Points("2", "1", "2", "3", "4");
  drawn.LineStatus = kLineDrawn;
  // clang-format off
  QTest::newRow("at the start, the readout in the boxes") << Points("0", "-1.5", "2", "0", "0") << false << "No points";
  QTest::newRow("no points, the grid shown") << Points("0", "", "", "", "") << true << "No points. The grid is shown.";
  QTest::newRow("one point: the second box pair is the readout") << Points("1", "1", "2", "0.5", "7") << false << "Point 1 at X 1, Y 2.";
  QTest::newRow("two points") << Points("2", "1", "2", "3", "4") << false << "Point 1 at X 1, Y 2. Point 2 at X 3, Y 4.";
  QTest::newRow("two points, a line, the grid") << drawn << true << "Point 1 at X 1, Y 2. Point 2 at X 3, Y 4. A line is drawn. The grid is shown.";
  QTest::newRow("texts as typed") << Points("2", "2.50", "-0", "1e2", "0.00999999999999979") << false << "Point 1 at X 2.50, Y -0. Point 2 at X 1e2, Y 0.00999999999999979.";
  QTest::newRow("boxes emptied by Reset, then X1 left") << Points("1", "", "", "", "") << false << "Point 1 at X empty, Y empty.";
  // clang-format on
  PlotState notDrawn = drawn;
  notDrawn.LineStatus = "Drawn";
  QTest::newRow("the status compared as the whole text")
      << notDrawn << false << "Point 1 at X 1, Y 2. Point 2 at X 3, Y 4.";
}

void TestPlotDescription::describesWhatLiesOnThePlot() {
  QFETCH(PlotState, state);
  QFETCH(bool, grid);
  QFETCH(QString, description);
  QCOMPARE(QString::fromStdString(DescribePlot(state, grid)), description);
}

void TestPlotDescription::describesOnePoint() {
  const PlotState state = Points("2", "-2.49", "-2.41", "2.94", "");
  QCOMPARE(DescribePoint(state, 1), std::string("Point 1 at X -2.49, Y -2.41"));
  QCOMPARE(DescribePoint(state, 2), std::string("Point 2 at X 2.94, Y empty"));
}

QTEST_GUILESS_MAIN(TestPlotDescription)
#include "test_plotdescription.moc"
