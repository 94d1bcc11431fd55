#include "toolkit/appicon.h"

#include <QtGlobal>

// The icon lives in a static library, so its resource must be registered by hand before first use.
static void RegisterIconResource() {
  Q_INIT_RESOURCE(tarvelo);
}

namespace tarvelo {

QIcon ApplicationIcon() {
  [[maybe_unused]] static const bool registered = (RegisterIconResource(), true);
  return QIcon(QStringLiteral(":/tarvelo/tarvelo.png"));
}

}  // namespace tarvelo
