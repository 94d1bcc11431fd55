// A pointer for compositors whose headless backends have none: a Wayland client that asks for a
// virtual pointer device (wlroots' virtual pointer, as sway offers it; KWin's fake input) and moves
// and presses it as a user's mouse would, so that the compositor's own title bars get a real drag
// and a real click.
//
// Usage: tarvelo_fakepointer <screen width> <screen height>
// Reads one command a line on its standard input and answers "done" once the compositor has taken
// it (a round trip), or "error: ..." for a command it cannot read:
//   move <x> <y>   the pointer to that place on the screen, in pixels
//   press [middle] the left button (or the middle one) down
//   release [middle]  the same button up
// Exits 3 when the compositor offers neither device.

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "fake-input-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

struct Globals {
  wl_seat* seat = nullptr;
  zwlr_virtual_pointer_manager_v1* wlroots = nullptr;
  org_kde_kwin_fake_input* kwin = nullptr;
};

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface,
               uint32_t version) {
  auto* globals = static_cast<Globals*>(data);
  const std::string_view which(interface);
  if (which == wl_seat_interface.name && !globals->seat) {
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (which == zwlr_virtual_pointer_manager_v1_interface.name) {
    globals->wlroots = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  } else if (which == org_kde_kwin_fake_input_interface.name && version >= 3) {
    // Absolute motion came with version 3.
    globals->kwin = static_cast<org_kde_kwin_fake_input*>(
        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 3));
  }
}

void withdrawn(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registry_listener{announced, withdrawn};

uint32_t now_ms() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// The one device asked for, whichever the compositor offers.
class Pointer {
 public:
  Pointer(Globals& globals, uint32_t width, uint32_t height)
      : globals_(globals), width_(width), height_(height) {
    if (globals.wlroots) {
      device_ =
          zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.wlroots, globals.seat);
    } else {
      // KWin asks a fake input client why it wants the device before it takes its events.
      org_kde_kwin_fake_input_authenticate(globals.kwin, "Tarvelo's tests",
                                           "drives the pointer on the compositor's title bars");
    }
  }

  void move(double x, double y) {
    if (device_) {
      zwlr_virtual_pointer_v1_motion_absolute(device_, now_ms(), static_cast<uint32_t>(x),
                                              static_cast<uint32_t>(y), width_, height_);
      zwlr_virtual_pointer_v1_frame(device_);
    } else {
      org_kde_kwin_fake_input_pointer_motion_absolute(globals_.kwin, wl_fixed_from_double(x),
                                                      wl_fixed_from_double(y));
    }
  }

  void button(uint32_t button, bool down) {
    const uint32_t state =
        down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED;
    if (device_) {
      zwlr_virtual_pointer_v1_button(device_, now_ms(), button, state);
      zwlr_virtual_pointer_v1_frame(device_);
    } else {
      org_kde_kwin_fake_input_button(globals_.kwin, button, state);
    }
  }

  void destroy() {
    if (device_) {
      zwlr_virtual_pointer_v1_destroy(device_);
      zwlr_virtual_pointer_manager_v1_destroy(globals_.wlroots);
    } else {
      org_kde_kwin_fake_input_destroy(globals_.kwin);
    }
    if (globals_.seat) wl_seat_destroy(globals_.seat);
  }

 private:
  Globals& globals_;
  uint32_t width_;
  uint32_t height_;
  zwlr_virtual_pointer_v1* device_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strtoul(argv[1], nullptr, 10) == 0 ||
      std::strtoul(argv[2], nullptr, 10) == 0) {
    std::cerr << "usage: tarvelo_fakepointer <screen width> <screen height>\n";
    return 2;
  }
  const auto width = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  const auto height = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::cerr << "tarvelo_fakepointer: no Wayland display\n";
    return 1;
  }
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, &globals);
  wl_display_roundtrip(display);
  if (!globals.wlroots && !globals.kwin) {
    std::cerr << "tarvelo_fakepointer: the compositor offers no virtual pointer\n";
    return 3;
  }
  Pointer pointer(globals, width, height);
  if (wl_display_roundtrip(display) < 0) {
    std::cerr << "tarvelo_fakepointer: the compositor refused the device\n";
    return 1;
  }
  std::cout << "ready " << (globals.wlroots ? "wlroots" : "kwin") << std::endl;
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    double x = 0;
    double y = 0;
    std::string button;
    if (command == "move" && words >> x >> y) {
      pointer.move(x, y);
    } else if ((command == "press" || command == "release") && !(words >> button)) {
      pointer.button(BTN_LEFT, command == "press");
    } else if ((command == "press" || command == "release") && button == "middle") {
      pointer.button(BTN_MIDDLE, command == "press");
    } else {
      std::cout << "error: " << line << std::endl;
      continue;
    }
    if (wl_display_roundtrip(display) < 0) {
      std::cerr << "tarvelo_fakepointer: the connection broke\n";
      return 1;
    }
    std::cout << "done" << std::endl;
  }
  pointer.destroy();
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return 0;
}
