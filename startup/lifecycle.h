// How the program ends.
#pragma once

namespace tarvelo {

// Closes every window and leaves the event loop with status 0. Later calls do nothing.
void EndProgram();

}  // namespace tarvelo
