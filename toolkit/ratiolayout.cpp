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

// What a font size's layouts need of it, measured once for all the gaps tried there.
struct Measured {
  QFont font;
  int drop = 0;
  Ink units;
  Ink colon;
  Ink cm;
};

Measured Measure(const QWidget& widget, const QFont& full, const QFont& font,
                 const QFontMetricsF& metrics, const QString& units, const QString& cm) {
  return {font, Drop(widget, full, font), InkOf(metrics, units), InkOf(metrics, kColon),
          InkOf(metrics, cm)};
}

// The room's width the three parts take side by side, each number gap columns from the colon's
// ink, with a clear column at either end.
int NeededWidth(const Measured& measured, int gap) {
  return kInkGap + (measured.units.end - measured.units.start) + gap +
         (measured.colon.end - measured.colon.start) + gap + (measured.cm.end - measured.cm.start) +
         kInkGap;
}

// The three parts side by side, each number a pixel or more from the colon, centred in the room;
// nullopt when they do not fit it.
std::optional<RatioLayout> Spread(const Measured& measured, const QString& units, const QString& cm,
                                  int extraGap, const QRect& room) {
  const int gap = kInkGap + extraGap;
  const int spare = room.width() - NeededWidth(measured, gap);
  if (spare < 0) return std::nullopt;
  const Ink& unitsInk = measured.units;
  const Ink& colonInk = measured.colon;
  const Ink& cmInk = measured.cm;
  const int unitsOrigin = room.left() + kInkGap + spare / 2 - unitsInk.start;
  const int colonOrigin = unitsOrigin + unitsInk.end + gap - colonInk.start;
  const int cmOrigin = colonOrigin + colonInk.end + gap - cmInk.start;
  // Each box but the last ends where its ink does.
  const int top = room.top();
  const int height = room.height();
  const int unitsStart = room.left();
  const int colonStart = unitsOrigin + unitsInk.end;
  const int cmStart = colonOrigin + colonInk.end;
  const int drop = measured.drop;
  RatioLayout layout;
  layout.font = measured.font;
  layout.room = room;
  layout.parts[0] = RatioPart{QRect(unitsStart, top, colonStart - unitsStart, height),
                              unitsOrigin - unitsStart, drop, units};
  layout.parts[1] = RatioPart{QRect(colonStart, top, cmStart - colonStart, height),
                              colonOrigin - colonStart, drop, kColon};
  layout.parts[2] = RatioPart{QRect(cmStart, top, room.right() + 1 - cmStart, height),
                              cmOrigin - cmStart, drop, cm};
  return layout;
}

// In this font: in the room as it is, with the widest gap that fits there, up to a space (the
// ratio reads "10 : 25" where it can); else in the room grown as far as the widest gap that fits
// the widest room needs, on the side the widest room reaches beyond it.
std::optional<RatioLayout> SpreadAtSize(const QWidget& widget, const QFont& full, const QFont& font,
                                        const QString& units, const QString& cm, const QRect& room,
                                        const QRect& widest) {
  const QFontMetricsF metrics(font, &widget);
  const Measured measured = Measure(widget, full, font, metrics, units, cm);
  const int space = static_cast<int>(std::lround(metrics.horizontalAdvance(QStringLiteral(" "))));
  const int widestExtra = std::max(0, space - kInkGap);
  for (int extra = widestExtra; extra >= 0; --extra) {
    if (auto layout = Spread(measured, units, cm, extra, room)) return layout;
  }
  for (int extra = widestExtra; extra >= 0; --extra) {
    const int needed = NeededWidth(measured, kInkGap + extra);
    if (needed > widest.width()) continue;
    const QSize grown(needed, room.height());
    return Spread(measured, units, cm, extra,
                  widest.left() < room.left()
                      ? QRect(QPoint(room.right() + 1 - needed, room.top()), grown)
                      : QRect(room.topLeft(), grown));
  }
  return std::nullopt;
}

QString Shortened(const QString& text, qsizetype kept) {
  return kept >= text.size() ? text : text.left(kept) + kEllipsis;
}

}  // namespace

RatioLayout LayOutRatio(const QWidget& widget, const QFont& fullFont, const QString& units,
                        const QString& cm, const QRect& room, const QRect& widestRoom) {
  const QRect widest = widestRoom.united(room);
  std::optional<RatioLayout> layout;
  LargestFittingFont(fullFont, [&](const QFont& font) {
    layout = SpreadAtSize(widget, fullFont, font, units, cm, room, widest);
    return layout.has_value();
  });
  if (layout) return *layout;
  // Too wide even at the smallest size in the widest room: the wider number gives up its last
  // digits, one at a time, to an ellipsis that shows where digits are left out.
  QFont font = fullFont;
  font.setPointSizeF(kSmallestPoints);
  const QFontMetricsF metrics(font, &widget);
  qsizetype unitsKept = units.size();
  qsizetype cmKept = cm.size();
  while (unitsKept > 0 || cmKept > 0) {
    const QString unitsShown = Shortened(units, unitsKept);
    const QString cmShown = Shortened(cm, cmKept);
    if (auto shortened = Spread(Measure(widget, fullFont, font, metrics, unitsShown, cmShown),
                                unitsShown, cmShown, 0, widest);
        shortened && (unitsKept < units.size() || cmKept < cm.size())) {
      shortened->shortened = true;
      return *shortened;
    }
    const bool unitsWider =
        metrics.horizontalAdvance(unitsShown) >= metrics.horizontalAdvance(cmShown);
    if ((unitsWider && unitsKept > 0) || cmKept == 0) {
      --unitsKept;
    } else {
      --cmKept;
    }
  }
  RatioLayout last = Spread(Measure(widget, fullFont, font, metrics, kEllipsis, kEllipsis),
                            kEllipsis, kEllipsis, 0, widest)
                         .value_or(RatioLayout{font, {}, true, widest});
  last.shortened = true;
  return last;
}

const RatioLayout& RememberedRatioLayouts::LayOut(const QWidget& widget, const QFont& fullFont,
                                                  const QString& units, const QString& cm,
                                                  const QRect& room, const QRect& widest) {
  // The widget's screen measures the texts: its resolution is part of what was laid out.
  const int dpiX = widget.logicalDpiX();
  const int dpiY = widget.logicalDpiY();
  const auto same = [&](const Remembered& entry) {
    return entry.units == units && entry.cm == cm && entry.room == room && entry.widest == widest &&
           entry.dpiX == dpiX && entry.dpiY == dpiY && entry.fullFont == fullFont;
  };
  if (const auto found = std::find_if(remembered.begin(), remembered.end(), same);
      found != remembered.end()) {
    return found->layout;
  }
  if (remembered.size() >= kKept) remembered.erase(remembered.begin());
  remembered.push_back({fullFont, units, cm, room, widest, dpiX, dpiY,
                        LayOutRatio(widget, fullFont, units, cm, room, widest)});
  return remembered.back().layout;
}

}  // namespace tarvelo
