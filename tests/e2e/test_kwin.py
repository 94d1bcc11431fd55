#!/usr/bin/python3
"""Tarvelo natively on Wayland under KWin, which draws the windows' frames.

Usage: test_kwin.py <tarvelo executable> <desktop id> [xwayland]

Starts KWin on its virtual backend from a copy of its binary (the installed one carries file
capabilities, which stop it as root; the copy keeps the name, which KWin's own platform plugin
asks for), a private D-Bus session with the accessibility bus, then the program with no X
display. What the program asks of the compositor is read from its protocol log (WAYLAND_DEBUG),
what KWin shows from its own screenshots (org.kde.KWin.ScreenShot2), where it stands from a
script given to KWin: the start-up and main windows ask for KWin's frame and get it, with no
caption of the program's beside it; the secondary windows and the message box, whose caption
has a close box only, have the program's caption and no frame of KWin's (whose minimise box they
would get); every window tells a minimum equal to its maximum at every request; each window
stands on the screen with a title bar above it, the narrow Accuracy window's bearing its whole
title and one box; the secondary windows and the message box are children of the window that
opened them; with a pointer device of the tests' own (tarvelo_fakepointer, KWin's fake input), a
drag on the Gradient window's caption moves it by the drag (in KWin's account and on the
screen), a click on its close box closes it, and the program goes on.
Logs and screenshots are kept in ./e2e-artifacts-kwin on a failure; TARVELO_E2E_KEEP=<dir> keeps
them after a pass too. Where KWin cannot start, the test is skipped (exit status 77).

With "xwayland", KWin runs its XWayland on an X display the test has claimed, with the
accessibility bus on that display, and the program starts there as a user of the session starts
it, on X11: the start-up window, the main window, the key-in, Equation, Gradient and Accuracy
windows and the key-in window's message box each open with one whole Breeze title bar above a
client area the program has drawn (found on KWin's screenshot); KWin offers none of them maximise
and leaves each at its size on a maximise request; the secondary windows are the main window's
and stand above it while it is active, and the message box is the key-in window's and stands
above it. Buttons are pressed and boxes filled through AT-SPI. The tests' pointer then drags the
Gradient window by its Breeze title bar and closes it by the bar's close box.
"""

import itertools
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_e2e import START_BUTTON, Failure, Picture, Screen, check, log, run_test, make_lock_file, send_client_message, settled_rows, wait_for  # noqa: E402
from test_wayland import CLIENT_SIZES, SCREEN, SECONDARY_TITLES, WaylandRun, WestonSession, changed_box, ink_runs  # noqa: E402
from fakepointer import FakePointer, helper_path  # noqa: E402

SKIPPED = 77
SOCKET = "wayland-tarvelo-kwin"


class KWinUnavailable(Exception):
    pass


class KWinSession(WestonSession):
    wayland_socket = SOCKET
    platform_theme = None

    def start(self):
        self.start_display_and_bus(f"{SCREEN[0]}x{SCREEN[1]}")
        self.start_accessibility_bus()
        self.start_kwin()

    def start_kwin(self, options=(), pass_fds=()):
        installed = shutil.which("kwin_wayland")
        if installed is None:
            raise KWinUnavailable("kwin_wayland is not installed")
        folder = os.path.join(self.work, "kwin")
        os.mkdir(folder)
        binary = os.path.join(folder, "kwin_wayland")
        shutil.copy(installed, binary)  # a copy carries no file capabilities
        env = dict(self.env, KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1")
        # Its fake input for the tests' own pointer without the grant of a desktop file.
        env.update(KWIN_WAYLAND_NO_PERMISSION_CHECKS="1")
        # No snapping to the screen's edges or other windows: a window dragged goes as far as the drag.
        config = os.path.join(self.env.get("XDG_CONFIG_HOME", os.path.join(self.env["HOME"], ".config")))
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "kwinrc"), "a") as out:
            out.write("[Windows]\nBorderSnapZone=0\nWindowSnapZone=0\nCenterSnapZone=0\n")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        self.kwin = subprocess.Popen(
            [binary, "--virtual", "--width", str(SCREEN[0]), "--height", str(SCREEN[1])]
            + ["--socket", SOCKET, "--no-lockscreen", *options],
            env=env,
            pass_fds=pass_fds,
            start_new_session=True,
            stdout=self.log,
            stderr=self.log,
        )
        self.services.append(self.kwin)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], SOCKET)

        def up():
            if self.kwin.poll() is not None:
                raise KWinUnavailable(f"kwin_wayland ended with status {self.kwin.returncode}")
            return os.path.exists(socket)

        def on_bus():
            up()
            asked = self.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus.NameHasOwner", "string:org.kde.KWin"]
            )
            return os.path.exists(socket) and "boolean true" in asked.stdout

        try:
            wait_for("KWin's socket and its name on the session bus", on_bus, 30)
        except Failure as failure:
            raise KWinUnavailable(str(failure)) from failure
        shots = []

        def settled():
            shots.append(self.screen("desktop.ppm"))
            return len(shots) > 1 and shots[-1].pixels == shots[-2].pixels

        wait_for("KWin's empty screen settled", settled, 10)
        self.desktop = shots[-1]

    scripts = itertools.count()

    def window_frames(self, activate=None):
        """Where KWin has each window: its caption and frame (x, y, width, height), title bar and
        all; the window captioned `activate` made the active one first."""
        return self.script_lines(
            "var windows = workspace.clientList();\n"
            "for (var i = 0; i < windows.length; ++i) {\n"
            f"  if (windows[i].caption == {json.dumps(activate)}) workspace.activeClient = windows[i];\n"
            "  var f = windows[i].frameGeometry;\n"
            "  say([windows[i].caption, f.x, f.y, f.width, f.height]);\n"
            "}\n"
        )

    def moving(self, caption):
        """Whether KWin is moving the window of that caption by the pointer."""
        return any(self.script_lines(
            "var windows = workspace.clientList();\n"
            "for (var i = 0; i < windows.length; ++i)\n"
            f"  if (windows[i].caption == {json.dumps(caption)}) say(windows[i].move);\n"
        ))

    def script_lines(self, body):
        """What a script KWin runs gives with say(value), in order, from KWin's output."""
        number = next(self.scripts)
        marker = f"tarvelo-script-{number}"
        script = os.path.join(self.work, f"{marker}.js")
        with open(script, "w") as out:
            out.write(f"function say(value) {{ print('{marker} ' + JSON.stringify(value)); }}\n{body}print('{marker} end');\n")
        scripting = ["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin", "/Scripting"]
        loaded = self.run(scripting + ["org.kde.kwin.Scripting.loadScript", f"string:{script}", f"string:{marker}"])
        check(loaded.returncode == 0, f"KWin did not load the script: {loaded.stderr}")
        self.run(scripting + ["org.kde.kwin.Scripting.start"])
        services = os.path.join(self.work, "services.log")

        def written():
            self.log.flush()
            with open(services, errors="replace") as source:
                lines = [line.split(marker, 1)[1].strip() for line in source if marker + " " in line]
            return lines if "end" in lines else None

        lines = wait_for("KWin's script's answer", written, 10)
        self.run(scripting + ["org.kde.kwin.Scripting.unloadScript", f"string:{marker}"])
        return [json.loads(line) for line in lines if line != "end"]


    def screen(self, name):
        """KWin's whole screen, through its screenshot interface, as a Picture."""
        from gi.repository import Gio, GLib

        bus = Gio.DBusConnection.new_for_address_sync(
            self.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None,
            None,
        )
        # KWin serves its screenshot interface once its screenshot effect has loaded, which under
        # load may come after its windows are shown.
        def interface_served():
            try:
                xml = bus.call_sync(
                    "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.freedesktop.DBus.Introspectable",
                    "Introspect", None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None,
                ).unpack()[0]
            except GLib.Error:
                return False
            return "org.kde.KWin.ScreenShot2" in xml

        wait_for("KWin's screenshot interface", interface_served, 30, interval=0.2)
        read_end, write_end = os.pipe()
        chunks = []

        def drain():
            while True:
                chunk = os.read(read_end, 1 << 20)
                if not chunk:
                    return
                chunks.append(chunk)

        # KWin writes the picture before it answers: the pipe is read meanwhile.
        reader = threading.Thread(target=drain, daemon=True)
        reader.start()
        fds = Gio.UnixFDList.new()
        fds.append(write_end)
        os.close(write_end)
        try:
            answer, _ = bus.call_with_unix_fd_list_sync(
                "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureWorkspace",
                GLib.Variant("(a{sv}h)", ({}, 0)), GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE, 10000, fds, None,
            )
        finally:
            for copy in fds.steal_fds():
                os.close(copy)
            reader.join(10)
            os.close(read_end)
        meta = answer.unpack()[0]
        width, height, stride = meta["width"], meta["height"], meta["stride"]
        data = b"".join(chunks)
        check(len(data) >= stride * height, "KWin's screenshot came short")
        rows = []
        for y in range(height):
            row = data[y * stride : y * stride + 4 * width]
            # 32-bit pixels, blue first in memory: the PPM wants red, green, blue.
            pixels = bytearray(3 * width)
            pixels[0::3], pixels[1::3], pixels[2::3] = row[2::4], row[1::4], row[0::4]
            rows.append(bytes(pixels))
        path = os.path.join(self.work, name)
        with open(path, "wb") as out:
            out.write(b"P6\n%d %d\n255\n" % (width, height) + b"".join(rows))
        return Picture(path)


def claim_x_display():
    """A display number of no X server's, as X servers claim one: its abstract socket (which the
    kernel gives one process alone) first, then its lock file and its socket file, none of them
    replacing another's. Gives the number, the listening sockets and the paths made."""
    os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)
    for number in range(64, 1000):
        path, lock = f"/tmp/.X11-unix/X{number}", f"/tmp/.X{number}-lock"
        if os.path.lexists(path) or os.path.lexists(lock):
            continue
        abstract = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            abstract.bind("\0" + path)
        except OSError:
            abstract.close()
            continue
        if not make_lock_file(lock, os.getpid()):
            abstract.close()
            continue
        unix = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            unix.bind(path)
        except OSError:
            for made in (unix, abstract):
                made.close()
            os.unlink(lock)
            continue
        for made in (abstract, unix):
            made.listen(128)
        return number, [abstract, unix], [path, lock]
    raise Failure("no free X display number")


class KWinXwaylandSession(KWinSession):
    """KWin with its XWayland on a display the test has claimed, and the accessibility bus on that
    display, as a Plasma session on Wayland has them.

    Left to choose its display, KWin takes the first number without a lock file, binds its socket
    file and gives up on the abstract socket that is in use, removing the socket file: so it
    removes the socket of an X server started with -displayfd (which makes no lock file), the
    private Xvfb's among them. That server makes its socket again on its next reset, and then
    never reads the next client that connects, the accessibility registry here: the program waited
    for the registry at its start, with its windows black."""

    def start(self):
        if shutil.which("Xwayland") is None:
            raise KWinUnavailable("Xwayland is not installed")
        self.start_display_and_bus(f"{SCREEN[0]}x{SCREEN[1]}")
        number, sockets, self.claimed = claim_x_display()
        options = ["--xwayland", "--xwayland-display", f":{number}"]
        for made in sockets:
            options += ["--xwayland-fd", str(made.fileno())]
        try:
            self.start_kwin(options, pass_fds=[made.fileno() for made in sockets])
        finally:
            for made in sockets:
                made.close()
        self.env.update({"DISPLAY": f":{number}", "WAYLAND_DISPLAY": SOCKET})
        self.start_accessibility_bus()

    def start_x11_program(self, executable):
        """The program as a user of the session starts it: no window system chosen, on X11."""
        env = dict(self.env)
        for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR"):
            env.pop(name, None)
        self.app_log = open(os.path.join(self.work, "tarvelo.log"), "wb")
        self.app = subprocess.Popen(
            [executable], env=env, start_new_session=True, stdout=self.app_log, stderr=self.app_log
        )
        return self.app

    def stop(self):
        super().stop()
        for path in getattr(self, "claimed", ()):
            try:
                os.unlink(path)
            except FileNotFoundError:
                pass


class KWinRun(WaylandRun):
    def settled_shot(self, name):
        shots = []

        def settled():
            shots.append(self.session.screen(name))
            return len(shots) > 1 and shots[-1].pixels == shots[-2].pixels

        wait_for(f"KWin's screen settled ({name})", settled, 10)
        return shots[-1]

    def check_frame(self, toplevel, role):
        """KWin's frame, asked for and given, no caption of the program's, a fixed size told; for
        a window with a close box only, the program's caption instead, declared with the window."""
        width, height = CLIENT_SIZES[role]
        if role in SECONDARY_TITLES:
            WaylandRun.check_frame(self, toplevel, role)
            check(self.toplevel(toplevel).frame_mode is None, f"the {role} window asked for KWin's frame")
        else:
            wait_for(f"KWin's frame for the {role} window", lambda: self.toplevel(toplevel).frame_mode == 2, 10)
            check(not self.toplevel(toplevel).captioned, f"the {role} window has a caption of the program's beside KWin's")
        now = self.toplevel(toplevel)
        check(
            now.size_hints and all(w == width and h == height for _, w, h in now.size_hints),
            f"the {role} window told sizes {now.size_hints}, not {width}x{height} for both its minimum and maximum",
        )

    def ink(self, picture, left, top, right, bottom):
        """The dark pixels (text, not its background) in that box, as (x, y) from its corner."""
        return {
            (x - left, y - top)
            for y in range(top, bottom)
            for x in range(left, right)
            if max(picture.rgb(x, y)) < 110
        }

    def accuracy_title(self):
        """The Accuracy window's title bar, only 104 px wide, holds its whole title and one box:
        the title as the program writes the same word on the main window's Accuracy button (a
        shortened one would differ), and at its right end the close box, with nothing beside."""
        frames = wait_for("KWin's frame of the Accuracy window", lambda: [f for f in self.session.window_frames() if f[0] == "Accuracy"], 10)
        check(len(frames) == 1, f"KWin has {len(frames)} Accuracy windows")
        x, y, width, height = (round(value) for value in frames[0][1:])
        client_width, client_height = CLIENT_SIZES["Accuracy"]
        check(width == client_width, f"the Accuracy window is {width} px wide on the screen, not {client_width}")
        bar = height - client_height
        check(bar >= 16, f"the Accuracy window has {bar} px above it, no title bar")
        main = [f for f in self.session.window_frames() if f[0] == "Tarvelo" and round(f[3]) == CLIENT_SIZES["main"][0]]
        check(len(main) == 1, f"KWin has {len(main)} main windows")
        main_x = round(main[0][1])
        main_y = round(main[0][2] + main[0][4]) - CLIENT_SIZES["main"][1]
        button = self.reader.showing_button("Accuracy")
        check(button is not None, "no Accuracy button on the main window")
        place = button.queryComponent().getExtents(self.reader.pyatspi.WINDOW_COORDS)
        picture = self.settled_shot("accuracy.ppm")
        # The word on the button, inside its edge and focus frame.
        word = self.ink(
            picture, main_x + place.x + 4, main_y + place.y + 4, main_x + place.x + place.width - 4, main_y + place.y + place.height - 4
        )
        check(word, "the Accuracy button shows no text on the screen")
        word_left, word_top = min(p[0] for p in word), min(p[1] for p in word)
        word = {(px - word_left, py - word_top) for px, py in word}
        # The bar, inside its outline.
        marks = self.ink(picture, x + 1, y + 1, x + width - 1, y + bar - 1)
        clusters = ink_runs(sorted({px for px, _ in marks}))
        check(len(clusters) == 2, f"the Accuracy window's title bar holds {len(clusters)} marks, not its title and a close box: columns {[(c[0], c[-1]) for c in clusters]}")
        title = {(px, py) for px, py in marks if clusters[0][0] <= px <= clusters[0][-1]}
        title_left, title_top = min(p[0] for p in title), min(p[1] for p in title)
        title = {(px - title_left, py - title_top) for px, py in title}
        # Drawn at another fraction of a pixel, a glyph's edges may fall a column aside.
        def unmatched(these, those):
            return sum(1 for px, py in these if not any((px + dx, py) in those for dx in (-1, 0, 1)))

        differing = unmatched(title, word) + unmatched(word, title)
        title_width, word_width = (max(p[0] for p in pixels) + 1 for pixels in (title, word))
        check(
            abs(title_width - word_width) <= 1 and differing <= len(word) // 10,
            f"the Accuracy window's title is not the whole word as on its button: {title_width} px wide to {word_width}, "
            f"{differing} of {len(word)} pixels apart",
        )
        check(clusters[1][0] >= width - 2 - bar, f"the Accuracy window's second mark, at {clusters[1][0]}, is no close box at the bar's end")
        log(f"the Accuracy window's {bar}-px title bar holds its whole title and a close box, nothing more")

    def title_bar(self, before, name, role):
        """The window that came since `before` stands on the screen with a title bar above it."""
        box = changed_box(before, self.settled_shot(name))
        check(box, f"the {role} window changed nothing on the screen")
        left, top, right, bottom = box
        width, height = CLIENT_SIZES[role]
        check(right - left + 1 >= width, f"the {role} window is {right - left + 1} px wide on the screen")
        check(bottom - top + 1 - height >= 16, f"the {role} window has {bottom - top + 1 - height} px above it, no title bar")

    def start(self):
        about = self.window("Tarvelo", 20)
        check(about.app_id == self.desktop_id, f"the start-up window's app id is {about.app_id!r}")
        self.check_frame(about, "start-up")
        self.title_bar(self.session.desktop, "start-up.ppm", "start-up")
        log("the start-up window with KWin's frame and title bar, a fixed size told")
        self.press(START_BUTTON)

        def main_window():
            windows = [t for t in self.protocol.shown("Tarvelo") if t.index != about.index]
            return windows[0] if windows else None

        self.main = wait_for("the main window", main_window, 15)
        self.check_frame(self.main, "main")
        self.running()

    def secondary_windows(self):
        reader = self.reader
        self.press("Accuracy")
        self.check_frame(self.window("Accuracy"), "Accuracy")
        self.accuracy_title()
        self.press("Key in X,Y values")
        boxes = self.set_both_points()
        self.press("Find Equation")
        self.window("Equation")
        before = self.settled_shot("before-gradient.ppm")
        self.press("Find Gradient")
        self.window("Gradient")
        self.title_bar(before, "gradient.ppm", "Gradient")
        self.secondary = {}
        for title in SECONDARY_TITLES:
            window = self.window(title)
            check(window.parent and window.parent.index == self.main.index, f"{title!r} is not a child of the main window")
            self.check_frame(window, title)
            self.secondary[title] = window
        self.settled_shot("windows.ppm")
        log(f"{', '.join(SECONDARY_TITLES)} open with the program's captions, children of the main window")
        box = self.failing_set_message_box(boxes)
        check(self.toplevel(box).captioned, "the message box has no caption of the program's")
        check(self.toplevel(box).frame_mode is None, "the message box asked for KWin's frame")
        hints = self.toplevel(box).size_hints
        check(hints and all(h[1:] == hints[0][1:] for h in hints), f"the message box told sizes {hints}")
        check(box.parent and box.parent.index == self.secondary["Manualy enter values"].index, "the message box is not a child of the key-in window")
        self.settled_shot("message-box.ppm")
        self.running()
        log("the failing Set's message box with the program's caption, a child of the key-in window")


    def title_bar_by_pointer(self, helper):
        """With a pointer device of the tests' own (KWin's fake input), once the message box is
        answered: the Gradient window moved and closed by its caption (the program's own)."""
        session = self.session
        ok = wait_for("the message box's OK", self.message_box_ok, 10)
        action = ok.queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
        # KWin tells the message box from the main window by a number after its caption.
        wait_for("the message box gone", lambda: sum(f[0].startswith("Tarvelo") for f in session.window_frames()) == 1, 10, interval=0.2)
        pointer = FakePointer(session, helper, dict(session.env, WAYLAND_DISPLAY=SOCKET), SCREEN)

        def place(activate=None):
            frames = [tuple(round(v) for v in f[1:]) for f in session.window_frames(activate) if f[0] == "Gradient"]
            return (frames[0], frames[0][3] - CLIENT_SIZES["Gradient"][1]) if frames else None

        # KWin raised the key-in window over its siblings with its message box.
        place(activate="Gradient")
        moves = self.move_requests()
        # The program asks KWin to move the window on the press; KWin follows the pointer from
        # then on, while the button is down.
        self.drag_and_close(
            pointer,
            "Gradient",
            place,
            lambda: wait_for("KWin moving the window on the program's request", lambda: self.move_requests() > moves and session.moving("Gradient"), 10),
        )
        check(any(f[0] == "Tarvelo" for f in session.window_frames()), "the main window is gone")

    def drag_and_close(self, pointer, title, place, pressed=None):
        """A drag on the window's title bar moves the window by the drag, where `place` (its
        frame (x, y, width, height) and bar height, or None once gone) tells and on the screen; a
        click on the bar's close box closes it, and the program goes on. `pressed` waits while the
        button is down."""
        session = self.session
        aside = (SCREEN[0] - 4, SCREEN[1] - 4)
        pointer.move(*aside)
        frame, bar = place()
        width, height = frame[2], frame[3] - bar
        check(bar >= 16, f"the {title!r} window is {frame} on the screen, with {bar} px above its client area, no title bar")
        left, top = frame[0], frame[1] + bar

        # Only the window itself: the key-in window's caret blinks beside it.
        before = settled_rows(
            lambda: session.screen("before-drag.ppm"), (left, top, width, height), f"the {title!r} window settled on KWin's screen"
        )
        shift = (-200 if frame[0] > 300 else 200, -150 if frame[1] > 300 else 150)
        # The middle of the bar, on the title: no box there.
        pointer.drag((frame[0] + width // 2, frame[1] + bar // 2), shift, pressed=pressed)
        pointer.move(*aside)

        def moved():
            now = place()[0]
            return (now[0] - frame[0], now[1] - frame[1]) == shift

        try:
            wait_for(f"the {title!r} window moved by the drag on its title bar", moved, 10, interval=0.2)
        except Failure:
            raise Failure(f"the {title!r} window is at {place()}, not moved by {shift} from {frame}")
        def drawn_there():
            return session.screen("after-drag.ppm").rows(left + shift[0], top + shift[1], width, height) == before

        wait_for(f"the {title!r} window drawn where the drag left it", drawn_there, 10)
        self.running()
        log(f"a drag on the {title!r} window's title bar moved it by {shift}")
        frame, bar = place()
        close = wait_for("the close box on the title bar", lambda: self.close_box(session.screen("after-drag.ppm"), frame, bar), 10)
        pointer.click(*close)
        pointer.move(*aside)
        wait_for(f"the {title!r} window closed by its close box", lambda: place() is None, 10, interval=0.2)
        self.running()
        session.screen("after-close.ppm")
        log(f"a click on the close box at {close} closed the {title!r} window; the program goes on")

    def move_requests(self):
        """How many times the program has asked the compositor to move a window by the pointer."""
        with open(self.protocol.path, errors="replace") as source:
            return sum(1 for line in source if re.search(r"-> xdg_toplevel@\d+\.move\(", line))

    @staticmethod
    def close_box(picture, frame, bar):
        """The middle of the rightmost glyph on the window's title bar, its close box; None while
        the bar shows nothing dark."""
        rows = range(frame[1], frame[1] + bar)
        dark = [x for x in range(frame[0], frame[0] + frame[2]) if any(max(picture.rgb(x, y)) < 120 for y in rows)]
        if not dark:
            return None
        right = dark[-1]
        run = [x for x in dark if right - x <= 30 and all(c in dark for c in range(x, right + 1))]
        ys = [y for y in rows if any(max(picture.rgb(x, y)) < 120 for x in range(run[0], right + 1))]
        return (run[0] + right) // 2, (ys[0] + ys[-1]) // 2


class KWinXwaylandRun(KWinRun):
    """The program on X11 through KWin's XWayland: its windows as X knows them, on KWin's screen."""

    def __init__(self, session, app):
        super().__init__(session, app, None)
        self.x = Screen(session)
        self.bar_colour = None  # the start-up window's bar: every window opens active, alike

    def running(self):
        super().running()
        check(self.session.kwin.poll() is None, f"KWin ended with status {self.session.kwin.returncode}")

    def viewable(self, window):
        found = self.session.run(["xwininfo", "-id", str(window)])
        return found.returncode == 0 and "IsViewable" in found.stdout

    def opened(self, title, known=()):
        """The X window of that title that has just come up, not one of `known`."""

        def fresh():
            self.running()
            windows = [w for w in self.x.visible_windows(title) if w not in known]
            return windows[0] if len(windows) == 1 and self.viewable(windows[0]) else None

        return wait_for(f"the {title!r} window on KWin's screen", fresh, 20)

    def frame_top(self, window):
        found = self.session.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"])
        _, _, extents = found.stdout.partition("=")
        return [int(word) for word in extents.split(",")][2] if extents.strip() else None

    def check_bar(self, window, title, name):
        """One whole Breeze title bar just above the client area, as wide as the window, in the
        active window's colour, with the title drawn in it between the icon and the buttons; below
        it the client area the program has drawn."""
        wait_for(f"KWin's frame around the {title!r} window", lambda: self.frame_top(window), 10)
        top = self.frame_top(window)
        check(20 <= top <= 60, f"the {title!r} window's frame is {top} px high above it, not one title bar")
        x, y, width, height = self.x.geometry(window)
        check(x >= 0 and y - top >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1], f"the {title!r} window is not whole on the screen: {(x, y, width, height)}")
        found = {}

        def drawn():
            picture = self.settled_shot(name)
            bar = [picture.rgb(column, row) for row in range(y - top, y) for column in range(x, x + width)]
            colour = max(set(bar), key=bar.count)
            middle = y - top // 2
            # Dark columns right of the window icon, in runs: the title (its letters and words
            # close together), and the buttons' marks, far apart from it and from each other.
            runs = []
            for column in range(x + top, x + width - 2):
                if any(max(picture.rgb(column, row)) < 128 for row in range(y - top + 4, y - 4)):
                    if runs and column - runs[-1][1] < 10:
                        runs[-1][1] = column
                    else:
                        runs.append([column, column])
            # Breeze centres the title: the run nearest the middle of the bar.
            title_run = min(runs, key=lambda run: abs(run[0] + run[1] - 2 * x - width), default=None)
            # The client area's light share, on a grid of every fourth pixel: black until drawn.
            samples = [min(picture.rgb(column, row)) >= 200 for row in range(y, y + height, 4) for column in range(x, x + width, 4)]
            light = sum(samples) / len(samples)
            found.update(colour=colour, share=round(bar.count(colour) / len(bar), 2), runs=runs, title=title_run, drawn=round(light, 2))
            return (
                bar.count(colour) >= 0.6 * len(bar)
                and min(colour) >= 200
                and picture.rgb(x + 2, middle) == colour == picture.rgb(x + width - 3, middle)
                # The client area is the program's, no second bar below the first, and drawn.
                and [picture.rgb(column, y) for column in range(x, x + width)].count(colour) < 0.9 * width
                and light >= 0.3
                and title_run
                and title_run[0] - x < width / 2 < title_run[1] - x + 10
            )

        try:
            wait_for(f"the {title!r} window's title bar whole on KWin's screen", drawn, 10)
        except Failure as failure:
            raise Failure(f"no whole title bar above the {title!r} window at {(x, y, width, height)}: {found} ({failure})")
        if self.bar_colour is None:
            self.bar_colour = found["colour"]
        check(found["colour"] == self.bar_colour, f"the {title!r} window's bar is {found['colour']}, not the active {self.bar_colour}")
        first, last = found["title"]
        log(f"the {title!r} window at {(x, y)} with KWin's bar, {top} px, its title {last - first + 1} px wide in the middle of {width}")
        return x, y, width, height

    def check_fixed(self, window, title, role):
        """The window tells its one size as its minimum and maximum; KWin offers it no maximise,
        and a maximise request leaves it at the size it had."""
        width, height = CLIENT_SIZES[role]
        hints = self.session.run(["xprop", "-id", str(window), "WM_NORMAL_HINTS"]).stdout
        for bound in ("minimum", "maximum"):
            check(f"program specified {bound} size: {width} by {height}" in hints, f"the {title!r} window tells no {bound} size of {width}x{height}: {hints}")
        size = self.x.geometry(window)[2:]
        check(size[0] == width and size[1] >= height, f"KWin gives the {title!r} window {size[0]}x{size[1]} for its {width}x{height}")
        if size != (width, height):
            # KWin keeps a framed X window at least as high as its title bar.
            log(f"KWin gives the {title!r} window {size[0]}x{size[1]} for its {width}x{height}")
        actions = self.session.run(["xprop", "-id", str(window), "_NET_WM_ALLOWED_ACTIONS"]).stdout
        check("_NET_WM_ACTION_MOVE" in actions, f"KWin tells no actions of the {title!r} window: {actions}")
        check("MAXIMIZE" not in actions and "_NET_WM_ACTION_RESIZE" not in actions, f"KWin offers the {title!r} window maximise or resize: {actions}")
        # _NET_WM_STATE_ADD (1) of both maximised states, from a pager (2).
        send_client_message(self.session.env["DISPLAY"], window, "_NET_WM_STATE", [1, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", 2], to_root=True)
        self.settled_shot("after-maximise.ppm")
        state = self.session.run(["xprop", "-id", str(window), "_NET_WM_STATE"]).stdout
        check("MAXIMIZED" not in state and self.x.geometry(window)[2:] == size, f"KWin maximised the {title!r} window: {state.strip()}, {self.x.geometry(window)}")
        self.running()

    def transient_for(self, window):
        ids = self.x.window_property(window, "WM_TRANSIENT_FOR")
        return ids[0] if ids else None

    def stacking(self):
        return self.x.window_property(None, "_NET_CLIENT_LIST_STACKING")

    def title_bar_by_pointer(self, helper, window, title):
        """With the tests' own pointer (KWin's fake input), the window moved and closed by its
        Breeze title bar."""
        self.activate(window)
        pointer = FakePointer(self.session, helper, dict(self.session.env, WAYLAND_DISPLAY=SOCKET), SCREEN)

        def place():
            if not self.viewable(window):
                return None
            x, y, width, height = self.x.geometry(window)
            top = self.frame_top(window)
            return (x, y - top, width, height + top), top

        self.drag_and_close(pointer, title, place)

    def activate(self, window):
        """Brings the window to the front as a task bar does (source 2: a pager)."""
        send_client_message(self.session.env["DISPLAY"], window, "_NET_ACTIVE_WINDOW", [2, 0, 0], to_root=True)
        active = lambda: window in self.x.window_property(None, "_NET_ACTIVE_WINDOW")  # noqa: E731
        wait_for("the window KWin was asked to activate active", active, 10)


def run_xwayland(executable, desktop_id, work):
    """Through KWin's XWayland: every window opens with one whole Breeze title bar, is not
    maximised by KWin, and the secondary windows and the message box stand above their owners,
    the main window active or not."""
    session = KWinXwaylandSession(work)
    try:
        session.start()
        log(f"KWin on its virtual backend with XWayland on {session.env['DISPLAY']}, the accessibility bus on it")
        user = KWinXwaylandRun(session, session.start_x11_program(executable))
        about = user.opened("Tarvelo")
        # The class KWin finds the program's desktop entry and icon by.
        window_class = session.run(["xprop", "-id", str(about), "WM_CLASS"]).stdout
        check(f'"{desktop_id}"' in window_class, f"the start-up window's class is {window_class}")
        user.check_bar(about, "Tarvelo", "start-up.ppm")
        user.check_fixed(about, "Tarvelo", "start-up")
        user.press(START_BUTTON)
        main = user.opened("Tarvelo", known=[about])
        user.check_bar(main, "Tarvelo", "main.ppm")
        user.check_fixed(main, "Tarvelo", "main")
        reader = user.reader
        user.press("Key in X,Y values")
        secondary = {"Manualy enter values": user.opened("Manualy enter values")}
        user.check_bar(secondary["Manualy enter values"], "Manualy enter values", "key-in.ppm")
        boxes = user.set_both_points()
        for button, title in (("Find Equation", "Equation"), ("Find Gradient", "Gradient"), ("Accuracy", "Accuracy")):
            user.press(button)
            secondary[title] = user.opened(title)
            user.check_bar(secondary[title], title, f"{title.lower()}.ppm")
        for title, window in secondary.items():
            check(user.transient_for(window) == main, f"the {title!r} window is not the main window's")
            user.check_fixed(window, title, title)
        user.activate(main)
        order = user.stacking()
        check(all(order.index(w) > order.index(main) for w in secondary.values()), f"a secondary window below the active main window: {order}")
        user.settled_shot("windows.ppm")
        log("the secondary windows, the main window's, stand above it while it is active")
        user.activate(secondary["Manualy enter values"])
        boxes["X1"].queryEditableText().setTextContents("x")
        user.press("Set X1,Y1")
        box = user.opened("Tarvelo", known=[about, main])
        user.check_bar(box, "Tarvelo", "message-box.ppm")
        check(user.transient_for(box) == secondary["Manualy enter values"], "the message box is not the key-in window's")
        order = user.stacking()
        check(order.index(box) > order.index(secondary["Manualy enter values"]), f"the message box below the key-in window: {order}")
        message = "You have entered invalid values for the X and Y coordinates."
        wait_for(
            "the message box's text",
            lambda: any(reader.find(lambda n: n.name == message, root=w) for w in reader.frames("Tarvelo") if reader.showing(w)),
            10,
        )
        # Return on the box, which has the keyboard (the Accuracy window has an OK of its own).
        user.x.key("Return")
        wait_for("the message box gone", lambda: not user.viewable(box), 10)
        user.running()
        log("the failing Set's message box, the key-in window's, came above it and went")
        user.title_bar_by_pointer(helper_path(executable), secondary["Gradient"], "Gradient")
        check(user.viewable(main), "the main window is gone")
        said = user.said()
        check(not said, f"the program said on its output: {said}")
    finally:
        session.stop()


def run(executable, desktop_id, work):
    session = KWinSession(work)
    try:
        session.start()
        log("KWin on its virtual backend, private D-Bus session and accessibility bus up")
        user = KWinRun(session, session.start_program(executable), desktop_id)
        user.start()
        user.secondary_windows()
        user.title_bar_by_pointer(helper_path(executable))
        said = user.said()
        check(not said, f"the program said on its output: {said}")
        log("the program said nothing on its output")
    finally:
        session.stop()


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[3:] not in ([], ["xwayland"]):
        print(__doc__, file=sys.stderr)
        return 2
    executable = os.path.abspath(sys.argv[1])
    if sys.argv[3:] == ["xwayland"]:
        tools = ("Xvfb", "dbus-daemon", "xdotool", "xprop", "xwininfo")
        body = lambda work: run_xwayland(executable, sys.argv[2], work)  # noqa: E731
    else:
        tools = ("Xvfb", "dbus-daemon")
        body = lambda work: run(executable, sys.argv[2], work)  # noqa: E731
    try:
        return run_test(
            tools,
            body,
            "tarvelo-kwin-",
            "e2e-artifacts-kwin",
            "logs",
            150,
        )
    except KWinUnavailable as reason:
        print(f"e2e: skipped: KWin cannot start here: {reason}", file=sys.stderr)
        return SKIPPED


if __name__ == "__main__":
    sys.exit(main())
