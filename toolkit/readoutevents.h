// A box that follows the pointer (the live readout) changes its text at every move. A screen
// reader is told of its text and caret once the box has kept them for a tenth of a second, or
// once a second while they keep changing, with the text as it then stands: it is not kept busy
// by the moves, and reads the box as it is. What the box shows follows every move.
#pragma once

class QLineEdit;

namespace tarvelo {

// How long the box keeps its text before a screen reader is told of it, and how long at most a
// change waits while the box keeps changing.
inline constexpr int kReadoutQuietMs = 100;
inline constexpr int kReadoutHeldAtMostMs = 1000;

void TellReadoutSparingly(QLineEdit& box);

}  // namespace tarvelo
