/*
 * Runs the plot's drawing operations against a fake surface that records what it is told to draw,
 * then compares that record, order included, with an expected list of calls. DrawnState supplies
 * the stored texts, Markers and Line give the calls those texts should lead to, and GridCalls and
 * AxesCalls add the rest. Tests with many cases take their rows from the slot of the same name
 * ending in _data. Surface and state are built afresh for each run, so nothing carries over
 * between rows.
 */
#include <QTest>

#include "fakecalls.h"
#include "model/drawing.h"
#include "model/numbers.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using namespace tarvelo::testing;

namespace {

constexpr PenColour kFore = PenColour::Fore;
constexpr PenColour kWhite = PenColour::White;

// Two points and a line, with distinct positions so each figure can be told apart.
PlotState DrawnState(const QString& count, const QString& lineStatus) {
  PlotState state;
  state.PointCount = count.toStdString();
  state.P1AreaX = "3.46";
  state.P1AreaY = "7.89";
  state.P2AreaX = "7";
  state.P2AreaY = "6";
  state.LineStatus = lineStatus.toStdString();
  state.LineLeftY = "2.5";
  state.LineRightY = "7.5";
  state.X1 = "-1.54";
  state.Y1 = "-2.89";
  state.X2 = "2";
  state.Y2 = "-1";
  return state;
}

// Repeats the positions in DrawnState as numbers, so the two must change together. A count of 0
// gives an empty list. Rows that alter a marker's position write out their calls by hand instead.
QStringList Markers(int counted, PenColour colour) {
  QStringList calls;
  if (counted >= 1) {
    calls << Q(CircleCall(3.46f, 7.89f, colour));
  }
  if (counted == 2) {
    calls << Q(CircleCall(7, 6, colour));
  }
  return calls;
}

// The stored heights are those at the left and right edges, x = 0 and x = 10.
QString Line(PenColour colour) {
  return Q(SegmentCall(0, 2.5f, 10, 7.5f, colour));
}

}  // namespace

// Qt Test runs the private slots as tests, except that a _data slot only fills the table for its
// partner just before it runs.
class DrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void gridSetsWidthAndDrawsTwentyTwoSegments_data();
  void gridSetsWidthAndDrawsTwentyTwoSegments();
  void axesAreThreePixelsThenBackToOne();
  void figuresAtStoredPositions();
  void figuresFailOnTextsThatDoNotConvert_data();
  void figuresFailOnTextsThatDoNotConvert();

  void repaint_data();
  void repaint();
  void toggleGrid_data();
  void toggleGrid();
  void reset_data();
  void reset();
};

void DrawingTest::gridSetsWidthAndDrawsTwentyTwoSegments_data() {
  QTest::addColumn<bool>("erase");
  QTest::newRow("draw") << false;
  QTest::newRow("erase in white") << true;
}

void DrawingTest::gridSetsWidthAndDrawsTwentyTwoSegments() {
  QFETCH(bool, erase);
  FakeSurface surface;
  // Starts at a width other than 1, so the last check passes only if the grid sets the width
  // itself.
  surface.width = 3;

  erase ? EraseGrid(surface) : DrawGrid(surface);

  // Horizontal lines from the top down, then vertical from the left, all one pixel wide.
  QCOMPARE(Q(surface.calls), Q(GridCalls(erase ? kWhite : kFore)));
  // Counted apart from GridCalls, so a slip shared by that helper and the drawing code cannot hide
  // a missing segment.
  QCOMPARE(Q(surface.calls).size(), 23);
  QCOMPARE(surface.width, 1);
}

void DrawingTest::axesAreThreePixelsThenBackToOne() {
  FakeSurface surface;
  DrawAxes(surface);
  QCOMPARE(Q(surface.calls), Q(AxesCalls()));
  // The width lives on the surface, so a figure drawn next would inherit whatever the axes leave.
  QCOMPARE(surface.width, 1);
}

// Erasing is drawing the same figure at the same place in white, so the positions must match to
// the last digit.
void DrawingTest::figuresAtStoredPositions() {
  const PlotState state = DrawnState("2", kLineDrawn);
  FakeSurface surface;

  DrawMarker(surface, state, 1);
  DrawMarker(surface, state, 2);
  EraseMarker(surface, state, 2);
  DrawStoredLine(surface, state);
  EraseStoredLine(surface, state);

  QCOMPARE(Q(surface.calls),
           (QStringList{Q(CircleCall(3.46f, 7.89f, kFore)), Q(CircleCall(7, 6, kFore)),
                        Q(CircleCall(7, 6, kWhite)), Line(kFore), Line(kWhite)}));
}

void DrawingTest::figuresFailOnTextsThatDoNotConvert_data() {
  QTest::addColumn<QString>("areaX");
  QTest::addColumn<QString>("leftY");
  QTest::addColumn<bool>("markerFails");

  // Label15 is the text LineLeftY holds until a line has been worked out.
  QTest::newRow("line never drawn") << u"3"_s << u"Label15"_s << false;
  // 1E+39 is a valid double but exceeds the largest float, about 3.4E+38, so it is the narrowing
  // that fails.
  QTest::newRow("marker beyond single precision") << u"1E+39"_s << u"2"_s << true;
  QTest::newRow("empty marker position") << u""_s << u"2"_s << true;
}

void DrawingTest::figuresFailOnTextsThatDoNotConvert() {
  QFETCH(QString, areaX);
  QFETCH(QString, leftY);
  QFETCH(bool, markerFails);
  PlotState state = DrawnState("1", kLineDrawn);
  state.P1AreaX = areaX.toStdString();
  state.LineLeftY = leftY.toStdString();
  FakeSurface surface;

  // The trapping callers rely on the failure coming out of the drawing operation.
  if (markerFails) {
    QVERIFY_THROWS_EXCEPTION(CalculationFailure, DrawMarker(surface, state, 1));
    QVERIFY_THROWS_EXCEPTION(CalculationFailure, EraseMarker(surface, state, 1));
  } else {
    QVERIFY_THROWS_EXCEPTION(CalculationFailure, DrawStoredLine(surface, state));
    QVERIFY_THROWS_EXCEPTION(CalculationFailure, EraseStoredLine(surface, state));
  }
  // The texts are converted before anything is painted, so a failure leaves no partial figure
  // behind.
  QVERIFY(Q(surface.calls).isEmpty());
}

void DrawingTest::repaint_data() {
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("lineStatus");
  QTest::addColumn<bool>("grid");
  QTest::addColumn<QString>("p1AreaX");
  QTest::addColumn<QString>("leftY");
  QTest::addColumn<QStringList>("calls");

  QTest::newRow("initial state draws nothing")
      << u"0"_s << kLineNotDrawn << false << u"3.46"_s << u"Label15"_s << QStringList{};
  // The order is markers, line, then grid, and no row expects axes from a repaint. The
  // skipped-figure rows show that a failure is trapped figure by figure: the ones after it are
  // still painted.
  QTest::newRow("one point draws only the first marker")
      << u"1"_s << kLineNotDrawn << false << u"3.46"_s << u"2.5"_s << Markers(1, kFore);
  QTest::newRow("two points, the line and the grid")
      << u"2"_s << kLineDrawn << true << u"3.46"_s << u"2.5"_s
      << Markers(2, kFore) + QStringList{Line(kFore)} + Q(GridCalls(kFore));
  QTest::newRow("line status compared as exact text")
      << u"0"_s << u"Drawn"_s << false << u"3.46"_s << u"2.5"_s << QStringList{};
  QTest::newRow("grid with nothing else")
      << u"0"_s << kLineNotDrawn << true << u"3.46"_s << u"2.5"_s << Q(GridCalls(kFore));
  QTest::newRow("unconverted line skipped, grid still drawn")
      << u"2"_s << kLineDrawn << true << u"3.46"_s << u"Label15"_s
      << Markers(2, kFore) + Q(GridCalls(kFore));
  QTest::newRow("first marker beyond single precision skipped")
      << u"2"_s << kLineDrawn << false << u"1E+39"_s << u"2.5"_s
      << QStringList{Q(CircleCall(7, 6, kFore)), Line(kFore)};
}

void DrawingTest::repaint() {
  QFETCH(QString, count);
  QFETCH(QString, lineStatus);
  QFETCH(bool, grid);
  QFETCH(QString, p1AreaX);
  QFETCH(QString, leftY);
  QFETCH(QStringList, calls);
  PlotState state = DrawnState(count, lineStatus);
  state.P1AreaX = p1AreaX.toStdString();
  state.LineLeftY = leftY.toStdString();
  FakeSurface surface;

  RepaintPlot(surface, state, grid);

  QCOMPARE(Q(surface.calls), calls);
  // Holds also for the rows that paint nothing, where it is the width the surface began with.
  QCOMPARE(surface.width, 1);
}

void DrawingTest::toggleGrid_data() {
  QTest::addColumn<bool>("ticked");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("lineStatus");
  QTest::addColumn<QString>("leftY");
  QTest::addColumn<QStringList>("calls");

  // The order here is grid, line, markers, axes, unlike a repaint, which paints the grid last.
  QTest::newRow("tick with nothing placed")
      << true << u"0"_s << kLineNotDrawn << u"Label15"_s << Q(GridCalls(kFore)) + Q(AxesCalls());
  // The white grid cuts the line, the markers and the axes, which are then painted again.
  QTest::newRow("untick redraws line, markers, axes")
      << false << u"2"_s << kLineDrawn << u"2.5"_s
      << Q(GridCalls(kWhite)) + QStringList{Line(kFore)} + Markers(2, kFore) + Q(AxesCalls());
  // The count and the line status are judged separately: a count of 1 limits the markers but does
  // not hold back the line.
  QTest::newRow("tick with one point and a line")
      << true << u"1"_s << kLineDrawn << u"2.5"_s
      << Q(GridCalls(kFore)) + QStringList{Line(kFore)} + Markers(1, kFore) + Q(AxesCalls());
  QTest::newRow("unconverted line skipped, axes still drawn")
      << false << u"1"_s << kLineDrawn << u"Label15"_s
      << Q(GridCalls(kWhite)) + Markers(1, kFore) + Q(AxesCalls());
}

void DrawingTest::toggleGrid() {
  QFETCH(bool, ticked);
  QFETCH(QString, count);
  QFETCH(QString, lineStatus);
  QFETCH(QString, leftY);
  QFETCH(QStringList, calls);
  PlotState state = DrawnState(count, lineStatus);
  state.LineLeftY = leftY.toStdString();
  FakeSurface surface;

  ToggleGrid(surface, state, ticked);

  QCOMPARE(Q(surface.calls), calls);
  QCOMPARE(surface.width, 1);
}

void DrawingTest::reset_data() {
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("lineStatus");
  QTest::addColumn<bool>("grid");
  QTest::addColumn<QString>("p2AreaX");
  QTest::addColumn<QString>("leftY");
  QTest::addColumn<QStringList>("calls");

  // The grid is painted in white even though it is already hidden.
  QTest::newRow("nothing placed, grid hidden")
      << u"0"_s << kLineNotDrawn << false << u"7"_s << u"Label15"_s
      << Q(GridCalls(kWhite)) + Q(AxesCalls());
  // Whitening the line and markers also cuts the grid beneath them, so a visible grid is painted
  // again in the fore colour, and the axes after it.
  QTest::newRow("two points and a line, grid shown")
      << u"2"_s << kLineDrawn << true << u"7"_s << u"2.5"_s
      << QStringList{Line(kWhite)} + Markers(2, kWhite) + Q(GridCalls(kFore)) + Q(AxesCalls());
  QTest::newRow("count 1 erases only the first marker")
      << u"1"_s << kLineNotDrawn << false << u"7"_s << u"2.5"_s
      << Markers(1, kWhite) + Q(GridCalls(kWhite)) + Q(AxesCalls());
  // Both the second marker and the line fail to convert here. Each is left out by itself, and the
  // first marker is still erased.
  QTest::newRow("unconverted figures skipped, reset still done")
      << u"2"_s << kLineDrawn << false << u"1E+39"_s << u"Label15"_s
      << Markers(1, kWhite) + Q(GridCalls(kWhite)) + Q(AxesCalls());
}

void DrawingTest::reset() {
  QFETCH(QString, count);
  QFETCH(QString, lineStatus);
  QFETCH(bool, grid);
  QFETCH(QString, p2AreaX);
  QFETCH(QString, leftY);
  QFETCH(QStringList, calls);
  PlotState state = DrawnState(count, lineStatus);
  state.P2AreaX = p2AreaX.toStdString();
  state.LineLeftY = leftY.toStdString();
  FakeSurface surface;
  QStringList boxesAtFirstFigure;
  // Reads the boxes from inside the first painting call. Once filled, the list has four entries
  // even if the texts are empty, so later figures do not overwrite it; if nothing were painted it
  // would stay empty and the comparison below would fail.
  surface.onFigure = [&] {
    if (boxesAtFirstFigure.isEmpty()) {
      boxesAtFirstFigure = {Q(state.X1), Q(state.Y1), Q(state.X2), Q(state.Y2)};
    }
  };

  ResetPlot(surface, state, grid);

  QCOMPARE(Q(surface.calls), calls);
  QCOMPARE(surface.width, 1);
  // The boxes are emptied before anything is painted.
  QCOMPARE(boxesAtFirstFigure, (QStringList{"", "", "", ""}));
  QCOMPARE(Q(state.LineStatus), QString(kLineNotDrawn));
  QCOMPARE(Q(state.PointCount), QString("0"));
  // Positions and heights outlive a reset. With the count at 0 and the line marked as not drawn, a
  // repaint does not use them.
  QCOMPARE((QStringList{Q(state.P1AreaX), Q(state.P1AreaY), Q(state.P2AreaX), Q(state.P2AreaY),
                        Q(state.LineLeftY), Q(state.LineRightY)}),
           (QStringList{"3.46", "7.89", p2AreaX, "6", leftY, "7.5"}));
}

QTEST_GUILESS_MAIN(DrawingTest)
#include "test_drawing.moc"
