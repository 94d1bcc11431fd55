// The program's start: the main window first, then the start-up window in front of it.
#pragma once

namespace tarvelo {

class AboutBox;
class Form1;

// Needs the application object; the windows live until the event loop ends.
void StartProgram();

// The program's windows once StartProgram has run, else nullptr.
Form1* MainWindow();
AboutBox* StartupWindow();

}  // namespace tarvelo
