// Where a ratio "units : cm" stands between two controls: side by side in the room between them,
// in as large a font as fits there, and shortened with an ellipsis when even the smallest font is
// too wide. Its ink keeps a clear pixel from the controls on either side, and no glyph is cut by
// its box.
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
};

// The room is the rectangle between the two controls, in the window's logical pixels: from the
// column after the left one to the column before the right one.
RatioLayout LayOutRatio(const QWidget& widget, const QFont& fullFont, const QString& units,
                        const QString& cm, const QRect& room);

}  // namespace tarvelo
