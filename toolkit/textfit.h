// Texts that must show whole in a box of fixed width: the font gives up size only as far as it
// must, and never below the smallest size that still reads well.
#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QWidget;

namespace tarvelo {

inline constexpr double kSmallestPoints = 7.5;

// The width the text takes in this font on the widget's screen, its glyphs' overhang included.
double TextWidth(const QWidget& widget, const QFont& font, const QString& text);

// The largest of the font's own size and the smaller ones, in quarter points down to
// kSmallestPoints, that fits as the caller judges; none when not even the smallest fits. This is
// the program's one way of giving up font size. A text that fits at a size fits at every smaller
// one, so the smaller sizes are searched by halving, from largestPossible where the caller knows
// that no larger one fits; the last size judged is the one returned, so a caller may keep what
// its judgement worked out.
std::optional<QFont> LargestFittingFont(const QFont& fullFont,
                                        const std::function<bool(const QFont&)>& fits,
                                        double largestPossible = 0);

// The font at its own size or smaller, in quarter points, at which the text fits the width; at
// kSmallestPoints when even that is too wide.
QFont FittingFont(const QWidget& widget, const QFont& fullFont, const QString& text, double width);

// Shows the text in the label, in the full font or as much smaller as fits the width.
void ShowFitted(QLabel& label, const QFont& fullFont, const QString& text, int width);

}  // namespace tarvelo
