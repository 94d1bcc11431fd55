// Where a ratio "units : cm" stands between two controls: side by side in the room between them,
// centred, in as large a font as fits there. A ratio too wide for it at a size takes room to the
// right, as far as it needs and may, moving the right control; a ratio too wide for all of that
// even in the smallest font is shortened with an ellipsis. Its ink keeps a clear pixel from the
// controls on either side, and no glyph is cut by its box.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <array>

class QWidget;

namespace tarvelo {

// The three parts in the order units, colon, cm.
inline constexpr int kRatioParts = 3;

struct RatioPart {
  // The parts tile the room, so that nothing of an earlier, wider ratio stays beside them.
  QRect box;
  // Where the text starts in the box, from its left edge, and how far it drops to stand on the
  // full font's baseline.
  int indent = 0;
  int drop = 0;
  // What the part shows: the whole text, or its leading characters and an ellipsis.
  QString shown;
};

struct RatioLayout {
  QFont font;
  std::array<RatioPart, kRatioParts> parts;
  bool shortened = false;
  // The room the parts take: the one given, or that grown to the right; the right control stands
  // in the column after it.
  QRect room;
};

// The room is the rectangle between the two controls at their places, in the window's logical
// pixels: from the column after the left one to the column before the right one. It may grow to
// the right up to the column farthestRight.
RatioLayout LayOutRatio(const QWidget& widget, const QFont& fullFont, const QString& units,
                        const QString& cm, const QRect& room, int farthestRight);

}  // namespace tarvelo
