#include "toolkit/ratiolayout.h"

#include <QFontMetricsF>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "toolkit/textfit.h"

namespace tarvelo {

namespace {

// At least one pixel of the ratio's ink apart: a number and the colon, the ink and a neighbour.
constexpr int kInkGap = 1;
constexpr double kPointStep = 0.25;
const QString kColon = QStringLiteral(":");
const QString kEllipsis = QStringLiteral("\u2026");

// The columns a text's ink touches, from its origin; the end is the first column past the ink.
struct Ink {
  int start = 0;
  int end = 0;
};

Ink InkOf(const QFontMetricsF& metrics, const QString& text) {
  const QRectF ink = metrics.tightBoundingRect(text);
  if (ink.isEmpty()) return {};
  return {static_cast<int>(std::floor(ink.left())), static_cast<int>(std::ceil(ink.right()))};
}

int Drop(const QWidget& widget, const QFont& full, const QFont& font) {
  return static_cast<int>(
      std::lround(QFontMetricsF(full, &widget).ascent() - QFontMetricsF(font, &widget).ascent()));
}

// The three parts side by side, each number a pixel or more from the colon, centred in the room;
// nullopt when they do not fit it.
std::optional<RatioLayout> Spread(const QWidget& widget, const QFont& full, const QFont& font,
                                  const QString& units, const QString& cm, int extraGap,
                                  const QRect& room) {
  const QFontMetricsF metrics(font, &widget);
  // The columns the ink may take, a clear one inside each end of the room.
  const int inkStart = room.left() + kInkGap;
  const int inkEnd = room.right() + 1 - kInkGap;
  const Ink unitsInk = InkOf(metrics, units);
  const Ink colonInk = InkOf(metrics, kColon);
  const Ink cmInk = InkOf(metrics, cm);
  const int gap = kInkGap + extraGap;
  int unitsOrigin = inkStart - unitsInk.start;
  int colonOrigin = unitsOrigin + unitsInk.end + gap - colonInk.start;
  int cmOrigin = colonOrigin + colonInk.end + gap - cmInk.start;
  const int end = cmOrigin + cmInk.end;
  if (end > inkEnd) return std::nullopt;
  const int shift = (inkEnd - end) / 2;
  unitsOrigin += shift;
  colonOrigin += shift;
  cmOrigin += shift;
  // Each box but the last ends where its ink does.
  const int top = room.top();
  const int height = room.height();
  const int unitsStart = room.left();
  const int colonStart = unitsOrigin + unitsInk.end;
  const int cmStart = colonOrigin + colonInk.end;
  const int drop = Drop(widget, full, font);
  RatioLayout layout;
  layout.font = font;
  layout.parts[0] = RatioPart{QRect(unitsStart, top, colonStart - unitsStart, height),
                              unitsOrigin - unitsStart, drop, units};
  layout.parts[1] = RatioPart{QRect(colonStart, top, cmStart - colonStart, height),
                              colonOrigin - colonStart, drop, kColon};
  layout.parts[2] = RatioPart{QRect(cmStart, top, room.right() + 1 - cmStart, height),
                              cmOrigin - cmStart, drop, cm};
  return layout;
}

// The widest gap that fits, up to a space: the ratio reads "10 : 25" where it can.
std::optional<RatioLayout> SpreadWithWidestGap(const QWidget& widget, const QFont& full,
                                               const QFont& font, const QString& units,
                                               const QString& cm, const QRect& room) {
  const int space = static_cast<int>(
      std::lround(QFontMetricsF(font, &widget).horizontalAdvance(QStringLiteral(" "))));
  for (int extra = std::max(0, space - kInkGap); extra >= 0; --extra) {
    if (auto layout = Spread(widget, full, font, units, cm, extra, room)) return layout;
  }
  return std::nullopt;
}

QString Shortened(const QString& text, qsizetype kept) {
  return kept >= text.size() ? text : text.left(kept) + kEllipsis;
}

}  // namespace

RatioLayout LayOutRatio(const QWidget& widget, const QFont& fullFont, const QString& units,
                        const QString& cm, const QRect& room) {
  QFont font = fullFont;
  for (double points = fullFont.pointSizeF(); points >= kSmallestPoints; points -= kPointStep) {
    font.setPointSizeF(points);
    if (auto layout = SpreadWithWidestGap(widget, fullFont, font, units, cm, room)) {
      return *layout;
    }
  }
  // Too wide even at the smallest size: the wider number gives up its last digits, one at a
  // time, to an ellipsis that shows where digits are left out.
  font.setPointSizeF(kSmallestPoints);
  const QFontMetricsF metrics(font, &widget);
  qsizetype unitsKept = units.size();
  qsizetype cmKept = cm.size();
  while (unitsKept > 0 || cmKept > 0) {
    const QString unitsShown = Shortened(units, unitsKept);
    const QString cmShown = Shortened(cm, cmKept);
    if (auto layout = Spread(widget, fullFont, font, unitsShown, cmShown, 0, room);
        layout && (unitsKept < units.size() || cmKept < cm.size())) {
      layout->shortened = true;
      return *layout;
    }
    const bool unitsWider =
        metrics.horizontalAdvance(unitsShown) >= metrics.horizontalAdvance(cmShown);
    if ((unitsWider && unitsKept > 0) || cmKept == 0) {
      --unitsKept;
    } else {
      --cmKept;
    }
  }
  RatioLayout last = Spread(widget, fullFont, font, kEllipsis, kEllipsis, 0, room)
                         .value_or(RatioLayout{font, {}, true});
  last.shortened = true;
  return last;
}

}  // namespace tarvelo
