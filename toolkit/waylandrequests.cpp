#include "toolkit/waylandrequests.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstring>
// Qt 6.4 has no public way to a window's Wayland objects; the platform's native interface,
// which Qt's Wayland platform serves them through, is declared in Qt's platform headers.
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include "toolkit/windowsystem.h"
#include "xdg-shell-client-protocol.h"

namespace tarvelo {

namespace {

template <typename Object>
Object* WindowObject(QWindow& window, const char* name) {
  if (!OnWayland() || window.handle() == nullptr) return nullptr;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (native == nullptr) return nullptr;
  return static_cast<Object*>(native->nativeResourceForWindow(name, &window));
}

// The surface's own coordinates per logical pixel of the window: Qt's own scale factor
// (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS), which the compositor does not know of; its buffer
// scale it knows.
qreal SurfaceScale(const QWindow& window) {
  const qreal buffer = window.handle()->devicePixelRatio();
  return buffer > 0 ? window.devicePixelRatio() / buffer : 1.0;
}

int Scaled(int logical, qreal scale) {
  return qRound(logical * scale);
}

// What the compositor's globals tell of it.
struct Compositor {
  bool offersFrames = false;
  bool framePalettes = false;
  bool westonShell = false;
};

void NoteGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
  auto& compositor = *static_cast<Compositor*>(data);
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) compositor.offersFrames = true;
  if (std::strcmp(interface, "org_kde_kwin_server_decoration_palette_manager") == 0) {
    compositor.framePalettes = true;
  }
  if (std::strcmp(interface, "weston_desktop_shell") == 0) compositor.westonShell = true;
}

void ForgetGlobal(void*, wl_registry*, uint32_t) {}

// Lists the compositor's globals on a queue of its own, so that Qt's queue is left alone.
Compositor AskCompositor() {
  Compositor compositor;
  if (!OnWayland()) return compositor;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  auto* display = native
                      ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"))
                      : nullptr;
  if (display == nullptr) return compositor;
  wl_event_queue* queue = wl_display_create_queue(display);
  auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
  wl_registry* registry = wl_display_get_registry(wrapper);
  static const wl_registry_listener listener{&NoteGlobal, &ForgetGlobal};
  wl_registry_add_listener(registry, &listener, &compositor);
  wl_display_roundtrip_queue(display, queue);
  wl_registry_destroy(registry);
  wl_proxy_wrapper_destroy(wrapper);
  wl_event_queue_destroy(queue);
  return compositor;
}

const Compositor& TheCompositor() {
  static const Compositor compositor = AskCompositor();
  return compositor;
}

}  // namespace

bool CompositorOffersFrames() {
  return TheCompositor().offersFrames;
}

bool CompositorFramesOfferMinimise() {
  return TheCompositor().offersFrames && TheCompositor().framePalettes;
}

bool CompositorHoldsStatesToSize() {
  return TheCompositor().westonShell;
}

void DeclareWindowGeometry(QWindow& window, const QRect& geometry) {
  if (auto* surface = WindowObject<xdg_surface>(window, "xdg_surface")) {
    const qreal scale = SurfaceScale(window);
    xdg_surface_set_window_geometry(surface, Scaled(geometry.x(), scale),
                                    Scaled(geometry.y(), scale), Scaled(geometry.width(), scale),
                                    Scaled(geometry.height(), scale));
  }
}

void DeclareFixedSize(QWindow& window, const QSize& size) {
  if (auto* toplevel = WindowObject<xdg_toplevel>(window, "xdg_toplevel")) {
    const qreal scale = SurfaceScale(window);
    const int width = Scaled(size.width(), scale);
    const int height = Scaled(size.height(), scale);
    xdg_toplevel_set_min_size(toplevel, width, height);
    xdg_toplevel_set_max_size(toplevel, width, height);
  }
}

}  // namespace tarvelo
