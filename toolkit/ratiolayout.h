// Where a ratio "units : cm" stands between two controls: side by side in the room between them,
// centred, in as large a font as fits there. A ratio too wide for it at a size takes room on one
// side, as far as it needs and may, moving the control there; a ratio too wide for all of that
// even in the smallest font is shortened with an ellipsis. Its ink keeps a clear pixel from the
// controls on either side, and no glyph is cut by its box.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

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
  // The room the parts take: the one given, or that grown on the side it may grow; the control
  // on that side stands in the column beyond it.
  QRect room;
};

// The room is the rectangle between the two controls at their places, in the window's logical
// pixels: from the column after the left one to the column before the right one. It may grow up
// to widest, which holds it and reaches beyond it on one side, left or right.
RatioLayout LayOutRatio(const QWidget& widget, const QFont& fullFont, const QString& units,
                        const QString& cm, const QRect& room, const QRect& widest);

// LayOutRatio for one place that shows ratio after ratio: a ratio laid out there before, in the
// same font, room and screen, gets the layout it got then without being measured again (a spin
// goes back and forth over the same few ratios, and each layout measures three texts in several
// font sizes).
class RememberedRatioLayouts {
 public:
  const RatioLayout& LayOut(const QWidget& widget, const QFont& fullFont, const QString& units,
                            const QString& cm, const QRect& room, const QRect& widest);

 private:
  struct Remembered {
    QFont fullFont;
    QString units;
    QString cm;
    QRect room;
    QRect widest;
    int dpiX = 0;
    int dpiY = 0;
    RatioLayout layout;
  };
  static constexpr std::size_t kKept = 32;
  std::vector<Remembered> remembered;  // the latest last
};

}  // namespace tarvelo
