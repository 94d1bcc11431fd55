// The plot in words: the counted points by their box texts, the line, the grid, and "No points";
// for Alt+D the scale and the results found from the points now, too.
#include <QObject>
#include <QString>
#include <QTest>
#include <string>
#include <string_view>

#include "model/plotdescription.h"
#include "tests/model/plotpoints.h"

using namespace tarvelo;
using tarvelo::test::Points;

// Needed before the tables below can hold a PlotState in a column.
Q_DECLARE_METATYPE(tarvelo::PlotState)

namespace {

// A language that ends a sentence with a full stop of its own and puts no space after it, its
// other texts in brackets, so that each shows where it was put.
class FullWidthStopWording : public Wording {
 public:
  // The English text is the key. The view compares characters, where comparing the pointers would
  // test only whether both are the same array. The two patterns for ending and joining must be
  // matched before the brackets are added, or they would come out bracketed too.
  std::string Translated(const char* /*context*/, const char* english) const override {
    const std::string_view text(english);
    if (text == "%1.") return "%1。";
    if (text == "%1 %2") return "%1%2";
    return "[" + std::string(text) + "]";
  }
};

}  // namespace

class TestPlotDescription : public QObject {
  Q_OBJECT

 private slots:
  void describesWhatLiesOnThePlot_data();
  void describesWhatLiesOnThePlot();
  void describesOnePoint();
  void describesTheWholePlot_data();
  void describesTheWholePlot();
  void endsAndJoinsAsTheLanguageDoes();
};

// The expected texts show when a stop is added: "No points" alone has none, but gets one as soon
// as the grid's sentence follows. Points end with a stop even when alone.
void TestPlotDescription::describesWhatLiesOnThePlot_data() {
  QTest::addColumn<PlotState>("state");
  QTest::addColumn<bool>("grid");
  QTest::addColumn<QString>("description");
  PlotState drawn = Points("2", "1", "2", "3", "4");
  drawn.LineStatus = kLineDrawn;
  // clang-format off
  QTest::newRow("at the start, the readout in the boxes") << Points("0", "-1.5", "2", "0", "0") << false << "No points";
  QTest::newRow("no points, the grid shown") << Points("0", "", "", "", "") << true << "No points. The grid is shown.";
  // Only the count tells a point from the pointer's readout; the second pair is left out although
  // its texts are good numbers.
  QTest::newRow("one point: the second box pair is the readout") << Points("1", "1", "2", "0.5", "7") << false << "Point 1 at X 1, Y 2.";
  QTest::newRow("two points") << Points("2", "1", "2", "3", "4") << false << "Point 1 at X 1, Y 2. Point 2 at X 3, Y 4.";
  QTest::newRow("two points, a line, the grid") << drawn << true << "Point 1 at X 1, Y 2. Point 2 at X 3, Y 4. A line is drawn. The grid is shown.";
  QTest::newRow("texts as typed") << Points("2", "2.50", "-0", "1e2", "0.00999999999999979") << false << "Point 1 at X 2.50, Y -0. Point 2 at X 1e2, Y 0.00999999999999979.";
  QTest::newRow("boxes emptied by Reset, then X1 left") << Points("1", "", "", "", "") << false << "Point 1 at X empty, Y empty.";
  // clang-format on
  PlotState notDrawn = drawn;
  // Differs from kLineDrawn, so the line's sentence must be missing; a looser comparison would let
  // it through.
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

// Points are numbered from 1, and the phrase comes without a stop so that it can be put into a
// longer text. An empty box is said as "empty" rather than left as a gap.
void TestPlotDescription::describesOnePoint() {
  const PlotState state = Points("2", "-2.49", "-2.41", "2.94", "");
  QCOMPARE(DescribePoint(state, 1), std::string("Point 1 at X -2.49, Y -2.41"));
  QCOMPARE(DescribePoint(state, 2), std::string("Point 2 at X 2.94, Y empty"));
}

// The scale is a sentence in each row, so "No points" is never alone here and takes its stop.
void TestPlotDescription::describesTheWholePlot_data() {
  QTest::addColumn<PlotState>("state");
  QTest::addColumn<bool>("grid");
  QTest::addColumn<bool>("resultsShown");
  QTest::addColumn<QString>("description");
  PlotState drawn = Points("2", "1", "2", "3", "4");
  drawn.LineStatus = kLineDrawn;
  // clang-format off
  QTest::newRow("no points: a sentence now, ended") << Points("0", "", "", "", "") << false << false << "No points. Scale 2 : 1.";
  QTest::newRow("no points, the grid shown") << Points("0", "", "", "", "") << true << false << "No points. The grid is shown. Scale 2 : 1.";
  QTest::newRow("the results in their windows") << drawn << true << true << "Point 1 at X 1, Y 2. Point 2 at X 3, Y 4. A line is drawn. The grid is shown. Scale 2 : 1. The equation is Y = 1 X + 1. The Gradient is 1.";
  // The same points and results as the row above, which shows that a hidden window is enough to
  // leave a result unsaid.
  QTest::newRow("the windows hidden") << drawn << false << false << "Point 1 at X 1, Y 2. Point 2 at X 3, Y 4. A line is drawn. Scale 2 : 1.";
  // clang-format on
}

void TestPlotDescription::describesTheWholePlot() {
  QFETCH(PlotState, state);
  QFETCH(bool, grid);
  QFETCH(bool, resultsShown);
  QFETCH(QString, description);
  LineResults results;
  // FoundFrom is taken from the row's own state, so the results count as current and only
  // WindowShown decides whether they are said.
  results.Equation = {
      .EquationText = "Y = 1 X + 1", .WindowShown = resultsShown, .FoundFrom = PointsOf(state)};
  results.Gradient = {.GradientText = "The Gradient is 1",
                      .WindowShown = resultsShown,
                      .FoundFrom = PointsOf(state)};
  const ScaleRatio scale{.ScaleUnits = "2", .ScaleCm = "1"};
  QCOMPARE(QString::fromStdString(DescribeWholePlot(state, scale, results, grid)), description);

  // A result found from points that have moved since is no longer said.
  PlotState moved = state;
  // One changed box is enough to make the results out of date. Both sides describe the moved
  // state, so the new X 5 appears in both and only the results could make them differ. Rows with
  // hidden windows pass this either way.
  moved.X1 = "5";
  QCOMPARE(DescribeWholePlot(moved, scale, results, grid),
           DescribeWholePlot(moved, scale, LineResults{}, grid));
}

void TestPlotDescription::endsAndJoinsAsTheLanguageDoes() {
  const FullWidthStopWording language;
  const PlotState none = Points("0", "", "", "", "");
  // A lone phrase is translated but not ended, in this language as in English.
  QCOMPARE(DescribePlot(none, false, language), std::string("[No points]"));
  // Each phrase goes into the ending pattern first, giving "[No points]。", and the sentences are
  // then joined with no space between them. A stop or space fixed in the code would show up here.
  QCOMPARE(DescribePlot(none, true, language), std::string("[No points]。[The grid is shown]。"));
  QCOMPARE(DescribeWholePlot(none, ScaleRatio{}, LineResults{}, false, language),
           std::string("[No points]。[Scale 1 : 1]。"));
  // Add ends its text as a sentence; AddUnended leaves it open, yet still joins it by the
  // language's own pattern. The texts are given in brackets already, as Sentences is handed
  // finished words.
  Sentences said(language);
  said.Add("[Trace on]");
  said.AddUnended("[X 2, Y 1]");
  QCOMPARE(said.Text(), std::string("[Trace on]。[X 2, Y 1]"));
}

// A core application is enough, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPlotDescription)
#include "test_plotdescription.moc"
