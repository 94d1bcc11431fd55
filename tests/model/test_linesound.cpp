// The line as sound, heard back from its samples: the pitch at a moment, the stereo position, the
// static below the X axis, the tick at the Y axis, the length; and the trace's steps in words.
#include <QObject>
#include <QString>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "model/linesound.h"
#include "tests/model/plotpoints.h"

using namespace tarvelo;
using tarvelo::test::Points;

namespace {

// The frames of a 40 ms window about the given second, within the sound.
struct Window {
  // Counted in frames, not samples: one frame is a left and a right value side by side.
  std::size_t first = 0;
  std::size_t count = 0;
};

Window Around(const StereoSound& sound, double second) {
  const auto frames = sound.Frames();
  // A sound shorter than 40 ms gives a window of all its frames, and an empty one a count of 0, so
  // frames - count below cannot wrap.
  const auto count = std::min<std::size_t>(frames, kSoundFramesPerSecond / 25);
  const auto centre = static_cast<std::size_t>(second * kSoundFramesPerSecond);
  // The subtraction is unsigned and would wrap for a moment less than 20 ms from the start, so
  // such a window begins at frame 0. Near the end, frames - count holds it inside: in a 3 s sound,
  // 2.99 s gives the last 40 ms.
  const std::size_t first = std::min(frames - count, centre > count / 2 ? centre - count / 2 : 0);
  return {first, count};
}

// The sum of the two channels, not their mean; the limit in StaticAt is set against this sum.
double Mono(const StereoSound& sound, std::size_t frame) {
  return sound.samples[2 * frame] + sound.samples[2 * frame + 1];
}

// The energy of one frequency over the window (Goertzel).
double EnergyAt(const StereoSound& sound, Window window, double hz) {
  const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / kSoundFramesPerSecond);
  double previous = 0;
  double before = 0;
  for (std::size_t at = 0; at < window.count; ++at) {
    const double now = Mono(sound, window.first + at) + coefficient * previous - before;
    before = previous;
    previous = now;
  }
  // The squared strength at hz, whatever the phase. It is not divided by the window's length, so
  // compare energies only between windows of equal count.
  return previous * previous + before * before - coefficient * previous * before;
}

// The strongest frequency from 150 to 1000 Hz, to the nearest hertz.
double PitchOf(const StereoSound& sound, double second) {
  const Window window = Around(sound, second);
  double best = 0;
  // Below the 0 that silence gives, so the first frequency tried is taken even then. A tie keeps
  // the lower frequency.
  double bestEnergy = -1;
  for (double hz = 150; hz <= 1000; hz += 1) {
    const double energy = EnergyAt(sound, window, hz);
    if (energy > bestEnergy) {
      bestEnergy = energy;
      best = hz;
    }
  }
  return best;
}

// 0 all left to 1 all right, from the two channels' loudness.
double PanOf(const StereoSound& sound, double second) {
  const Window window = Around(sound, second);
  double left = 0;
  double right = 0;
  for (std::size_t at = window.first; at < window.first + window.count; ++at) {
    left += sound.samples[2 * at] * sound.samples[2 * at];
    right += sound.samples[2 * at + 1] * sound.samples[2 * at + 1];
  }
  // With left as the cosine and right as the sine of one angle, atan2 gets the angle back whatever
  // the loudness. Equal channels give pi / 4, so 0.5; a silent right channel gives 0.
  return std::atan2(std::sqrt(right), std::sqrt(left)) / (std::numbers::pi / 2);
}

// Static is broadband, the tone below 1 kHz: the second difference leaves mostly the static.
bool StaticAt(const StereoSound& sound, double second) {
  const Window window = Around(sound, second);
  double sum = 0;
  for (std::size_t at = window.first + 2; at < window.first + window.count; ++at) {
    // A steady tone turning by w radians a frame is scaled by 2 - 2 cos w, close to 0 for a low
    // tone. Independent noise grows by about the square root of 1 + 4 + 1, or 2.4. The loop starts
    // two frames in so that both earlier frames belong to the window.
    const double bend = Mono(sound, at) - 2 * Mono(sound, at - 1) + Mono(sound, at - 2);
    sum += bend * bend;
  }
  return std::sqrt(sum / window.count) > 0.03;
}

}  // namespace

// Lets a PlotState travel as a column of test data. It has to stand outside every namespace and
// before the first use.
Q_DECLARE_METATYPE(tarvelo::PlotState)

class TestLineSound : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs a test with its rows by name, so rename a slot and its _data slot together.
  void mapsThePlaceToPitchPanAndStatic_data();
  void mapsThePlaceToPitchPanAndStatic();
  void lastsAndSays_data();
  void lastsAndSays();
  void ticksWhereTheLineCrossesTheYAxis();
  void traceStepsAlongTheLine_data();
  void traceStepsAlongTheLine();
  void traceNeedsALine_data();
  void traceNeedsALine();
};

// The expected values follow from the place: pan is (X + 5) / 10 and pitch about 440 * 2^(Y / 5).
// At 1.7 s of a 3 s sweep X is 10 * 1.7 / 3 - 5 = 0.667; on the line Y = X that gives 482 Hz and
// pan 0.567. Static is expected where Y is below 0.
void TestLineSound::mapsThePlaceToPitchPanAndStatic_data() {
  QTest::addColumn<PlotState>("state");
  QTest::addColumn<double>("second");
  QTest::addColumn<double>("hz");
  QTest::addColumn<double>("pan");
  QTest::addColumn<bool>("hasStatic");
  // Scale 1 : 1, so graph Y -5 is the bottom edge (220 Hz), 0 the middle (440), 5 the top (880).
  // clang-format off
  QTest::newRow("rising, at the left edge") << Points("2", "-5", "-5", "5", "5") << 0.02 << 220.0 << 0.0 << true;
  QTest::newRow("rising, past half way") << Points("2", "-5", "-5", "5", "5") << 1.7 << 482.0 << 0.567 << false;
  QTest::newRow("rising, at the right edge") << Points("2", "-5", "-5", "5", "5") << 2.98 << 880.0 << 1.0 << false;
  QTest::newRow("rising, a quarter in, below the axis") << Points("2", "-5", "-5", "5", "5") << 0.75 << 311.0 << 0.25 << true;
  // The points lie at X -4 and 4, yet the sound starts at X -5 with Y 5: the sweep covers the
  // plot's whole width, not just the stretch between the points.
  QTest::newRow("falling, at the left edge") << Points("2", "-4", "4", "4", "-4") << 0.02 << 880.0 << 0.0 << false;
  QTest::newRow("falling, at the right edge") << Points("2", "-4", "4", "4", "-4") << 2.98 << 220.0 << 1.0 << true;
  QTest::newRow("horizontal at Y 2, early") << Points("2", "-1", "2", "3", "2") << 0.5 << 580.0 << 1.0 / 6 << false;
  QTest::newRow("horizontal at Y 2, late") << Points("2", "-1", "2", "3", "2") << 2.5 << 580.0 << 5.0 / 6 << false;
  QTest::newRow("horizontal at Y -3, all static") << Points("2", "-1", "-3", "3", "-3") << 1.0 << 289.0 << 1.0 / 3 << true;
  // A vertical line has no width to sweep, so time runs up Y from -5 to 5 while the pan stays at
  // (-3 + 5) / 10 = 0.2.
  QTest::newRow("vertical at X -3, from the bottom") << Points("2", "-3", "1", "-3", "4") << 0.02 << 220.0 << 0.2 << true;
  QTest::newRow("vertical at X -3, at the top") << Points("2", "-3", "1", "-3", "4") << 2.98 << 880.0 << 0.2 << false;
  QTest::newRow("one point") << Points("1", "2", "-1") << 0.2 << 383.0 << 0.7 << true;
  // No line can be laid through these, so the one place sounds as a single point does.
  QTest::newRow("two points in one place") << Points("2", "-5", "5", "-5", "5") << 0.2 << 880.0 << 0.0 << false;
  // clang-format on
}

void TestLineSound::mapsThePlaceToPitchPanAndStatic() {
  QFETCH(PlotState, state);
  QFETCH(double, second);
  QFETCH(double, hz);
  QFETCH(double, pan);
  QFETCH(bool, hasStatic);
  const LineSound line = SoundOfLine(state, ScaleRatio{}, AccuracySetting{});
  QVERIFY(line.spoken == nullptr);
  // The limit is relative because pitch is heard by ratio: 6.6 Hz at 220, 26.4 Hz at 880. It also
  // covers the glide: 0.02 s into the rising line the pitch is already about 222 Hz.
  QVERIFY2(std::abs(PitchOf(line.sound, second) - hz) <= hz * 0.03,
           qPrintable(QString::number(PitchOf(line.sound, second))));
  // An absolute limit, since the expected pan can be 0.
  QVERIFY2(std::abs(PanOf(line.sound, second) - pan) <= 0.03,
           qPrintable(QString::number(PanOf(line.sound, second))));
  QCOMPARE(StaticAt(line.sound, second), hasStatic);
}

void TestLineSound::lastsAndSays_data() {
  QTest::addColumn<PlotState>("state");
  QTest::addColumn<double>("seconds");
  QTest::addColumn<QString>("spoken");
  // clang-format off
  QTest::newRow("no points") << Points("0", "1", "2") << 0.0 << kPlaceTwoPointsToHear;
  QTest::newRow("one point") << Points("1", "1", "2") << kPointToneSeconds << "";
  QTest::newRow("a line") << Points("2", "1", "2", "3", "5") << kSweepSeconds << "";
  QTest::newRow("a vertical line") << Points("2", "1", "2", "1", "5") << kSweepSeconds << "";
  // The count says one point, but an empty text is no number, so there is nothing to sound.
  QTest::newRow("a box emptied by Reset") << Points("1", "", "") << 0.0 << kPlaceTwoPointsToHear;
  // Y runs from 17.5 to 22.5 over the plot's width, so the sweep keeps its full length in silence
  // and the message says why.
  QTest::newRow("a line above the plot") << Points("2", "0", "20", "1", "20.5") << kSweepSeconds << kLineOffThePlot;
  // Y = 20 X is on the plot from X -0.25 to 0.25 only, about 0.15 s of the 3 s. That is enough for
  // sound without a message.
  QTest::newRow("a steep line, partly on the plot") << Points("2", "0", "0", "1", "20") << kSweepSeconds << "";
  // clang-format on
}

void TestLineSound::lastsAndSays() {
  QFETCH(PlotState, state);
  QFETCH(double, seconds);
  QFETCH(QString, spoken);
  const LineSound line = SoundOfLine(state, ScaleRatio{}, AccuracySetting{});
  QCOMPARE(line.sound.Seconds(), seconds);
  // A null spoken means there is nothing to say; the rows write it as an empty text.
  QCOMPARE(QString::fromLatin1(line.spoken == nullptr ? "" : line.spoken), spoken);
  // Compared by size without sign, as a peak may be negative. An empty sound gives end(), which
  // both checks below test before reading it.
  const auto loudest = std::max_element(line.sound.samples.begin(), line.sound.samples.end(),
                                        [](float a, float b) { return std::abs(a) < std::abs(b); });
  // Never clipped; silent only where nothing of the line lies on the plot.
  if (loudest != line.sound.samples.end()) QVERIFY(std::abs(*loudest) <= 1.0f);
  QCOMPARE(loudest != line.sound.samples.end() && std::abs(*loudest) > 0.1f,
           seconds > 0 && spoken.isEmpty());
}

void TestLineSound::ticksWhereTheLineCrossesTheYAxis() {
  // Y 2 keeps the line above the X axis, so no broadband static adds to the 3000 Hz energy, and
  // the tone near 580 Hz lies far below it. X is 0 half way, at 1.5 s.
  const LineSound line =
      SoundOfLine(Points("2", "-1", "2", "3", "2"), ScaleRatio{}, AccuracySetting{});
  const auto tickAt = [&](double second) {
    return EnergyAt(line.sound, Around(line.sound, second), 3000.0);
  };
  // A hundredfold energy is a tenfold amplitude.
  QVERIFY(tickAt(1.5) > 100 * tickAt(1.0));
  QVERIFY(tickAt(1.5) > 100 * tickAt(2.0));
  // A vertical line meets the axis nowhere.
  const LineSound vertical =
      SoundOfLine(Points("2", "0", "-2", "0", "2"), ScaleRatio{}, AccuracySetting{});
  // This line lies on the Y axis all the way, and 1.5 s is where it passes Y 0.
  QVERIFY(EnergyAt(vertical.sound, Around(vertical.sound, 1.5), 3000.0) < tickAt(1.5) / 100);
}

void TestLineSound::traceStepsAlongTheLine_data() {
  QTest::addColumn<PlotState>("state");
  QTest::addColumn<QString>("digits");
  // F forward, B back, S the start edge, E the end edge; what is said at the start, then after
  // each.
  QTest::addColumn<QString>("keys");
  // One text more than there are keys, as the first is the start's.
  QTest::addColumn<QStringList>("said");
  // clang-format off
  QTest::newRow("gradient 0.5 from the origin") << Points("2", "0", "0", "2", "1") << "2" << "FSEF" << QStringList{"X 0, Y 0", "X 1, Y 0.5", "X -5, Y -2.5", "X 5, Y 2.5", "X 5, Y 2.5"};
  // Point 1 at X 1.4 starts the trace at X 1, where the line Y = 1.4 - X is at 0.4; the steps then
  // go by whole grid lines.
  QTest::newRow("starts at the grid line nearest point 1") << Points("2", "1.4", "0", "2.4", "-1") << "2" << "BB" << QStringList{"X 1, Y 0.4", "X 0, Y 1.4", "X -1, Y 2.4"};
  QTest::newRow("rounded as Draw rounds") << Points("2", "0", "0", "3", "1") << "1" << "F" << QStringList{"X 0, Y 0", "X 1, Y 0.3"};
  // The end is the plot's edge in X, even where Y has left the plot: the value is still given,
  // with a note.
  QTest::newRow("beyond the top edge") << Points("2", "0", "0", "1", "3") << "2" << "E" << QStringList{"X 0, Y 0", "X 5, Y 15, off the plot"};
  // With X fixed the steps go along Y, from point 1's Y of -1 up to 0, and the start edge is the
  // bottom.
  QTest::newRow("vertical: bottom to top") << Points("2", "2", "-1", "2", "3") << "2" << "FS" << QStringList{"X 2, Y -1", "X 2, Y 0", "X 2, Y -5"};
  // clang-format on
}

void TestLineSound::traceStepsAlongTheLine() {
  QFETCH(PlotState, state);
  QFETCH(QString, digits);
  QFETCH(QString, keys);
  QFETCH(QStringList, said);
  AccuracySetting accuracy;
  accuracy.AccuracyDigits = digits.toStdString();
  std::optional<LineTrace> trace = LineTrace::Start(state, ScaleRatio{}, accuracy);
  // A failed QVERIFY leaves the test here, so the trace is not read when empty.
  QVERIFY(trace.has_value());
  QStringList heard{QString::fromStdString(trace->Point().spoken)};
  // The text is kept after every key, also when the place did not change, as for F at the right
  // edge.
  for (const QChar key : keys) {
    if (key == u'F') trace->StepForward();
    if (key == u'B') trace->StepBack();
    if (key == u'S') trace->ToStart();
    if (key == u'E') trace->ToEnd();
    heard << QString::fromStdString(trace->Point().spoken);
  }
  QCOMPARE(heard, said);
}

void TestLineSound::traceNeedsALine_data() {
  QTest::addColumn<PlotState>("state");
  // clang-format off
  QTest::newRow("no points") << Points("0", "0", "0", "1", "1");
  // The second pair holds good numbers, so it is the count alone that rules out a line.
  QTest::newRow("one point") << Points("1", "0", "0", "1", "1");
  QTest::newRow("two points in one place") << Points("2", "1", "1", "1", "1");
  QTest::newRow("a box that is no number") << Points("2", "", "1", "2", "2");
  // clang-format on
}

void TestLineSound::traceNeedsALine() {
  QFETCH(PlotState, state);
  QVERIFY(!LineTrace::Start(state, ScaleRatio{}, AccuracySetting{}).has_value());
}

// Makes no application object, so a test added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestLineSound)
#include "test_linesound.moc"
