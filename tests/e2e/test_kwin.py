#!/usr/bin/python3
"""Tarvelo natively on Wayland under KWin, which draws the windows' frames.

Usage: test_kwin.py <tarvelo executable> <desktop id>

Starts KWin on its virtual backend from a copy of its binary (the installed one carries file
capabilities, which stop it as root; the copy keeps the name, which KWin's own platform plugin
asks for), a private D-Bus session with the accessibility bus, then the program with no X
display. What the program asks of the compositor is read from its protocol log (WAYLAND_DEBUG),
what KWin shows from its own screenshots (org.kde.KWin.ScreenShot2): every window asks for KWin's
frame and gets it, with no caption of the program's beside it; every window tells a minimum equal
to its maximum at every request; each window stands on the screen with KWin's title bar above
it; the secondary windows and the message box are children of the window that opened them; with
a pointer device of the tests' own (tarvelo_fakepointer, KWin's fake input), a drag on the
Gradient window's title bar moves it by the drag (KWin's script tells where its windows are), a
click on the bar's close box closes it, and the program goes on.
Logs and screenshots are kept in ./e2e-artifacts-kwin on a failure; TARVELO_E2E_KEEP=<dir> keeps
them after a pass too. Where KWin cannot start, the test is skipped (exit status 77).
"""

import json
import os
import shutil
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_e2e import START_BUTTON, Failure, Picture, check, log, run_test, wait_for  # noqa: E402
from test_wayland import CLIENT_SIZES, SCREEN, SECONDARY_TITLES, WaylandRun, WestonSession, changed_box  # noqa: E402
from fakepointer import FakePointer, helper_path  # noqa: E402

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
        # Its fake input for the tests' own pointer without the grant of a desktop file; what its
        # scripts print, in its log.
        env.update(KWIN_WAYLAND_NO_PERMISSION_CHECKS="1", QT_LOGGING_RULES="kwin_scripting.debug=true")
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
        """KWin's frame, asked for and given, no caption of the program's, a fixed size told."""
        width, height = CLIENT_SIZES[role]
        wait_for(f"KWin's frame for the {role} window", lambda: self.toplevel(toplevel).frame_mode == 2, 10)
        now = self.toplevel(toplevel)
        check(not now.captioned, f"the {role} window has a caption of the program's beside KWin's")
        check(
            now.size_hints and all(w == width and h == height for _, w, h in now.size_hints),
            f"the {role} window told sizes {now.size_hints}, not {width}x{height} for both its minimum and maximum",
        )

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
        log(f"{', '.join(SECONDARY_TITLES)} open with KWin's frames, children of the main window")
        known = {t.index for t in self.protocol.toplevels()}
        boxes["X1"].queryEditableText().setTextContents("x")
        self.press("Set X1,Y1")

        def message_box():
            shown = [t for t in self.protocol.shown("Tarvelo") if t.index not in known]
            return shown[0] if shown else None

        box = wait_for("the message box", message_box, 10)
        wait_for("KWin's frame for the message box", lambda: self.toplevel(box).frame_mode == 2, 10)
        check(not self.toplevel(box).captioned, "the message box has a caption of the program's beside KWin's")
        hints = self.toplevel(box).size_hints
        check(hints and all(h[1:] == hints[0][1:] for h in hints), f"the message box told sizes {hints}")
        check(box.parent and box.parent.index == self.secondary["Manualy enter values"].index, "the message box is not a child of the key-in window")
        self.settled_shot("message-box.ppm")
        self.running()
        log("the failing Set's message box with KWin's frame, a child of the key-in window")

    def title_bar_by_pointer(self, helper):
        """With a pointer device of the tests' own (KWin's fake input), once the message box is
        answered: a drag on the Gradient window's title bar moves the window by the drag, in KWin's
        own account and on the screen; a click on the close box of its bar closes it, and the
        program goes on."""
        session = self.session
        ok = wait_for("the message box's OK", self.message_box_ok, 10)
        action = ok.queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
        # KWin tells the message box from the main window by a number after its caption.
        wait_for("the message box gone", lambda: sum(c.startswith("Tarvelo") for c in self.kwin_places()) == 1, 10, interval=0.2)
        pointer = FakePointer(session, helper, dict(session.env, WAYLAND_DISPLAY=SOCKET), SCREEN)
        aside = (SCREEN[0] - 4, SCREEN[1] - 4)
        pointer.move(*aside)
        # KWin raised the key-in window over its siblings with its message box.
        frame, client = self.kwin_places(activate="Gradient")["Gradient"]
        check(client[1] - frame[1] >= 16, f"the Gradient window's title bar is {client[1] - frame[1]} px high")
        left, top, width, height = client

        def client_rows(picture, dx=0, dy=0):
            """The client area's rows on a screenshot, that many pixels to the side and down."""
            return [
                picture.pixels[3 * ((y + dy) * picture.width + left + dx) : 3 * ((y + dy) * picture.width + left + dx + width)]
                for y in range(top, top + height)
            ]

        shots = []

        def settled():
            # Only the window itself: the key-in window's caret blinks beside it.
            shots.append(session.screen("before-drag.ppm"))
            rows = client_rows(shots[-1])
            # Drawn (a frame of the screen may come blank), and the same twice.
            return len(shots) > 1 and len(set(b"".join(rows))) > 1 and rows == client_rows(shots[-2])

        wait_for("the Gradient window settled on KWin's screen", settled, 10)
        before = client_rows(shots[-1])
        shift = (-200 if frame[0] > 300 else 200, -150 if frame[1] > 300 else 150)
        # The middle of the bar, on the title: no button of KWin's there.
        pointer.drag((frame[0] + frame[2] // 2, (frame[1] + client[1]) // 2), shift)
        pointer.move(*aside)

        def moved():
            now = self.kwin_places()["Gradient"][0]
            return (now[0] - frame[0], now[1] - frame[1]) == shift

        try:
            wait_for("the Gradient window moved by the drag on its title bar", moved, 10, interval=0.2)
        except Failure:
            raise Failure(f"the Gradient window is at {self.kwin_places()['Gradient'][0]}, not moved by {shift} from {frame}")
        shots = []

        def drawn_there():
            shots.append(session.screen("after-drag.ppm"))
            return client_rows(shots[-1], *shift) == before

        wait_for("the Gradient window drawn where the drag left it", drawn_there, 10)
        self.running()
        log(f"a drag on KWin's title bar moved the Gradient window by {shift}")
        frame, client = self.kwin_places()["Gradient"]
        close = wait_for("KWin's close box on the title bar", lambda: self.close_box(session.screen("after-drag.ppm"), frame, client), 10)
        pointer.click(*close)
        pointer.move(*aside)
        wait_for("the Gradient window closed by its close box", lambda: "Gradient" not in self.kwin_places(), 10, interval=0.2)
        self.running()
        check("Tarvelo" in self.kwin_places(), "the main window is gone")
        session.screen("after-close.ppm")
        log(f"a click on KWin's close box at {close} closed the Gradient window; the program goes on")

    @staticmethod
    def close_box(picture, frame, client):
        """The middle of the rightmost glyph on the title bar, KWin's close box; None while the
        bar shows nothing dark."""
        rows = range(frame[1], client[1])
        dark = [x for x in range(frame[0], frame[0] + frame[2]) if any(max(picture.rgb(x, y)) < 120 for y in rows)]
        if not dark:
            return None
        right = dark[-1]
        run = [x for x in dark if right - x <= 30 and all(c in dark for c in range(x, right + 1))]
        middle = (run[0] + right) // 2
        ys = [y for y in rows if any(max(picture.rgb(x, y)) < 120 for x in range(run[0], right + 1))]
        return middle, (ys[0] + ys[-1]) // 2

    def kwin_places(self, activate=None):
        """Each window's frame and client area, (x, y, width, height), by its caption, as KWin's
        own script sees them; the window of the caption `activate` made the active one first."""
        session = self.session
        self.place_queries = getattr(self, "place_queries", 0) + 1
        token = f"tarvelo-place-{self.place_queries}"
        script = os.path.join(session.work, f"{token}.js")
        with open(script, "w") as out:
            out.write(
                "for (const w of workspace.clientList()) {\n"
                f"  if (w.caption == {json.dumps(activate)}) workspace.activeClient = w;\n"
                "  const f = w.frameGeometry, c = w.bufferGeometry;\n"
                f"  print('{token} ' + JSON.stringify([w.caption, [f.x, f.y, f.width, f.height], [c.x, c.y, c.width, c.height]]));\n"
                "}\n"
                f"print('{token} end');\n"
            )
        for call in (["loadScript", f"string:{script}", f"string:{token}"], ["start"]):
            done = session.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin", "/Scripting", f"org.kde.kwin.Scripting.{call[0]}", *call[1:]])
            check(done.returncode == 0, f"KWin's scripting refused {call[0]}: {done.stderr}")
        services = os.path.join(session.work, "services.log")

        def printed():
            with open(services, errors="replace") as source:
                lines = [line.split(f"{token} ", 1)[1] for line in source if f"{token} " in line]
            return lines if lines and lines[-1].strip() == "end" else None

        lines = wait_for("KWin's script's account of the windows", printed, 10)
        session.run(["dbus-send", "--session", "--dest=org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.unloadScript", f"string:{token}"])
        os.remove(script)
        places = {}
        for line in lines[:-1]:
            caption, frame, client = json.loads(line)
            places[caption] = (tuple(frame), tuple(client))
        return places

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
