// What the program keeps between runs of Qt's own settings: nothing.
#pragma once

namespace tarvelo {

// Qt's file dialog keeps its history and last folder in the user's settings of all Qt programs
// (QtProject.conf) and reads them back at the next run. The program keeps nothing between runs:
// Qt's user settings are pointed where no file or folder can be made, on any system, so the
// dialog starts afresh each run and nothing is written or created anywhere. Set once, before the
// first window.
void KeepNoQtSettings();

}  // namespace tarvelo
