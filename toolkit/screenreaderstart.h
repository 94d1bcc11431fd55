// A screen reader started after the program: the program is served to it from then on, as to one
// that listened from the start.
#pragma once

namespace tarvelo {

// Follows the desktop's accessibility status on the session bus from here on; later calls do
// nothing.
void FollowScreenReadersStartedLater();

}  // namespace tarvelo
