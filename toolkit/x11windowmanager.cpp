/*
 * Finds out which X11 window manager is running and has tool windows tell it a window type that
 * suits it. The manager is identified through xcb by following the root window's check property to
 * a window and reading that window's name; the answer is kept for the rest of the run. For two
 * known names an event filter is put on the window, which sets the type at each show; otherwise
 * the window is left alone.
 */
#include "toolkit/x11windowmanager.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <string_view>
// The window type of an X11 window is set through Qt's private native interface of its windows.
#include <qpa/qplatformwindow_p.h>

namespace tarvelo {

namespace {

// xcb allocates replies with malloc and leaves them to the caller, so they need free rather than
// delete.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

// The 1 asks only for an atom that already exists: a name no client has interned gives
// XCB_ATOM_NONE, as does a failed request.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

X11WindowManager AskWindowManager() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return X11WindowManager::Other;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (connection == nullptr) return X11WindowManager::Other;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  const xcb_atom_t name = Atom(connection, "_NET_WM_NAME");
  if (screen == nullptr || check == XCB_ATOM_NONE || name == XCB_ATOM_NONE) {
    return X11WindowManager::Other;
  }
  const std::unique_ptr<xcb_get_property_reply_t, FreeReply> checked(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, screen->root, check, XCB_ATOM_WINDOW, 0, 1),
      nullptr));
  // An unset property still yields a reply, with length 0, so the length is checked before the
  // window id is read.
  if (!checked || xcb_get_property_value_length(checked.get()) != sizeof(xcb_window_t)) {
    return X11WindowManager::Other;
  }
  const xcb_window_t manager = *static_cast<xcb_window_t*>(xcb_get_property_value(checked.get()));
  // The length counts 4-byte units, so 64 reads at most 256 bytes of the name.
  const std::unique_ptr<xcb_get_property_reply_t, FreeReply> named(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, manager, name, XCB_ATOM_ANY, 0, 64), nullptr));
  if (!named) return X11WindowManager::Other;
  // The view points into the reply and is not null-terminated; it is valid only while named lives.
  const std::string_view text(static_cast<const char*>(xcb_get_property_value(named.get())),
                              static_cast<size_t>(xcb_get_property_value_length(named.get())));
  if (text == "Weston WM") return X11WindowManager::Weston;
  if (text == "Openbox") return X11WindowManager::Openbox;
  return X11WindowManager::Other;
}

// Qt maps the window after the window's Show event, with the type it holds then.
class TypeOnShow final : public QObject {
 public:
  using Type = QNativeInterface::Private::QXcbWindow::WindowType;
  TypeOnShow(QObject* parent, Type told) : QObject(parent), type(told) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget->windowType() == Qt::Tool) {
      QWindow* window = widget->windowHandle();
      using XcbWindow = QNativeInterface::Private::QXcbWindow;
      // Looked up at each show, since the widget may have no native window yet when the filter is
      // installed.
      if (auto* xcb = window ? window->nativeInterface<XcbWindow>() : nullptr) {
        xcb->setWindowType(type);
      }
    }
    // False lets the Show event go on to the widget.
    return false;
  }

 private:
  Type type;
};

}  // namespace

// The first answer is final, so the first call must come after the QGuiApplication exists; before
// that it would settle on Other.
X11WindowManager TheX11WindowManager() {
  static const X11WindowManager manager = AskWindowManager();
  return manager;
}

void TellToolWindowType(QWidget& window) {
  using XcbWindow = QNativeInterface::Private::QXcbWindow;
  switch (TheX11WindowManager()) {
    case X11WindowManager::Weston:
      // The window is the filter's parent and deletes it.
      window.installEventFilter(new TypeOnShow(&window, XcbWindow::Dialog));
      return;
    case X11WindowManager::Openbox:
      window.installEventFilter(new TypeOnShow(&window, XcbWindow::Toolbar));
      return;
    case X11WindowManager::Other:
      return;
  }
}

}  // namespace tarvelo
