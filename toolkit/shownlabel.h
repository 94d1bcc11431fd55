// A label that paints a text of its owner's choosing, at a place of its owner's choosing: text()
// stays the whole text for whoever reads the label (a screen reader, the program's state), while
// what it paints may be that text shortened, set in from the label's corner.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <vector>

namespace tarvelo {

class ShownTextLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // Paints the given text with the top-left corner of its line at that point of the label.
  void ShowAs(const QString& shown, QPoint lineCorner);
  // What the label paints.
  QString ShownText() const { return placed ? shown : text(); }
  QPoint LineCorner() const { return placed ? lineCorner : contentsRect().topLeft(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // A text's glyphs, shaped once for the font, screen and direction they were shaped in: a label
  // repaints far more often than it is given a new text (a centred ratio moves all its parts, and
  // a spin goes back and forth over the same few numbers).
  struct Shaped {
    QString text;
    QFont font;
    int dpi = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    double ascent = 0;
    QList<QGlyphRun> runs;
  };
  const Shaped& ShapedText();

  bool placed = false;
  QString shown;
  QPoint lineCorner;
  static constexpr std::size_t kKeptShapes = 8;
  std::vector<Shaped> shapes;  // the latest last
};

}  // namespace tarvelo
