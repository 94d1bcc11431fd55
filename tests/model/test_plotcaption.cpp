// The caption of a saved or printed page: the counted points only, the scale, and the results
// only while their windows show them and they were found from both points now on the plot.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include "model/plotcaption.h"
#include "tests/model/plotpoints.h"

using namespace tarvelo;
using tarvelo::test::Points;

namespace {

// Both results shown, found from the points as given, unless the row says otherwise.
enum class Results { FoundNow, FoundBeforeAMove, WindowsHidden, NoneFound };

}  // namespace

// Both types are columns of the test data, and QFETCH finds them by these declarations.
Q_DECLARE_METATYPE(tarvelo::PlotState)
Q_DECLARE_METATYPE(Results)

class TestPlotCaption : public QObject {
  Q_OBJECT

 private slots:
  void givesOnlyWhatIsOnThePlot_data();
  void givesOnlyWhatIsOnThePlot();
};

// The expected order is fixed: the points, the scale, the equation, the gradient.
void TestPlotCaption::givesOnlyWhatIsOnThePlot_data() {
  QTest::addColumn<PlotState>("state");
  QTest::addColumn<Results>("results");
  QTest::addColumn<QStringList>("parts");
  const QString scale = QStringLiteral("Scale 1 : 3");
  const QString equation = QStringLiteral("Y = 1.38 X + 0.5");
  const QString gradient = QStringLiteral("The Gradient is 1.38");
  // clang-format off
  QTest::newRow("two points, both results") << Points("2", "-1", "2", "3", "4") << Results::FoundNow << QStringList{"X1 = -1", "Y1 = 2", "X2 = 3", "Y2 = 4", scale, equation, gradient};
  QTest::newRow("after Reset and a pointer pass: the readout is no point") << Points("0", "-0.78", "0.78", "", "") << Results::FoundNow << QStringList{scale};
  QTest::newRow("one point, the pointer's readout in the second pair") << Points("1", "-1", "2", "0.5", "7") << Results::FoundNow << QStringList{"X1 = -1", "Y1 = 2", scale};
  // The result is shown and was found from these very texts, but with a count of 0 they are no
  // points, so only the scale is left.
  QTest::newRow("a result found from the readout alone") << Points("0", "1", "2", "3", "4") << Results::FoundNow << QStringList{scale};
  QTest::newRow("a point moved since the results") << Points("2", "-1", "2", "3", "4") << Results::FoundBeforeAMove << QStringList{"X1 = -1", "Y1 = 2", "X2 = 3", "Y2 = 4", scale};
  QTest::newRow("the result windows hidden") << Points("2", "-1", "2", "3", "4") << Results::WindowsHidden << QStringList{"X1 = -1", "Y1 = 2", "X2 = 3", "Y2 = 4", scale};
  // The texts are given as typed: 2.50 keeps its zero and 1e2 is not written out.
  QTest::newRow("no results found") << Points("2", "2.50", "-0", "1e2", "0.00999999999999979") << Results::NoneFound << QStringList{"X1 = 2.50", "Y1 = -0", "X2 = 1e2", "Y2 = 0.00999999999999979", scale};
  // A counted point keeps its labels even with empty boxes, unlike the uncounted ones above.
  QTest::newRow("emptied by Reset, then X1 left") << Points("1", "", "", "", "") << Results::NoneFound << QStringList{"X1 = ", "Y1 = ", scale};
  // clang-format on
}

void TestPlotCaption::givesOnlyWhatIsOnThePlot() {
  QFETCH(PlotState, state);
  QFETCH(Results, results);
  QFETCH(QStringList, parts);

  LineResults found;
  if (results != Results::NoneFound) {
    // The record as it was when the results were found. Changing one coordinate makes PointsOf
    // differ from the present state, while the box texts in the caption stay as the row gives
    // them.
    PlotState then = state;
    if (results == Results::FoundBeforeAMove) then.P2AreaX = "7.5";
    // Filled by position: the last two are the window's visibility and the points it was found
    // from. A change in the order of the struct's fields must be followed here and for the
    // gradient.
    found.Equation = {
        "", "1.38", "+ 0.5", "Y = 1.38 X + 0.5", results != Results::WindowsHidden, PointsOf(then)};
    found.Gradient = {"The Gradient is 1.38", results != Results::WindowsHidden, PointsOf(then)};
  }
  ScaleRatio scale;
  // The units stay at their default of 1, which gives the rows' 1 : 3.
  scale.ScaleCm = "3";
  QStringList caption;
  for (const std::string& part : PlotCaption(state, scale, found)) {
    caption << QString::fromStdString(part);
  }
  QCOMPARE(caption, parts);
}

// Needs no display, as only a core application is made.
QTEST_GUILESS_MAIN(TestPlotCaption)
#include "test_plotcaption.moc"
