// The plot record: its initial texts, the two steps of Reset, and the exact line status test.
#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTest>
#include <string>

#include "model/plotstate.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;

namespace {

using Field = std::string PlotState::*;

// Maps each name to a pointer to member, so that tests can pick a field by its text name. The map
// is built on the first call and then shared. A field missing here is also missing from Texts, and
// a change to it would go unnoticed by the comparisons.
const QMap<QString, Field>& Fields() {
  static const QMap<QString, Field> fields{
      {"PointCount", &PlotState::PointCount},
      {"P1AreaX", &PlotState::P1AreaX},
      {"P1AreaY", &PlotState::P1AreaY},
      {"P2AreaX", &PlotState::P2AreaX},
      {"P2AreaY", &PlotState::P2AreaY},
      {"LineStatus", &PlotState::LineStatus},
      {"LineLeftY", &PlotState::LineLeftY},
      {"LineRightY", &PlotState::LineRightY},
      {"X1", &PlotState::X1},
      {"Y1", &PlotState::Y1},
      {"X2", &PlotState::X2},
      {"Y2", &PlotState::Y2},
  };
  return fields;
}

// Takes a snapshot of the listed fields by name, so that one QCOMPARE checks both the changed and
// the untouched ones.
QMap<QString, QString> Texts(const PlotState& state) {
  QMap<QString, QString> texts;
  for (auto it = Fields().cbegin(); it != Fields().cend(); ++it) {
    // The call it.value() binds tighter than .*, so the member pointer is fetched first and then
    // applied to state.
    texts.insert(it.key(), QString::fromStdString(state.*it.value()));
  }
  return texts;
}

// Two points placed by pointer and a line drawn through them.
PlotState TwoPointsAndALine() {
  PlotState state;
  // Each text set here differs from its initial one, so a field that is wrongly put back to its
  // start shows up in the comparison.
  state.PointCount = "2";
  state.P1AreaX = "3.46";
  state.P1AreaY = "7.89";
  state.P2AreaX = "6.5";
  state.P2AreaY = "2.25";
  state.LineStatus = "drawn";
  state.LineLeftY = "11.2";
  state.LineRightY = "-1.8";
  state.X1 = "-1.54";
  state.Y1 = "-2.89";
  state.X2 = "1.5";
  state.Y2 = "2.75";
  return state;
}

}  // namespace

class TestPlotState : public QObject {
  Q_OBJECT

 private slots:
  void initialTexts_data();
  void initialTexts();
  void resetAfterTwoPointsAndALine();
  void resetWithNothingPlaced();
  void lineIsDrawn_data();
  void lineIsDrawn();
};

void TestPlotState::initialTexts_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");

  QTest::newRow("no points") << u"PointCount"_s << u"0"_s;
  QTest::newRow("point 1 at the corner") << u"P1AreaX"_s << u"0"_s;
  QTest::newRow("point 1 at the corner, y") << u"P1AreaY"_s << u"0"_s;
  QTest::newRow("point 2 at the corner") << u"P2AreaX"_s << u"0"_s;
  QTest::newRow("point 2 at the corner, y") << u"P2AreaY"_s << u"0"_s;
  QTest::newRow("no line") << u"LineStatus"_s << u"Not drawn"_s;
  QTest::newRow("left end not a number") << u"LineLeftY"_s << u"Label15"_s;
  QTest::newRow("right end not a number") << u"LineRightY"_s << u"Label16"_s;
  QTest::newRow("X1") << u"X1"_s << u"0"_s;
  QTest::newRow("Y1") << u"Y1"_s << u"0"_s;
  QTest::newRow("X2") << u"X2"_s << u"0"_s;
  QTest::newRow("Y2") << u"Y2"_s << u"0"_s;
}

void TestPlotState::initialTexts() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  // An unknown name would yield a null QString, which fails against the expected texts, as none of
  // them is empty.
  QCOMPARE(Texts(PlotState{}).value(field), text);
}

void TestPlotState::resetAfterTwoPointsAndALine() {
  PlotState state = TwoPointsAndALine();
  // Taken before the first step and then edited only where a step should act, so the area
  // positions and line ends must survive: P1AreaX stays 3.46 and LineLeftY stays 11.2.
  QMap<QString, QString> expected = Texts(state);

  // The erasing between the two steps still reads the old count and status.
  ClearCoordinateTexts(state);
  // A null QString compares equal to an empty one, so this matches a cleared std::string.
  for (const char* coordinate : {"X1", "Y1", "X2", "Y2"}) expected[coordinate] = QString();
  QCOMPARE(Texts(state), expected);

  ClearLineAndCount(state);
  expected["LineStatus"] = "Not drawn";
  expected["PointCount"] = "0";
  QCOMPARE(Texts(state), expected);
  QVERIFY(!LineIsDrawn(state));
}

void TestPlotState::resetWithNothingPlaced() {
  PlotState state;
  QMap<QString, QString> expected = Texts(state);
  for (const char* coordinate : {"X1", "Y1", "X2", "Y2"}) expected[coordinate] = QString();
  ClearCoordinateTexts(state);
  ClearLineAndCount(state);
  // Reset does not lead back to the initial record: X1 starts as 0 and ends empty, even when
  // nothing was placed.
  QCOMPARE(Texts(state), expected);
}

void TestPlotState::lineIsDrawn_data() {
  QTest::addColumn<QByteArray>("status");
  QTest::addColumn<bool>("drawn");

  QTest::newRow("drawn") << QByteArray("drawn") << true;
  QTest::newRow("not drawn") << QByteArray("Not drawn") << false;
  QTest::newRow("capital letter") << QByteArray("Drawn") << false;
  QTest::newRow("all capitals") << QByteArray("DRAWN") << false;
  QTest::newRow("blank after") << QByteArray("drawn ") << false;
  QTest::newRow("blank before") << QByteArray(" drawn") << false;
  // The explicit length 6 keeps the nul in the array. Without it the constructor would stop at the
  // nul and the row would hold plain "drawn".
  QTest::newRow("nul after") << QByteArray("drawn\0", 6) << false;
  QTest::newRow("beginning only") << QByteArray("draw") << false;
  QTest::newRow("empty") << QByteArray("") << false;
}

void TestPlotState::lineIsDrawn() {
  QFETCH(QByteArray, status);
  QFETCH(bool, drawn);
  PlotState state;
  // The conversion goes by length, so the nul row arrives as six characters and tests the whole
  // string.
  state.LineStatus = status.toStdString();
  QCOMPARE(LineIsDrawn(state), drawn);
}

QTEST_GUILESS_MAIN(TestPlotState)
#include "test_plotstate.moc"
