#include "startup/lifecycle.h"

#include <QApplication>

namespace tarvelo {

void EndProgram() {
  // Closing the windows below reaches this again through their own close signals.
  static bool ended = false;
  if (ended || QCoreApplication::instance() == nullptr) return;
  ended = true;
  QApplication::closeAllWindows();
  QCoreApplication::exit(0);
}

}  // namespace tarvelo
