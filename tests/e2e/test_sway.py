#!/usr/bin/python3
"""Tarvelo natively on Wayland under sway, a tiling compositor that draws the windows' frames.

Usage: test_sway.py <tarvelo executable> <desktop id> [xwayland]

Starts sway on its headless backend (as an unprivileged user: sway refuses root), a private D-Bus
session with the accessibility bus, then the program with no X display. What the program asks of
the compositor is read from its protocol log (WAYLAND_DEBUG), what sway made of it from its tree
(swaymsg): every window asks for sway's frame and gets it, with no caption of the program's
beside it; every window tells a minimum equal to its maximum at every request, so sway floats
each one; the secondary windows and the message box stand above the main window; sway's title
bar shows each window's title; the compositor's full-screen leaves every window floating at its
size; with a pointer device of the tests' own (tarvelo_fakepointer, wlroots' virtual pointer), a
drag on the Gradient window's title bar moves it by the drag, a middle click on the bar (bound to
sway's close: its bars have no close box) closes it, and the program goes on. Screenshots (grim)
are kept with the logs in ./e2e-artifacts-sway on a failure; TARVELO_E2E_KEEP=<dir> keeps them
after a pass too. Where sway cannot start headless, the test is skipped (exit status 77).
With "xwayland", the program runs on X11 through sway's XWayland (as the same unprivileged user,
driven through the X server): the start-up, main, key-in and Accuracy windows each float with
sway's title bar, the secondary windows above the main window; the tests' pointer drags the
Accuracy window by its title bar and closes it with a middle click there.
"""

import glob
import json
import os
import pwd
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_e2e import Failure, Picture, Session, check, log, run_test, settled_rows, wait_for  # noqa: E402
from test_wayland import CLIENT_SIZES, SECONDARY_TITLES, WaylandRun  # noqa: E402
from fakepointer import FakePointer, helper_path  # noqa: E402

SKIPPED = 77
SCREEN = (1024, 768)


class SwayUnavailable(Exception):
    pass


class SwaySession(Session):
    """sway headless as an unprivileged user, and the private D-Bus buses."""

    def start(self, xwayland=False):
        self.start_display_and_bus(f"{SCREEN[0]}x{SCREEN[1]}")
        self.start_accessibility_bus()
        # sway refuses root: as root it runs as nobody, in folders of its own.
        user = pwd.getpwnam("nobody") if os.getuid() == 0 else None
        self.home = home = os.path.join(self.work, "sway-home")
        self.runtime = runtime = os.path.join(self.work, "sway-runtime")
        os.chmod(self.work, 0o711)
        for folder in (home, runtime):
            os.mkdir(folder, 0o700)
            if user:
                os.chown(folder, user.pw_uid, user.pw_gid)
        config = os.path.join(home, "config")
        with open(config, "w") as out:
            out.write(f"output HEADLESS-1 resolution {SCREEN[0]}x{SCREEN[1]}\n")
            out.write("default_border normal\nxwayland %s\n" % ("force" if xwayland else "disable"))
            # i3's close by the pointer: sway's title bars have no close box.
            out.write("bindsym --release button2 kill\n")
        env = {
            "PATH": "/usr/bin:/bin",
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "WLR_BACKENDS": "headless",
            "WLR_LIBINPUT_NO_DEVICES": "1",
            "WLR_RENDERER": "pixman",
        }
        self.as_user = as_user = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups"] if user else []
        self.sway = subprocess.Popen(
            as_user + ["sway", "-c", config],
            env=env,
            start_new_session=True,
            stdout=self.log,
            stderr=self.log,
        )
        self.services.append(self.sway)

        def sockets():
            if self.sway.poll() is not None:
                raise SwayUnavailable(f"sway ended with status {self.sway.returncode}")
            wayland = [p for p in glob.glob(os.path.join(runtime, "wayland-*")) if not p.endswith(".lock")]
            ipc = glob.glob(os.path.join(runtime, "sway-ipc.*.sock"))
            return (wayland[0], ipc[0]) if wayland and ipc else None

        try:
            self.socket, self.ipc = wait_for("sway's sockets", sockets, 20)
        except Failure as failure:
            raise SwayUnavailable(str(failure)) from failure

    def start_program(self, executable):
        env = dict(self.env)
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"):
            env.pop(name, None)
        env.update(
            {
                "WAYLAND_DISPLAY": self.socket,
                "WAYLAND_DEBUG": "client",
                "QT_ACCESSIBILITY": "1",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            }
        )
        self.app_log = open(os.path.join(self.work, "tarvelo.log"), "wb")
        self.app = subprocess.Popen(
            [executable], env=env, start_new_session=True, stdout=self.app_log, stderr=self.app_log
        )
        return self.app

    def start_x11_program(self, executable):
        """The program on sway's XWayland, as sway's own user (its X server takes that user's
        clients), with no session bus: it is driven through the X server alone."""
        report = os.path.join(self.runtime, "display")
        self.swaymsg("exec", f"echo $DISPLAY > {report}")
        self.x_env = {
            "PATH": "/usr/bin:/bin",
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "LC_ALL": "C.UTF-8",
            "GIO_USE_VOLUME_MONITOR": "unix",
            "DISPLAY": wait_for("sway's X display", lambda: os.path.exists(report) and open(report).read().strip(), 20),
        }
        self.app_log = open(os.path.join(self.work, "tarvelo.log"), "wb")
        self.app = subprocess.Popen(
            self.as_user + [executable], env=self.x_env, start_new_session=True, stdout=self.app_log, stderr=self.app_log
        )
        return self.app

    def x11(self, *argv):
        return subprocess.run(self.as_user + [*map(str, argv)], env=self.x_env, capture_output=True, text=True, timeout=15)

    def swaymsg(self, *words):
        done = self.run(["swaymsg", "-s", self.ipc, "-r", *words], timeout=10)
        check(done.returncode == 0, f"swaymsg {' '.join(words)} failed")
        return json.loads(done.stdout) if done.stdout else None

    def windows(self):
        """sway's windows of the workspace, in stacking order, each with whether it floats."""
        found = []

        def walk(node, floating):
            if node.get("pid") is not None:
                found.append(dict(node, floating=floating))
            for child in node.get("nodes", []):
                walk(child, floating)
            for child in node.get("floating_nodes", []):
                walk(child, True)

        walk(self.swaymsg("-t", "get_tree"), False)
        return found

    def title_bar_by_pointer(self, helper, title, running):
        """A pointer device of the tests' own in sway's seat: a drag on the window's title bar
        moves the window by the drag, in sway's tree and on the screen; a middle click on the bar
        closes it (sway's bars have no close box: the click is bound to sway's close, as i3's users
        bind it), and the program goes on (`running` checks)."""
        env = {"PATH": "/usr/bin:/bin", "XDG_RUNTIME_DIR": self.runtime, "WAYLAND_DISPLAY": self.socket}
        pointer = FakePointer(self, helper, env, SCREEN, self.as_user)
        aside = (SCREEN[0] - 4, SCREEN[1] - 4)
        # Away from the windows, so that sway's cursor covers none of them on the screenshots.
        pointer.move(*aside)

        def window():
            shown = [w for w in self.windows() if w.get("name") == title]
            return shown[-1] if shown else None

        rect, bar, client = (window()[key] for key in ("rect", "deco_rect", "window_rect"))
        check(bar["height"] >= 16 and bar["y"] + bar["height"] <= rect["y"], f"no title bar above the {title!r} window: {bar}, {rect}")
        left, top, width, height = rect["x"] + client["x"], rect["y"] + client["y"], client["width"], client["height"]

        # Only the window itself: a caret blinking elsewhere does not count.
        before = settled_rows(
            lambda: self.screen("before-drag.ppm"), (left, top, width, height), f"the {title!r} window settled on sway's screen"
        )
        shift = (-200 if rect["x"] > 300 else 200, -150 if rect["y"] > 300 else 150)
        pointer.drag((bar["x"] + bar["width"] // 2, bar["y"] + bar["height"] // 2), shift)
        pointer.move(*aside)

        def moved():
            now = window()["rect"]
            return (now["x"] - rect["x"], now["y"] - rect["y"]) == shift

        try:
            wait_for(f"the {title!r} window moved by the drag on its title bar", moved, 10)
        except Failure:
            raise Failure(f"the {title!r} window is at {window()['rect']}, not moved by {shift} from {rect}")
        # Its client area drawn at the new place as it was at the old one (sway's frame takes
        # the colours of the focus the click gave).
        wait_for(
            f"the {title!r} window drawn where the drag left it",
            lambda: self.screen("after-drag.ppm").rows(left + shift[0], top + shift[1], width, height) == before,
            10,
        )
        running()
        log(f"a drag on sway's title bar moved the {title!r} window by {shift}")
        bar = window()["deco_rect"]
        pointer.click(bar["x"] + bar["width"] // 2, bar["y"] + bar["height"] // 2, "middle")
        pointer.move(*aside)
        wait_for(f"the {title!r} window closed by a middle click on its title bar", lambda: window() is None, 10)
        running()
        self.screen("after-close.ppm")
        log(f"a middle click on sway's title bar closed the {title!r} window; the program goes on")

    def screen(self, name):
        """sway's screen, as a Picture."""
        path = os.path.join(self.work, name)
        env = dict(self.env, WAYLAND_DISPLAY=self.socket)
        done = subprocess.run(["grim", "-t", "ppm", path], env=env, capture_output=True, timeout=30)
        check(done.returncode == 0, f"grim failed: {done.stderr.decode(errors='replace')}")
        return Picture(path)

    def shot(self, name):
        env = dict(self.env, WAYLAND_DISPLAY=self.socket)
        done = subprocess.run(["grim", os.path.join(self.work, name)], env=env, capture_output=True, timeout=30)
        check(done.returncode == 0, f"grim failed: {done.stderr.decode(errors='replace')}")


class SwayRun(WaylandRun):
    def check_frame(self, toplevel, role):
        """sway's frame, asked for and given, and no caption of the program's; a fixed size told in
        every request; the window floating in sway's tree with sway's title bar over it."""
        width, height = CLIENT_SIZES[role]
        wait_for(f"sway's frame for the {role} window", lambda: self.toplevel(toplevel).frame_mode == 2, 10)
        now = self.toplevel(toplevel)
        check(not now.captioned, f"the {role} window has a caption of the program's beside sway's")
        hints = now.size_hints
        check(hints, f"the {role} window told no size")
        check(
            all(w == width and h == height for _, w, h in hints),
            f"the {role} window told sizes {hints}, not {width}x{height} for both its minimum and maximum",
        )
        def mapped():
            window = self.sway_window(now.title)
            framed = window and window["visible"] and window["border"] == "normal" and window["deco_rect"]["height"] > 0
            return window if framed else None

        window = wait_for(f"the {role} window on sway's screen with sway's title bar", mapped, 10)
        check(window["floating"], f"sway tiles the {role} window")
        check(
            (window["window_rect"]["width"], window["window_rect"]["height"]) == (width, height),
            f"the {role} window is {window['window_rect']} in sway",
        )

    def sway_window(self, title):
        """sway's latest window of that title, or None."""
        shown = [w for w in self.session.windows() if w.get("name") == title]
        return shown[-1] if shown else None

    def start(self):
        super().start()
        self.session.shot("main.png")

    def stacking(self):
        """The secondary windows above the main window."""
        order = [w.get("name") for w in self.session.windows()]
        main_at = order.index("Tarvelo")
        for title in SECONDARY_TITLES:
            check(title in order, f"{title!r} is not in sway's tree: {order}")
            check(order.index(title) > main_at, f"{title!r} stands below the main window: {order}")
        log(f"sway stacks {order}: the secondary windows above the main window")

    def secondary_windows(self):
        """Each secondary window opens, a child of the main window, floating above it; a failing
        Set's message box, a child of the key-in window, floats with sway's frame."""
        reader = self.reader
        self.press("Accuracy")
        self.press("Key in X,Y values")
        boxes = self.set_both_points()
        self.press("Find Equation")
        self.press("Find Gradient")
        self.secondary = {}
        for title in SECONDARY_TITLES:
            window = self.window(title)
            check(window.parent and window.parent.index == self.main.index, f"{title!r} is not a child of the main window")
            self.check_frame(window, title)
            self.secondary[title] = window
        self.stacking()
        self.session.shot("windows.png")
        known = {t.index for t in self.protocol.toplevels()}
        boxes["X1"].queryEditableText().setTextContents("x")
        self.press("Set X1,Y1")

        def message_box():
            shown = [t for t in self.protocol.shown("Tarvelo") if t.index not in known]
            return shown[0] if shown else None

        box = wait_for("the message box", message_box, 10)
        wait_for("sway's frame for the message box", lambda: self.toplevel(box).frame_mode == 2, 10)
        check(not self.toplevel(box).captioned, "the message box has a caption of the program's beside sway's")
        hints = self.toplevel(box).size_hints
        check(hints and all(h[1:] == hints[0][1:] for h in hints), f"the message box told sizes {hints}")
        key_in_window = self.secondary["Manualy enter values"]
        check(box.parent and box.parent.index == key_in_window.index, "the message box is not a child of the key-in window")
        named = wait_for(
            "the message box in sway's tree",
            lambda: [w for w in self.session.windows() if w.get("name") == "Tarvelo"][1:],
            10,
        )
        check(all(w["floating"] for w in named), "sway tiles the message box")
        self.session.shot("message-box.png")
        # The message box's OK, not the accuracy window's: sway's headless seat has no keyboard.
        ok = wait_for("the message box's OK", self.message_box_ok, 10)
        action = ok.queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
        wait_for("the message box gone", lambda: self.toplevel(box).destroyed or not self.toplevel(box).geometries, 10)
        self.running()
        log("the failing Set's message box floated with sway's frame, a child of the key-in window")

    def compositor_commands(self):
        """sway's full-screen, move and close: the windows stay floating at their sizes."""
        for title in ("Tarvelo", *SECONDARY_TITLES):
            toplevel = self.main if title == "Tarvelo" else self.secondary[title]
            answers = self.toplevel(toplevel).fullscreen_answers
            window = self.sway_window(title)
            self.session.swaymsg(f"[con_id={window['id']}]", "fullscreen", "enable")
            wait_for(
                f"the {title!r} window's answer to sway's full-screen",
                lambda: self.toplevel(toplevel).fullscreen_answers > answers,
                10,
            )
            width, height = CLIENT_SIZES["main" if title == "Tarvelo" else title]

            def normal_again():
                now = self.sway_window(title)
                rect = now["window_rect"]
                return now["fullscreen_mode"] == 0 and now["floating"] and (rect["width"], rect["height"]) == (width, height)

            wait_for(f"the {title!r} window floating at its own size again", normal_again, 10)
            self.running()
        log("sway's full-screen left every window floating at its own size")

    def title_bar_by_pointer(self, helper):
        """The Gradient window moved and closed by its title bar, with the tests' own pointer."""
        self.session.title_bar_by_pointer(helper, "Gradient", self.running)
        check(self.sway_window("Tarvelo") is not None, "the main window is gone")


def run(executable, desktop_id, work):
    session = SwaySession(work)
    try:
        session.start()
        log("sway headless, private D-Bus session and accessibility bus up")
        user = SwayRun(session, session.start_program(executable), desktop_id)
        user.start()
        user.secondary_windows()
        user.compositor_commands()
        user.title_bar_by_pointer(helper_path(executable))
        said = user.said()
        check(not said, f"the program said on its output: {said}")
        log("the program said nothing on its output")
    finally:
        session.stop()


def run_xwayland(executable, work):
    session = SwaySession(work)
    try:
        session.start(xwayland=True)
        app = session.start_x11_program(executable)
        log(f"sway headless with XWayland on {session.x_env['DISPLAY']} up")

        def running():
            check(app.poll() is None, f"the program ended with status {app.returncode}")

        def floating(title, known=()):
            """sway's window of that title that came up, not one of `known`, floating with sway's
            title bar above it."""

            def found():
                running()
                shown = [w for w in session.windows() if w.get("name") == title and w["id"] not in known]
                return shown[0] if shown else None

            window = wait_for(f"the {title!r} window in sway's tree", found, 20)
            check(window.get("shell") == "xwayland", f"the {title!r} window is {window.get('shell')}, not an X11 window")
            check(window["floating"], f"sway tiles the {title!r} window")
            check(window.get("border") == "normal" and window["deco_rect"]["height"] >= 16, f"the {title!r} window has no title bar of sway's: {window.get('border')}, {window['deco_rect']}")
            log(f"the {title!r} window floats with sway's title bar")
            return window

        about = floating("Tarvelo")

        def started():
            # Return presses the start button once the countdown has brought it.
            session.x11("xdotool", "key", "Return")
            shown = [w for w in session.windows() if w.get("name") == "Tarvelo" and w["id"] != about["id"]]
            return shown[0] if shown else None

        wait_for("the main window after Return on the start-up window", started, 20, interval=0.5)
        main = floating("Tarvelo", known=[about["id"]])
        # The buttons' places in the main window's client area.
        client = main["window_rect"]
        left, top = main["rect"]["x"] + client["x"], main["rect"]["y"] + client["y"]
        for (x, y), title in (((512, 288), "Manualy enter values"), ((512, 320), "Accuracy")):
            session.x11("xdotool", "mousemove", left + x, top + y, "click", "1")
            floating(title)
        order = [w.get("name") for w in session.windows()]
        for title in ("Manualy enter values", "Accuracy"):
            check(order.index(title) > order.index("Tarvelo"), f"{title!r} stands below the main window: {order}")
        log(f"sway stacks {order}: the secondary windows above the main window")
        session.shot("windows.png")
        running()
        session.title_bar_by_pointer(helper_path(executable), "Accuracy", running)
        check([w for w in session.windows() if w.get("name") == "Tarvelo"], "the main window is gone")
    finally:
        session.stop()


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[3:] not in ([], ["xwayland"]):
        print(__doc__, file=sys.stderr)
        return 2
    executable = os.path.abspath(sys.argv[1])
    if sys.argv[3:] == ["xwayland"]:
        body = lambda work: run_xwayland(executable, work)  # noqa: E731
    else:
        body = lambda work: run(executable, sys.argv[2], work)  # noqa: E731
    try:
        return run_test(
            ("Xvfb", "sway", "swaymsg", "grim", "dbus-daemon", "setpriv", "xdotool"),
            body,
            "tarvelo-sway-",
            "e2e-artifacts-sway",
            "logs",
            120,
        )
    except SwayUnavailable as reason:
        print(f"e2e: skipped: sway cannot start headless here: {reason}", file=sys.stderr)
        return SKIPPED


if __name__ == "__main__":
    sys.exit(main())
