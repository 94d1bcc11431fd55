/*
 * Checks how pointer moves, pointer presses, leaving a coordinate box and keyed-in values change a
 * plot state whose fields are texts. Data rows feed one test body, which copies the state, edits
 * the copy into the expected result and compares the texts of both, so a write to an unrelated
 * field fails too. The cases also pin the order of the writes: several let a conversion fail
 * midway and check which fields had changed by then. Fake surface and message objects record what
 * was drawn and shown, and their hooks look at the state at that very moment.
 */
#include <QTest>

#include "fakecalls.h"
#include "model/numbers.h"
#include "model/pointentry.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using namespace tarvelo::testing;

namespace {

// The first text is the graph units and the second the centimetres they span: "1" and "3" make a
// distance of 3 cm count as 1 unit.
ScaleRatio Ratio(const QString& units, const QString& cm) {
  return {units.toStdString(), cm.toStdString()};
}

// A state whose every field holds a text of its own, so any unwanted write shows.
PlotState MarkedState(const QString& count) {
  // The two points agree with their boxes at 1:1. Area x 1.5 lies 3.5 left of the centre at 5,
  // hence X1 "-3.5", and area y 1.25 gives 5 - 1.25 = 3.75.
  PlotState state;
  state.PointCount = count.toStdString();
  state.P1AreaX = "1.5";
  state.P1AreaY = "1.25";
  state.P2AreaX = "8.5";
  state.P2AreaY = "8.75";
  state.X1 = "-3.5";
  state.Y1 = "3.75";
  state.X2 = "3.5";
  state.Y2 = "-3.75";
  state.LineStatus = kLineDrawn;
  state.LineLeftY = "4";
  state.LineRightY = "6";
  return state;
}

// The tests compare whole states through this list, and QCOMPARE reports the index at which two
// lists differ, which leads to the wrong field. A field missing here would go unchecked in those
// comparisons.
QStringList Texts(const PlotState& s) {
  return {Q(s.PointCount), Q(s.P1AreaX),    Q(s.P1AreaY),   Q(s.P2AreaX),
          Q(s.P2AreaY),    Q(s.LineStatus), Q(s.LineLeftY), Q(s.LineRightY),
          Q(s.X1),         Q(s.Y1),         Q(s.X2),        Q(s.Y2)};
}

}  // namespace

class PointEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void readoutFollowsPointer_data();
  void readoutFollowsPointer();
  void readoutReadsAccuracyBeforeAnyTest_data();
  void readoutReadsAccuracyBeforeAnyTest();
  void readoutFailure_data();
  void readoutFailure();
  void readoutCost();

  void pressPlacesPoint_data();
  void pressPlacesPoint();
  void secondPressPlacesPointTwo();
  void thirdPressChangesNothing();

  void fieldLeftRecomputesOneAreaField_data();
  void fieldLeftRecomputesOneAreaField();
  void tabWalkFromStart();
  void fieldLeftAfterResetFailsAfterCount();

  void keyIn_data();
  void keyIn();
};

void PointEntryTest::readoutFollowsPointer_data() {
  QTest::addColumn<QString>("units");
  QTest::addColumn<QString>("cm");
  QTest::addColumn<QString>("digits");
  QTest::addColumn<QString>("count");
  QTest::addColumn<float>("areaX");
  QTest::addColumn<float>("areaY");
  QTest::addColumn<QString>("shownX");
  QTest::addColumn<QString>("shownY");

  QTest::newRow("rounded to hundredths")
      << u"1"_s << u"1"_s << u"2"_s << u"0"_s << 3.4567f << 7.891f << u"-1.54"_s << u"-2.89"_s;
  // 4.875 and 7.125 are exact in binary, so the products are true ties: -0.125 * 100 = -12.5 goes
  // to -12, and -2.125 * 100 = -212.5 goes to -212. Rounding away from zero would show -0.13 and
  // -2.13.
  QTest::newRow("tie goes to the even hundredth")
      << u"1"_s << u"1"_s << u"2"_s << u"0"_s << 4.875f << 7.125f << u"-0.12"_s << u"-2.12"_s;
  QTest::newRow("one point placed: second pair follows")
      << u"1"_s << u"1"_s << u"2"_s << u"1"_s << 3.4567f << 7.891f << u"-1.54"_s << u"-2.89"_s;
  // (3.4567 - 5) / 3 = -0.5144 and (5 - 7.891) / 3 = -0.9637; the rounding to hundredths comes
  // after the scaling.
  QTest::newRow("ratio 1:3") << u"1"_s << u"3"_s << u"2"_s << u"0"_s << 3.4567f << 7.891f
                             << u"-0.51"_s << u"-0.96"_s;
  QTest::newRow("no decimals") << u"1"_s << u"1"_s << u"0"_s << u"0"_s << 3.4567f << 7.891f
                               << u"-2"_s << u"-3"_s;
  // 4.999 rounds up to 5, so the readout can show the value of the edge while the pointer is still
  // short of it.
  QTest::newRow("just left of x 10")
      << u"1"_s << u"1"_s << u"2"_s << u"0"_s << 9.999f << 5.0f << u"5"_s << u"0"_s;
  // Neither a negative area x nor an area y beyond 10 stops the readout: -3 - 5 = -8 and 5 - 12 =
  // -7 are shown.
  QTest::newRow("left of the plotting area, below it")
      << u"1"_s << u"1"_s << u"2"_s << u"0"_s << -3.0f << 12.0f << u"-8"_s << u"-7"_s;
  // -4.994999885559082 in single precision; a double difference would round to -5.
  QTest::newRow("difference from 5 in single precision")
      << u"1"_s << u"1"_s << u"2"_s << u"0"_s << 0.005f << 5.0f << u"-4.99"_s << u"0"_s;
  // (1.7232 - 5) * 10 * 1000 is about -32768, the lowest whole number of a signed 16-bit range.
  // The failure rows use 1.72 instead, which gives -32800.
  QTest::newRow("10:1 at 3 decimals just inside the range")
      << u"10"_s << u"1"_s << u"3"_s << u"0"_s << 1.7232f << 5.0f << u"-32.768"_s << u"0"_s;
}

void PointEntryTest::readoutFollowsPointer() {
  QFETCH(QString, units);
  QFETCH(QString, cm);
  QFETCH(QString, digits);
  QFETCH(QString, count);
  QFETCH(float, areaX);
  QFETCH(float, areaY);
  QFETCH(QString, shownX);
  QFETCH(QString, shownY);

  PlotState state = MarkedState(count);
  PlotState expected = state;
  // The count picks the pair that follows the pointer: the boxes of the point that would be placed
  // next.
  if (count == "0") {
    expected.X1 = shownX.toStdString();
    expected.Y1 = shownY.toStdString();
  } else {
    expected.X2 = shownX.toStdString();
    expected.Y2 = shownY.toStdString();
  }
  const AccuracySetting accuracy{digits.toStdString()};

  PointerMove(state, Ratio(units, cm), accuracy, areaX, areaY);

  QCOMPARE(Texts(state), Texts(expected));
}

void PointEntryTest::readoutReadsAccuracyBeforeAnyTest_data() {
  QTest::addColumn<QString>("count");
  QTest::addColumn<float>("areaX");

  // The bound is exclusive: 9.999 in the readout rows is shown, while 10 leaves the boxes alone.
  QTest::newRow("area x exactly 10") << u"0"_s << 10.0f;
  QTest::newRow("over the command panel") << u"1"_s << 12.3f;
  QTest::newRow("both points placed") << u"2"_s << 3.0f;
}

void PointEntryTest::readoutReadsAccuracyBeforeAnyTest() {
  QFETCH(QString, count);
  QFETCH(float, areaX);
  const ScaleRatio scale;

  PlotState state = MarkedState(count);
  const PlotState before = state;
  const AccuracySetting accuracy;
  PointerMove(state, scale, accuracy, areaX, 5.0f);
  QCOMPARE(Texts(state), Texts(before));

  // An accuracy that does not convert shows that it is converted even for a move that does nothing.
  const AccuracySetting broken{"not digits"};
  QVERIFY_THROWS_EXCEPTION(CalculationFailure, PointerMove(state, scale, broken, areaX, 5.0f));
  QCOMPARE(Texts(state), Texts(before));
}

void PointEntryTest::readoutFailure_data() {
  QTest::addColumn<QString>("units");
  QTest::addColumn<QString>("digits");
  QTest::addColumn<float>("areaX");
  QTest::addColumn<float>("areaY");
  QTest::addColumn<QString>("shownX");

  // Graph x -32.8 times 1000 is beyond -32768.5.
  QTest::newRow("10:1 at 3 decimals, x beyond the range")
      << u"10"_s << u"3"_s << 1.72f << 5.0f << u"-3.5"_s;
  // Area x 5 is the centre and converts to 0, which reaches X1 before y is tried. Then y fails at
  // (5 - 1.72) * 10 * 1000 = 32800, above the upper end of the range.
  QTest::newRow("10:1 at 3 decimals, y beyond the range: x already written")
      << u"10"_s << u"3"_s << 5.0f << 1.72f << u"0"_s;
  // (-28 - 5) * 1000 = -33000, so a position far enough out fails without any enlarging ratio.
  QTest::newRow("far left of the window at 1:1") << u"1"_s << u"3"_s << -28.0f << 5.0f << u"-3.5"_s;
}

void PointEntryTest::readoutFailure() {
  QFETCH(QString, units);
  QFETCH(QString, digits);
  QFETCH(float, areaX);
  QFETCH(float, areaY);
  QFETCH(QString, shownX);

  PlotState state = MarkedState("0");
  PlotState expected = state;
  // Y1 keeps its marked text in these rows: either x fails first and y is not reached, or y itself
  // fails.
  expected.X1 = shownX.toStdString();
  const AccuracySetting accuracy{digits.toStdString()};

  QVERIFY_THROWS_EXCEPTION(CalculationFailure,
                           PointerMove(state, Ratio(units, "1"), accuracy, areaX, areaY));
  QCOMPARE(Texts(state), Texts(expected));
}

void PointEntryTest::readoutCost() {
  PlotState state;
  const ScaleRatio scale{"1", "3"};
  const AccuracySetting accuracy;
  // A move leaves the count alone, so repeated iterations take the same path and the check below
  // holds for however many are run.
  QBENCHMARK {
    PointerMove(state, scale, accuracy, 3.4567f, 7.891f);
  }
  QCOMPARE(Q(state.X1), QString("-0.51"));
}

void PointEntryTest::pressPlacesPoint_data() {
  QTest::addColumn<QString>("units");
  QTest::addColumn<QString>("cm");
  QTest::addColumn<QString>("digits");
  QTest::addColumn<float>("areaX");
  QTest::addColumn<float>("areaY");
  QTest::addColumn<QString>("storedX");
  QTest::addColumn<QString>("storedY");
  QTest::addColumn<QString>("shownX");
  QTest::addColumn<QString>("shownY");

  QTest::newRow("1:1") << u"1"_s << u"1"_s << u"2"_s << 3.4567f << 7.891f << u"3.46"_s << u"7.89"_s
                       << u"-1.54"_s << u"-2.89"_s;
  // The position is rounded to 3.46 first, and the box then shows (3.46 - 5) / 3 with up to 15
  // digits. A pointer move at the same spot rounds last and shows -0.51.
  QTest::newRow("1:3 shows the unrounded quotient")
      << u"1"_s << u"3"_s << u"2"_s << 3.4567f << 7.891f << u"3.46"_s << u"7.89"_s
      << u"-0.513333333333333"_s << u"-0.963333333333333"_s;
  QTest::newRow("no decimals puts the point on whole centimetres")
      << u"1"_s << u"1"_s << u"0"_s << 3.4567f << 7.891f << u"3"_s << u"8"_s << u"-2"_s << u"-3"_s;
  // 5.01 - 5 is not exactly 0.01 in double precision. The residue shows because the difference is
  // not rounded again after the position was.
  QTest::newRow("subtraction residue near the axes")
      << u"1"_s << u"1"_s << u"2"_s << 5.01f << 4.9f << u"5.01"_s << u"4.9"_s
      << u"0.00999999999999979"_s << u"0.0999999999999996"_s;
  // 487.5 goes up to 488 and 712.5 down to 712. The boxes follow from the rounded positions: 4.88
  // - 5 = -0.12 and 5 - 7.12 = -2.12.
  QTest::newRow("products 487.5 and 712.5 go to the even whole number")
      << u"1"_s << u"1"_s << u"2"_s << 4.875f << 7.125f << u"4.88"_s << u"7.12"_s << u"-0.12"_s
      << u"-2.12"_s;
  // A press at area x 12.3 places a point, although a pointer move there leaves the readout alone:
  // the limit at 10 holds for moves and not for presses.
  QTest::newRow("bare part of the command panel")
      << u"1"_s << u"1"_s << u"2"_s << 12.3f << 3.0f << u"12.3"_s << u"3"_s << u"7.3"_s << u"2"_s;
  QTest::newRow("3 decimals") << u"1"_s << u"1"_s << u"3"_s << 3.4567f << 7.891f << u"3.457"_s
                              << u"7.891"_s << u"-1.543"_s << u"-2.891"_s;
}

void PointEntryTest::pressPlacesPoint() {
  QFETCH(QString, units);
  QFETCH(QString, cm);
  QFETCH(QString, digits);
  QFETCH(float, areaX);
  QFETCH(float, areaY);
  QFETCH(QString, storedX);
  QFETCH(QString, storedY);
  QFETCH(QString, shownX);
  QFETCH(QString, shownY);

  PlotState state = MarkedState("0");
  PlotState expected = state;
  expected.PointCount = "1";
  expected.P1AreaX = storedX.toStdString();
  expected.P1AreaY = storedY.toStdString();
  expected.X1 = shownX.toStdString();
  expected.Y1 = shownY.toStdString();
  const AccuracySetting accuracy{digits.toStdString()};
  FakeSurface surface;
  QStringList seenAtMarker;
  // The lambda refers to the live state, so it records the fields as they stand when the marker is
  // drawn, between the writes of the press.
  surface.onFigure = [&] { seenAtMarker = {Q(state.PointCount), Q(state.P1AreaX), Q(state.X1)}; };

  PointerPress(state, Ratio(units, cm), accuracy, surface, areaX, areaY);

  QCOMPARE(Texts(state), Texts(expected));
  // The marker belongs at the stored, rounded position and not at the raw pointer position: x 3.46
  // rather than 3.4567.
  QCOMPARE(Q(surface.calls),
           QStringList{Q(CircleCall(storedX.toFloat(), storedY.toFloat(), PenColour::Fore))});
  // The marker comes after the stored position and before the coordinate boxes.
  QCOMPARE(seenAtMarker, (QStringList{"1", storedX, "-3.5"}));
}

void PointEntryTest::secondPressPlacesPointTwo() {
  PlotState state = MarkedState("1");
  PlotState expected = state;
  // The default scale and accuracy act as 1:1 with 2 digits, so 3.4567 is stored as 3.46 and shown
  // as -1.54. The fields of point 1 must keep their marked texts.
  expected.PointCount = "2";
  expected.P2AreaX = "3.46";
  expected.P2AreaY = "7.89";
  expected.X2 = "-1.54";
  expected.Y2 = "-2.89";
  const AccuracySetting accuracy;
  FakeSurface surface;

  PointerPress(state, ScaleRatio{}, accuracy, surface, 3.4567f, 7.891f);

  QCOMPARE(Texts(state), Texts(expected));
  QCOMPARE(Q(surface.calls), QStringList{Q(CircleCall(3.46f, 7.89f, PenColour::Fore))});
}

void PointEntryTest::thirdPressChangesNothing() {
  PlotState state = MarkedState("2");
  const PlotState before = state;
  const AccuracySetting accuracy;
  FakeSurface surface;

  // With a count of "2" the press is ignored as a whole: no field is written and no marker is
  // drawn.
  PointerPress(state, ScaleRatio{}, accuracy, surface, 3.4567f, 7.891f);

  QCOMPARE(Texts(state), Texts(before));
  QVERIFY(Q(surface.calls).isEmpty());
}

void PointEntryTest::fieldLeftRecomputesOneAreaField_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("units");
  QTest::addColumn<QString>("cm");
  QTest::addColumn<QString>("startCount");
  QTest::addColumn<QString>("boxText");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("areaText");

  const int x1 = static_cast<int>(CoordinateBox::X1);
  const int y1 = static_cast<int>(CoordinateBox::Y1);
  const int x2 = static_cast<int>(CoordinateBox::X2);
  const int y2 = static_cast<int>(CoordinateBox::Y2);
  QTest::newRow("X1 with no point yet")
      << x1 << u"1"_s << u"1"_s << u"0"_s << u"-1.54"_s << u"1"_s << u"3.46"_s;
  // The count becomes the number of the point whose box was left, even when that lowers it.
  QTest::newRow("Y1 takes the count back from 2 to 1")
      << y1 << u"1"_s << u"1"_s << u"2"_s << u"-2.89"_s << u"1"_s << u"7.89"_s;
  // -2.995 * 6 / 3 = -5.99, and 5 - 5.99 leaves -0.99 with a residue in the last digits that
  // depends on this order of steps.
  QTest::newRow("X2 at 3:6 multiplies before dividing")
      << x2 << u"3"_s << u"6"_s << u"0"_s << u"-2.995"_s << u"2"_s << u"-0.989999999999999"_s;
  QTest::newRow("Y2 at 3:6 multiplies before dividing")
      << y2 << u"3"_s << u"6"_s << u"1"_s << u"2.668"_s << u"2"_s << u"-0.336000000000001"_s;
  // 5 + -1.54 * 1 / 2 = 5 - 0.77 = 4.23.
  QTest::newRow("X2 at 2:1") << x2 << u"2"_s << u"1"_s << u"2"_s << u"-1.54"_s << u"2"_s
                             << u"4.23"_s;
  // The box keeps "2.50", while the area field gets a freshly written number: 5 - 2.50 = 2.5.
  QTest::newRow("Y1 with a typed text")
      << y1 << u"1"_s << u"1"_s << u"1"_s << u"2.50"_s << u"1"_s << u"2.5"_s;
}

void PointEntryTest::fieldLeftRecomputesOneAreaField() {
  QFETCH(int, box);
  QFETCH(QString, units);
  QFETCH(QString, cm);
  QFETCH(QString, startCount);
  QFETCH(QString, boxText);
  QFETCH(QString, count);
  QFETCH(QString, areaText);

  PlotState state = MarkedState(startCount);
  const auto which = static_cast<CoordinateBox>(box);
  // Both arrays are indexed by the integer value of the enumerator, so the test needs
  // CoordinateBox to run from 0 to 3 in the order X1, Y1, X2, Y2.
  std::string* shown[] = {&state.X1, &state.Y1, &state.X2, &state.Y2};
  *shown[box] = boxText.toStdString();
  // Copied after the box text is set, so the comparison also demands that the box stays as typed.
  PlotState expected = state;
  expected.PointCount = count.toStdString();
  std::string* area[] = {&expected.P1AreaX, &expected.P1AreaY, &expected.P2AreaX,
                         &expected.P2AreaY};
  *area[box] = areaText.toStdString();

  CoordinateFieldLeft(state, Ratio(units, cm), which);

  QCOMPARE(Texts(state), Texts(expected));
}

void PointEntryTest::tabWalkFromStart() {
  PlotState state;
  const ScaleRatio scale;
  for (CoordinateBox box :
       {CoordinateBox::X1, CoordinateBox::Y1, CoordinateBox::X2, CoordinateBox::Y2}) {
    // The boxes of a new state convert to 0, which is the centre, 5, on both axes. Merely tabbing
    // through them therefore takes the count to 2 without any press.
    CoordinateFieldLeft(state, scale, box);
  }
  QCOMPARE(Q(state.PointCount), QString("2"));
  QCOMPARE((QStringList{Q(state.P1AreaX), Q(state.P1AreaY), Q(state.P2AreaX), Q(state.P2AreaY)}),
           (QStringList{"5", "5", "5", "5"}));
}

void PointEntryTest::fieldLeftAfterResetFailsAfterCount() {
  PlotState state = MarkedState("0");
  state.X1 = "";
  PlotState expected = state;
  // The count is written before the text is converted, so it stays at "1" after the empty box
  // fails, while P1AreaX keeps its old text.
  expected.PointCount = "1";

  QVERIFY_THROWS_EXCEPTION(CalculationFailure,
                           CoordinateFieldLeft(state, ScaleRatio{}, CoordinateBox::X1));
  QCOMPARE(Texts(state), Texts(expected));
}

void PointEntryTest::keyIn_data() {
  QTest::addColumn<int>("point");
  QTest::addColumn<QString>("cm");
  QTest::addColumn<QString>("startCount");
  QTest::addColumn<QString>("xText");
  QTest::addColumn<QString>("yText");
  // What the point's own fields hold afterwards; "old" where they keep their text.
  QTest::addColumn<QString>("areaX");
  QTest::addColumn<QString>("areaY");
  QTest::addColumn<QString>("count");
  QTest::addColumn<bool>("shownAsTyped");
  QTest::addColumn<bool>("marker");

  const QString old = "old";
  // Adding 5 to 1E+39 changes nothing in double precision, so this text serves both the row with a
  // huge x and the row with a huge negative y.
  const QString huge = Q(NumberText(1E+39));
  // At 1:1 the area position is 5 + -2 = 3 and 5 - 3 = 2.
  QTest::newRow("point 1 from -2, 3")
      << 1 << u"1"_s << u"0"_s << u"-2"_s << u"3"_s << u"3"_s << u"2"_s << u"1"_s << true << true;
  QTest::newRow("point 1 while both are set")
      << 1 << u"1"_s << u"2"_s << u"-2"_s << u"3"_s << u"3"_s << u"2"_s << u"1"_s << true << true;
  // The boxes take the typed characters, including the trailing zero and the leading blank. The
  // area fields hold the computed 5 + 2.5 = 7.5 and 5 + 1.25 = 6.25.
  QTest::newRow("typed 2.50 copied as typed") << 1 << u"1"_s << u"0"_s << u"2.50"_s << u" -1.25"_s
                                              << u"7.5"_s << u"6.25"_s << u"1"_s << true << true;
  // 5 + 1 * 2 = 7 and 5 - (-1 * 2) = 7.
  QTest::newRow("point 2 at 1:2") << 2 << u"2"_s << u"1"_s << u"1"_s << u"-1"_s << u"7"_s << u"7"_s
                                  << u"2"_s << true << true;
  QTest::newRow("point 1, valid X and empty Y")
      << 1 << u"1"_s << u"2"_s << u"-2"_s << u""_s << u"3"_s << old << u"2"_s << false << false;
  // For point 2 the count is set before anything converts, so it reads "2" although X fails at
  // once. For point 1 it is set after the conversions: the last row starts at "0" and stays there.
  QTest::newRow("point 2, letters as X")
      << 2 << u"1"_s << u"0"_s << u"abc"_s << u"1"_s << old << old << u"2"_s << false << false;
  QTest::newRow("point 2, valid X and empty Y")
      << 2 << u"1"_s << u"0"_s << u"1"_s << u""_s << u"6"_s << old << u"2"_s << false << false;
  // 1E+39 fits a double but not a float, whose limit is about 3.4E+38. The failure comes with the
  // marker, after the count, the area fields and the boxes have been written.
  QTest::newRow("point 1 beyond single precision: all but the marker")
      << 1 << u"1"_s << u"0"_s << u"1E+39"_s << u"0"_s << huge << u"5"_s << u"1"_s << true << false;
  QTest::newRow("point 2 beyond single precision: all but the marker")
      << 2 << u"1"_s << u"0"_s << u"0"_s << u"-1E+39"_s << u"5"_s << huge << u"2"_s << true
      << false;
  // 1E+308 * 10 exceeds the double range of about 1.8E+308, so the first conversion fails before
  // any write.
  QTest::newRow("point 1, product with the scale beyond double")
      << 1 << u"10"_s << u"0"_s << u"1E+308"_s << u"0"_s << old << old << u"0"_s << false << false;
}

void PointEntryTest::keyIn() {
  QFETCH(int, point);
  QFETCH(QString, cm);
  QFETCH(QString, startCount);
  QFETCH(QString, xText);
  QFETCH(QString, yText);
  QFETCH(QString, areaX);
  QFETCH(QString, areaY);
  QFETCH(QString, count);
  QFETCH(bool, shownAsTyped);
  QFETCH(bool, marker);

  PlotState state = MarkedState(startCount);
  PlotState expected = state;
  expected.PointCount = count.toStdString();
  std::string& expectedAreaX = point == 1 ? expected.P1AreaX : expected.P2AreaX;
  std::string& expectedAreaY = point == 1 ? expected.P1AreaY : expected.P2AreaY;
  if (areaX != "old") {
    expectedAreaX = areaX.toStdString();
  }
  if (areaY != "old") {
    expectedAreaY = areaY.toStdString();
  }
  if (shownAsTyped) {
    (point == 1 ? expected.X1 : expected.X2) = xText.toStdString();
    (point == 1 ? expected.Y1 : expected.Y2) = yText.toStdString();
  }
  FakeSurface surface;
  FakeMessages messages;
  QStringList seenWhileOpen;
  // Reads the state while the message is still open, which tells completed steps from ones that
  // would follow only after it is closed.
  messages.whileOpen = [&] { seenWhileOpen = Texts(state); };

  SetPointFromKeyIn(state, Ratio("1", cm), surface, messages, point, xText.toStdString(),
                    yText.toStdString());

  QCOMPARE(Texts(state), Texts(expected));
  if (marker) {
    // The rows that expect a marker give numbers for both positions; toFloat would turn "old" into
    // 0.
    QCOMPARE(Q(surface.calls),
             QStringList{Q(CircleCall(areaX.toFloat(), areaY.toFloat(), PenColour::Fore))});
    QVERIFY(Q(messages.shown).isEmpty());
  } else {
    QVERIFY(Q(surface.calls).isEmpty());
    QCOMPARE(Q(messages.shown), QStringList{kKeyInFailureMessage});
    // A repaint behind the message sees the completed steps.
    QCOMPARE(seenWhileOpen, Texts(expected));
  }
}

QTEST_GUILESS_MAIN(PointEntryTest)
#include "test_pointentry.moc"
