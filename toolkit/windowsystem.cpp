/*
 * Both answers rest on Qt's platform name, whose prefix also covers "wayland-egl".
 */
#include "toolkit/windowsystem.h"

#include <QGuiApplication>

namespace tarvelo {

bool OnWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool DesktopDialogsHaveAParent() {
  return !OnWayland();
}

}  // namespace tarvelo
