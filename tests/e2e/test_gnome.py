#!/usr/bin/python3
"""Tarvelo natively on Wayland under GNOME Shell, which draws no frames for its clients.

Usage: test_gnome.py <tarvelo executable> <desktop id>

Starts GNOME Shell nested on a private Xvfb (which carries the pointer and keyboard to it), with a
private D-Bus session bus and a second private bus standing in for the system bus, then the
program with no X display. Every window has the program's own caption, declared as part of the
window: GNOME Shell places each one whole below its top bar, where the screenshot shows the
caption; every window tells a minimum equal to its maximum at every request; the secondary windows
and the message box are children of the window that opened them; the shell's maximise
(Super+Up) leaves the main window at its size; a drag on a caption moves the window and a click
on its close box closes it. Logs and screenshots are kept in ./e2e-artifacts-gnome on a failure;
TARVELO_E2E_KEEP=<dir> keeps them after a pass too. Where GNOME Shell cannot start, the test is
skipped (exit status 77).
"""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_e2e import START_BUTTON, Failure, Picture, check, log, run_test, wait_for  # noqa: E402
from test_wayland import CLIENT_SIZES, SCREEN, SECONDARY_TITLES, WaylandRun, WestonSession, changed_box  # noqa: E402

SKIPPED = 77
SOCKET = "wayland-tarvelo-gnome"
TOP_BAR = 32  # GNOME Shell's top bar, in pixels at 1x, and the bar's lower edge


class ShellUnavailable(Exception):
    pass


class GnomeSession(WestonSession):
    """GNOME Shell nested on the private X server, and the private buses."""

    wayland_socket = SOCKET
    platform_theme = None

    def start(self):
        self.start_display_and_bus(f"{SCREEN[0] + 64}x{SCREEN[1] + 64}")
        self.start_accessibility_bus()
        system_bus = self._start_service(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"], reports=True
        )
        # No banners: a notification coming and going would move what the screenshots compare.
        if shutil.which("gsettings"):
            self.run(["gsettings", "set", "org.gnome.desktop.notifications", "show-banners", "false"])
        env = dict(self.env, DBUS_SYSTEM_BUS_ADDRESS=system_bus, MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{SCREEN[0]}x{SCREEN[1]}")
        env.pop("WAYLAND_DISPLAY", None)
        self.shell = subprocess.Popen(
            ["gnome-shell", "--nested", "--wayland", "--wayland-display", SOCKET],
            env=env,
            start_new_session=True,
            stdout=self.log,
            stderr=self.log,
        )
        self.services.append(self.shell)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], SOCKET)

        def up():
            if self.shell.poll() is not None:
                raise ShellUnavailable(f"gnome-shell ended with status {self.shell.returncode}")
            return os.path.exists(socket)

        try:
            wait_for("GNOME Shell's socket", up, 30)
        except Failure as failure:
            raise ShellUnavailable(str(failure)) from failure
        # The shell opens on its overview; Escape leaves it once the pointer has come in.
        path = os.path.join(self.work, "desktop.ppm")

        def desktop():
            shot = self.run(["import", "-window", "root", "-depth", "8", f"ppm:{path}"], timeout=30)
            check(shot.returncode == 0, "screenshot failed")
            picture = Picture(path)
            return picture if picture.rgb(SCREEN[0] // 2, SCREEN[1] - 8) != (0, 0, 0) else None

        wait_for("GNOME Shell on the screen", desktop, 30)
        outside = [str(SCREEN[0] + 32), str(SCREEN[1] + 32)]
        aside = [str(SCREEN[0] - 4), str(SCREEN[1] - 4)]
        self.run(["xdotool", "mousemove", *outside, "sleep", "0.2", "mousemove", *aside, "sleep", "0.5", "key", "Escape"])
        shots = []

        def settled():
            shots.append(desktop())
            return len(shots) > 1 and shots[-1] and shots[-2] and shots[-1].pixels == shots[-2].pixels

        wait_for("the desktop settled, the overview left", settled, 15)
        self.desktop = shots[-1]


class GnomeRun(WaylandRun):
    def check_hints(self, toplevel, role):
        hints = self.toplevel(toplevel).size_hints
        check(hints and all(h[1:] == hints[0][1:] for h in hints), f"the {role} window told sizes {hints}")

    def place(self, before, name, role, toplevel):
        """The window that came since `before`, caption and all, whole below the top bar (which
        itself changes as windows come)."""
        box = changed_box(before, self.settled_shot(name), TOP_BAR)
        check(box, f"the {role} window changed nothing on the screen")
        left, top, right, bottom = box
        width, height = CLIENT_SIZES[role]
        check(right - left + 1 == width, f"the {role} window is {right - left + 1} px wide on the screen, not {width}")
        caption = -self.toplevel(toplevel).geometries[-1][1]
        shown = bottom - top + 1 - height
        check(shown == caption, f"the {role} window shows {shown} px of its {caption}-px caption below the top bar")
        return box

    def start(self):
        about = self.window("Tarvelo", 20)
        self.check_frame(about, "start-up")
        self.check_hints(about, "start-up")
        self.place(self.session.desktop, "start-up.ppm", "start-up", about)
        log("the start-up window, caption and all, below the top bar")
        self.press(START_BUTTON)

        def main_window():
            windows = [t for t in self.protocol.shown("Tarvelo") if t.index != about.index]
            return windows[0] if windows else None

        self.main = wait_for("the main window", main_window, 15)
        self.check_frame(self.main, "main")
        self.check_hints(self.main, "main")
        self.running()

    def secondary_windows(self):
        reader = self.reader
        self.secondary = {}
        for title, button in (("Accuracy", "Accuracy"), ("Manualy enter values", "Key in X,Y values")):
            self.press(button)
            self.secondary[title] = self.window(title)
        boxes = self.set_both_points()
        self.press("Find Equation")
        self.secondary["Equation"] = self.window("Equation")
        before = self.settled_shot("before-gradient.ppm")
        self.press("Find Gradient")
        self.secondary["Gradient"] = self.window("Gradient")
        self.gradient_place = self.place(before, "gradient.ppm", "Gradient", self.secondary["Gradient"])
        for title, window in self.secondary.items():
            check(window.parent and window.parent.index == self.main.index, f"{title!r} is not a child of the main window")
            self.check_frame(window, title)
            self.check_hints(window, title)
        self.shot("windows.png")
        log(f"{', '.join(SECONDARY_TITLES)} open, children of the main window, captions declared")
        box = self.failing_set_message_box(boxes)
        check(box.parent and box.parent.index == self.secondary["Manualy enter values"].index, "the message box is not a child of the key-in window")
        check(self.toplevel(box).captioned, "the message box has no caption of the program's")
        self.check_hints(box, "message box")
        self.shot("message-box.png")
        self.session.key("Return")
        wait_for("the message box gone", lambda: self.toplevel(box).destroyed or not self.toplevel(box).geometries, 10)
        self.running()
        log("the failing Set's message box, a child of the key-in window, with its caption")

    def maximise(self):
        """The shell's maximise (Super+Up) offers nothing to a window of fixed size: the window
        that has the keyboard keeps its size."""
        focused = wait_for("a window of the program with the keyboard", lambda: [t for t in self.protocol.toplevels() if t.focused and not t.destroyed], 10)[0]
        size = focused.geometries[-1]
        given = len(focused.configures)
        self.settled_shot("before-maximise.ppm")
        self.session.key("super+Up")
        self.settled_shot("after-maximise.ppm")
        self.running()
        now = self.toplevel(focused)
        check(now.geometries[-1] == size, f"the {now.title!r} window declared {now.geometries[-1]} after Super+Up, not {size}")
        check(
            all(c in ((0, 0), (size[2], size[3])) for c in now.configures[given:]),
            f"the shell gave the {now.title!r} window {now.configures[given:]}",
        )
        log(f"Super+Up left the {now.title!r} window at its size")


def run(executable, desktop_id, work):
    session = GnomeSession(work)
    try:
        session.start()
        log("GNOME Shell nested on Xvfb, private buses up")
        user = GnomeRun(session, session.start_program(executable), desktop_id)
        user.start()
        user.secondary_windows()
        user.maximise()
        user.caption_by_pointer()
        said = user.said()
        check(not said, f"the program said on its output: {said}")
        log("the program said nothing on its output")
    finally:
        session.stop()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    executable = os.path.abspath(sys.argv[1])
    try:
        return run_test(
            ("Xvfb", "gnome-shell", "dbus-daemon", "xdotool", "import"),
            lambda work: run(executable, sys.argv[2], work),
            "tarvelo-gnome-",
            "e2e-artifacts-gnome",
            "logs",
            150,
        )
    except ShellUnavailable as reason:
        print(f"e2e: skipped: GNOME Shell cannot start here: {reason}", file=sys.stderr)
        return SKIPPED


if __name__ == "__main__":
    sys.exit(main())
