#!/usr/bin/python3
"""Tarvelo natively on Wayland under KWin, which draws the windows' frames.

Usage: test_kwin.py <tarvelo executable> <desktop id>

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
opened them.
Logs and screenshots are kept in ./e2e-artifacts-kwin on a failure; TARVELO_E2E_KEEP=<dir> keeps
them after a pass too. Where KWin cannot start, the test is skipped (exit status 77).
"""

import itertools
import json
import os
import shutil
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_e2e import START_BUTTON, Failure, Picture, check, log, run_test, wait_for  # noqa: E402
from test_wayland import CLIENT_SIZES, SCREEN, SECONDARY_TITLES, WaylandRun, WestonSession, changed_box, ink_runs  # noqa: E402

SKIPPED = 77
SOCKET = "wayland-tarvelo-kwin"


class KWinUnavailable(Exception):
    pass


class KWinSession(WestonSession):
    def start(self):
        self.start_display_and_bus(f"{SCREEN[0]}x{SCREEN[1]}")
        self.start_accessibility_bus()
        installed = shutil.which("kwin_wayland")
        if installed is None:
            raise KWinUnavailable("kwin_wayland is not installed")
        folder = os.path.join(self.work, "kwin")
        os.mkdir(folder)
        binary = os.path.join(folder, "kwin_wayland")
        shutil.copy(installed, binary)  # a copy carries no file capabilities
        env = dict(self.env, KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        self.kwin = subprocess.Popen(
            [binary, "--virtual", "--width", str(SCREEN[0]), "--height", str(SCREEN[1])]
            + ["--socket", SOCKET, "--no-lockscreen"],
            env=env,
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

    def window_frames(self):
        """Where KWin has each window: its caption and frame (x, y, width, height), title bar and
        all, from a script KWin runs, which writes them on KWin's output."""
        number = next(self.scripts)
        marker = f"tarvelo-frames-{number}"
        script = os.path.join(self.work, f"{marker}.js")
        with open(script, "w") as out:
            out.write(
                "var windows = workspace.clientList();\n"
                "for (var i = 0; i < windows.length; ++i) {\n"
                "  var f = windows[i].frameGeometry;\n"
                f"  print('{marker} ' + JSON.stringify([windows[i].caption, f.x, f.y, f.width, f.height]));\n"
                "}\n"
                f"print('{marker} end');\n"
            )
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

        lines = wait_for("KWin's script's list of windows", written, 10)
        self.run(scripting + ["org.kde.kwin.Scripting.unloadScript", f"string:{marker}"])
        return [json.loads(line) for line in lines if line != "end"]

    def start_program(self, executable):
        env = dict(self.env)
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"):
            env.pop(name, None)
        env.update(
            {
                "WAYLAND_DISPLAY": SOCKET,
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
        key_in = wait_for("the key-in window", lambda: reader.frames("Manualy enter values"), 10)[0]
        boxes = {n.name: n for n in reader.find(lambda n: reader.role(n) == "text", root=key_in)}
        for name, text in (("X1", "-2"), ("Y1", "-1"), ("X2", "3"), ("Y2", "2")):
            boxes[name].queryEditableText().setTextContents(text)
        self.press("Set X1,Y1")
        self.press("Set X2,Y2")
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
        known = {t.index for t in self.protocol.toplevels()}
        boxes["X1"].queryEditableText().setTextContents("x")
        self.press("Set X1,Y1")

        def message_box():
            shown = [t for t in self.protocol.shown("Tarvelo") if t.index not in known]
            return shown[0] if shown else None

        box = wait_for("the message box", message_box, 10)
        check(self.toplevel(box).captioned, "the message box has no caption of the program's")
        check(self.toplevel(box).frame_mode is None, "the message box asked for KWin's frame")
        hints = self.toplevel(box).size_hints
        check(hints and all(h[1:] == hints[0][1:] for h in hints), f"the message box told sizes {hints}")
        check(box.parent and box.parent.index == self.secondary["Manualy enter values"].index, "the message box is not a child of the key-in window")
        self.settled_shot("message-box.ppm")
        self.running()
        log("the failing Set's message box with the program's caption, a child of the key-in window")


def run(executable, desktop_id, work):
    session = KWinSession(work)
    try:
        session.start()
        log("KWin on its virtual backend, private D-Bus session and accessibility bus up")
        user = KWinRun(session, session.start_program(executable), desktop_id)
        user.start()
        user.secondary_windows()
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
            ("Xvfb", "dbus-daemon"),
            lambda work: run(executable, sys.argv[2], work),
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
