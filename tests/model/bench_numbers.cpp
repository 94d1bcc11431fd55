// ParseNumber on texts of a megabyte and two: the cost per byte must stay flat as the text grows.
#include <QElapsedTimer>
#include <QObject>
#include <QTest>
#include <algorithm>
#include <optional>
#include <string>

#include "model/numbers.h"

using namespace tarvelo;

// Feeds ParseNumber very long texts of several shapes, to check both what it makes of them and how
// its time grows. The table kShapes drives both tests: each entry builds a text of a requested
// size and states the value or failure due. One test verifies the outcome and then benchmarks the
// call; the other only prints costs, which a person has to judge.
Q_DECLARE_METATYPE(std::string)

namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

struct Outcome {
  std::optional<double> value;
  std::optional<FailureKind> failure;
};

Outcome Parse(const std::string& text) {
  Outcome outcome;
  try {
    outcome.value = ParseNumber(text);
  } catch (const CalculationFailure& failure) {
    outcome.failure = failure.kind();
  }
  return outcome;
}

// The best of a few runs, in nanoseconds per byte.
double CostPerByte(const std::string& text) {
  double best = 0;
  for (int run = 0; run < 5; ++run) {
    QElapsedTimer timer;
    timer.start();
    Parse(text);
    const auto elapsed = static_cast<double>(timer.nsecsElapsed());
    // The first run replaces the initial 0, which would otherwise stay the minimum for good.
    best = run == 0 ? elapsed : std::min(best, elapsed);
  }
  return best / static_cast<double>(text.size());
}

// Each shape of long text at a given size, with what ParseNumber must make of it.
struct Shape {
  const char* name;
  std::string (*make)(std::size_t size);
  std::optional<double> value;
  std::optional<FailureKind> failure;
};

// Every maker returns exactly the requested number of bytes, for example 3 + (n - 4) + 1 = n for
// the long exponent, so costs at one size are comparable. Sizes must be at least 4, or n - 4 wraps
// around. An entry sets either the value or the failure and leaves the other empty.
const Shape kShapes[] = {
    {"leading zeros", [](std::size_t n) { return std::string(n - 1, '0') + "1"; }, 1.0, {}},
    {"long fraction",
     [](std::size_t n) { return "0." + std::string(n - 2, '5'); },
     0.5555555555555556,
     {}},
    {"long exponent", [](std::size_t n) { return "5E-" + std::string(n - 4, '0') + "1"; }, 0.5, {}},
    {"blanks around",
     [](std::size_t n) { return std::string(n / 2, ' ') + "2" + std::string(n - n / 2 - 1, '\t'); },
     2.0,
     {}},
    {"digits beyond the range",
     [](std::size_t n) { return std::string(n, '9'); },
     {},
     FailureKind::Overflow},
    {"digits then a letter",
     [](std::size_t n) { return std::string(n - 1, '1') + "x"; },
     {},
     FailureKind::NotANumber},
    {"two full stops at the end",
     [](std::size_t n) { return std::string(n - 2, '7') + ".."; },
     {},
     FailureKind::NotANumber},
    {"a letter first",
     [](std::size_t n) { return "x" + std::string(n - 1, '1'); },
     {},
     FailureKind::NotANumber},
};

}  // namespace

class BenchNumbers : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test finds the rows for parseLongText by the _data suffix, so the two must be renamed
  // together.
  void parseLongText_data();
  void parseLongText();
  void costPerByteStaysFlat();
};

void BenchNumbers::parseLongText_data() {
  QTest::addColumn<int>("shape");
  QTest::addColumn<int>("megabytes");
  for (int shape = 0; shape < static_cast<int>(std::size(kShapes)); ++shape) {
    for (const int megabytes : {1, 2}) {
      QTest::addRow("%s, %d MB", kShapes[shape].name, megabytes) << shape << megabytes;
    }
  }
}

void BenchNumbers::parseLongText() {
  QFETCH(int, shape);
  QFETCH(int, megabytes);
  const Shape& kind = kShapes[shape];
  const std::string text = kind.make(static_cast<std::size_t>(megabytes) * kMegabyte);

  // The outcome is checked before timing starts, and the text is already built, so the benchmark
  // measures the parse alone.
  const Outcome outcome = Parse(text);
  QCOMPARE(outcome.value, kind.value);
  QCOMPARE(outcome.failure, kind.failure);

  QBENCHMARK {
    Parse(text);
  }
}

// Prints the cost per byte at 1, 2 and 4 MB; linear time keeps the three close together.
void BenchNumbers::costPerByteStaysFlat() {
  for (const Shape& kind : kShapes) {
    double cost[3];
    for (int step = 0; step < 3; ++step) {
      // The shift gives 1, 2 and 4 MB. With linear time the last ratio printed is near 1; with
      // quadratic time it would be near 4.
      cost[step] = CostPerByte(kind.make((std::size_t{1} << step) * kMegabyte));
    }
    qInfo("%-26s ns/byte at 1 MB %.3f, 2 MB %.3f, 4 MB %.3f; 4 MB / 1 MB per byte %.2f", kind.name,
          cost[0], cost[1], cost[2], cost[2] / cost[0]);
  }
}

QTEST_GUILESS_MAIN(BenchNumbers)
#include "bench_numbers.moc"
