#!/usr/bin/python3
"""Tarvelo natively on Wayland, under weston, as a user of a session without X11 meets it.

Usage: test_wayland.py <tarvelo executable> <desktop id> [xwayland]

Starts weston (its X11 backend on a private Xvfb, which carries the keyboard to it), a private
D-Bus session with the accessibility bus, then the program with no X display and no window system
chosen, so that it opens Wayland, with Qt's GTK platform theme. What the
program asks of the compositor is read from its own protocol log (WAYLAND_DEBUG): it starts, its
start-up and main windows come up with the desktop id as their app id, every window of the
program and its message box without Qt's frame (whose maximise box they would offer) and with a
caption of the program's own, the save dialog (Ctrl+S)
is a child of the main window, the accuracy, key-in, equation and gradient windows open as its
children, a failing Set's message box is a child of the key-in window, and a maximise and a
full-screen request from the compositor (weston's Super+Shift+M and
Super+Shift+F) leave every window at its size and the program running; a window so answered takes
the keyboard on a click, a drag on its caption moves it, caption and all, and a click on its
close box closes it. With "xwayland", the program runs on X11 through weston's XWayland instead:
every window, the message box of a failing Set included, comes up whole on the screen with its
title in the middle of weston's title bar; a drag on the Gradient window's bar moves it and its
close box closes it; weston's maximise and full-screen leave the main window at its own size;
weston keeps running. Buttons are pressed and
boxes filled through AT-SPI, as a screen reader does. On a failure the logs and screenshots are kept in
./e2e-artifacts-wayland; TARVELO_E2E_KEEP=<dir> keeps them after a pass too.
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_e2e import (  # noqa: E402  (the shared session, reader and waits of the X11 test)
    START_BUTTON,
    Failure,
    Picture,
    Reader,
    Session,
    check,
    log,
    run_test,
    wait_for,
)

SOCKET = "wayland-tarvelo-e2e"
SCREEN = (1024, 768)
# weston's panel along the top, whose clock changes each minute: never a window's place.
PANEL_HEIGHT = 32
SECONDARY_TITLES = ("Accuracy", "Manualy enter values", "Equation", "Gradient")
# The client areas at 1x: a window with Qt's own frame (and its maximise box) would be larger.
CLIENT_SIZES = {
    "start-up": (283, 422),
    "main": (569, 381),
    "Accuracy": (104, 154),
    "Manualy enter values": (339, 123),
    "Equation": (162, 38),
    "Gradient": (164, 34),
}


class Toplevel:
    """One xdg_toplevel the program made, as its protocol log tells of it."""

    def __init__(self, index, surface, wl_surface):
        self.index = index  # the how-manieth toplevel of the run, the same at every reading
        self.surface = surface
        self.wl_surface = wl_surface
        self.focused = False  # has the keyboard
        self.captioned = False  # a surface of the program's own is tied to it (its caption)
        self.title = None
        self.app_id = None
        self.parent = None
        self.geometries = []  # every window geometry (x, y, width, height) the program declared
        self.configures = []  # every size the compositor gave, (0, 0) for "yours to choose"
        self.size_hints = []  # every set_min_size and set_max_size, as ("min" or "max", w, h)
        self.fullscreen_answers = 0  # the program's requests to be normal again after a full-screen
        self.frame_mode = None  # the compositor's answer on its frame: 1 the program's, 2 its own
        self.destroyed = False


class ProtocolLog:
    """The program's side of its Wayland connection, read from WAYLAND_DEBUG=client."""

    REQUEST = re.compile(r"^\[\s*[\d.]+\]\s+-> (\w+)@(\d+)\.(\w+)\((.*)\)$")
    EVENT = re.compile(r"^\[\s*[\d.]+\]\s+(\w+)@(\d+)\.(\w+)\((.*)\)$")

    def __init__(self, path):
        self.path = path

    def toplevels(self):
        surfaces, wl_surfaces, toplevels, found = {}, {}, {}, []
        tied = set()  # the wl_surfaces that have a subsurface
        decorations = {}  # zxdg_toplevel_decoration_v1 number: its toplevel
        with open(self.path, errors="replace") as source:
            for line in source:
                line = line.rstrip("\n")
                request = self.REQUEST.match(line)
                if request:
                    kind, number, name, args = request.groups()
                    if kind == "wl_subcompositor" and name == "get_subsurface":
                        tied.add(re.findall(r"wl_surface@(\d+)", args)[-1])
                    elif kind == "xdg_wm_base" and name == "get_xdg_surface":
                        surface = re.search(r"xdg_surface@(\d+)", args).group(1)
                        surfaces[surface] = None
                        wl_surfaces[surface] = re.search(r"wl_surface@(\d+)", args).group(1)
                    elif kind == "xdg_surface" and name == "get_toplevel":
                        toplevel = Toplevel(len(found), number, wl_surfaces.get(number))
                        surfaces[number] = toplevel
                        toplevels[re.search(r"xdg_toplevel@(\d+)", args).group(1)] = toplevel
                        found.append(toplevel)
                    elif kind == "xdg_surface" and name == "set_window_geometry":
                        if surfaces.get(number):
                            surfaces[number].geometries.append(tuple(int(word) for word in args.split(",")))
                    elif kind == "zxdg_decoration_manager_v1" and name == "get_toplevel_decoration":
                        decoration, toplevel = re.findall(r"@(\d+)", args)
                        decorations[decoration] = toplevels.get(toplevel)
                    elif kind == "xdg_toplevel" and number in toplevels:
                        toplevel = toplevels[number]
                        if name == "unset_fullscreen":
                            toplevel.fullscreen_answers += 1
                        if name in ("set_min_size", "set_max_size"):
                            width, height = (int(word) for word in args.split(","))
                            toplevel.size_hints.append((name[4:7], width, height))
                        if name == "set_title":
                            toplevel.title = args.strip('"')
                        elif name == "set_app_id":
                            toplevel.app_id = args.strip('"')
                        elif name == "set_parent":
                            parent = re.search(r"xdg_toplevel@(\d+)", args)
                            toplevel.parent = toplevels.get(parent.group(1)) if parent else None
                        elif name == "destroy":
                            toplevel.destroyed = True
                            del toplevels[number]
                    continue
                event = self.EVENT.match(line)
                if event:
                    kind, number, name, args = event.groups()
                    if kind == "zxdg_toplevel_decoration_v1" and name == "configure" and decorations.get(number):
                        decorations[number].frame_mode = int(args)
                    elif kind == "xdg_toplevel" and name == "configure" and number in toplevels:
                        width, height = (int(word) for word in args.split(",")[:2])
                        toplevels[number].configures.append((width, height))
                    elif kind == "wl_keyboard" and name in ("enter", "leave"):
                        entered = re.search(r"wl_surface@(\d+)", args) if name == "enter" else None
                        for toplevel in toplevels.values():
                            toplevel.focused = bool(entered) and toplevel.wl_surface == entered.group(1)
        for toplevel in found:
            toplevel.captioned = toplevel.wl_surface in tied
        return found

    def shown(self, title):
        """The live toplevels of that title that have a window geometry."""
        return [t for t in self.toplevels() if t.title == title and not t.destroyed and t.geometries]


class WestonSession(Session):
    """The private X server that carries the keyboard, weston on it, and the D-Bus buses."""

    # The compositor's socket, and the desktop theme the program is started with (None: Qt's own);
    # a session of another compositor sets its own.
    wayland_socket = SOCKET
    # The desktop's own file chooser would be GTK's, a Wayland client of its own.
    platform_theme = "gtk3"

    def start(self, xwayland=False):
        # Larger than weston's window at its corner, so that the pointer can come into it from
        # outside: weston takes the pointer's moves only once it has entered.
        self.start_display_and_bus(f"{SCREEN[0] + 64}x{SCREEN[1] + 64}")
        self.start_accessibility_bus()
        self._start_service(
            ["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={SOCKET}"]
            + [f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", "--idle-time=0"]
            # weston's window manager tells in the log how it configures each X window.
            + (["--xwayland", "--logger-scopes=log,xwm-wm-x11"] if xwayland else [])
        )
        self.weston = self.services[-1]
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], SOCKET)
        wait_for("weston's socket", lambda: os.path.exists(socket), 20)
        if xwayland:
            self.log.flush()

            def x_display():
                with open(os.path.join(self.work, "services.log"), errors="replace") as source:
                    found = re.search(r"xserver listening on display (:\d+)", source.read())
                return found.group(1) if found else None

            self.xwayland_display = wait_for("weston's X display", x_display, 20)

    def start_x11_program(self, executable):
        """The program as a user of a weston session starts it: on X11, through XWayland."""
        env = dict(self.env, DISPLAY=self.xwayland_display, WAYLAND_DISPLAY=SOCKET)
        env.pop("QT_QPA_PLATFORM", None)
        env.update({"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.app_log = open(os.path.join(self.work, "tarvelo.log"), "wb")
        self.app = subprocess.Popen(
            [executable], env=env, start_new_session=True, stdout=self.app_log, stderr=self.app_log
        )
        return self.app

    def start_program(self, executable):
        env = dict(self.env)
        # No X display and no window system chosen: a session of Wayland alone.
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"):
            env.pop(name, None)
        env.update(
            {
                "WAYLAND_DISPLAY": self.wayland_socket,
                "WAYLAND_DEBUG": "client",
                "QT_ACCESSIBILITY": "1",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            }
        )
        if self.platform_theme:
            env["QT_QPA_PLATFORMTHEME"] = self.platform_theme
        self.app_log = open(os.path.join(self.work, "tarvelo.log"), "wb")
        self.app = subprocess.Popen(
            [executable], env=env, start_new_session=True, stdout=self.app_log, stderr=self.app_log
        )
        return self.app

    def key(self, keys):
        check(self.run(["xdotool", "key", keys]).returncode == 0, f"xdotool key {keys} failed")


class WaylandRun:
    def __init__(self, session, app, desktop_id):
        self.session = session
        self.app = app
        self.desktop_id = desktop_id
        self.protocol = ProtocolLog(os.path.join(session.work, "tarvelo.log"))
        self.reader = Reader(session, app.pid)

    def said(self):
        """What the program wrote on its output besides the protocol log."""
        with open(self.protocol.path, errors="replace") as source:
            return [line for line in source if not re.match(r"^\[ *\d+\.\d+\] ", line)]

    def running(self):
        check(self.app.poll() is None, f"the program ended with status {self.app.returncode}")

    def showing_button(self, name):
        """The button on screen, looked for in the windows on screen only: a hidden save dialog's
        empty file list answers a screen reader's walk with Qt's warnings on the output."""
        reader = self.reader
        app = reader.application()
        if app is None:
            return None
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is None or not reader.showing(window):
                continue
            for button in reader.find(
                lambda n: n.getRole() == reader.pyatspi.ROLE_PUSH_BUTTON and n.name == name, root=window
            ):
                if reader.showing(button):
                    return button
        return None

    def press(self, name):
        """Presses a button on screen as a screen reader does, by its action."""
        # The start button comes after the five-second countdown, later still on a loaded machine.
        button = wait_for(f"the {name!r} button", lambda: self.showing_button(name), 20)
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check("Press" in names, f"the {name!r} button offers {names}")
        action.doAction(names.index("Press"))

    def message_box_ok(self):
        """The OK of the message box on screen (not the Accuracy window's), or None."""
        reader = self.reader
        app = reader.application()
        for index in range(app.childCount if app else 0):
            window = app.getChildAtIndex(index)
            if window is None or window.name != "Tarvelo" or not reader.showing(window):
                continue
            found = reader.find(
                lambda n: n.getRole() == reader.pyatspi.ROLE_PUSH_BUTTON and n.name == "OK", root=window
            )
            if found:
                return found[0]
        return None

    def toplevel(self, earlier):
        """The toplevel as the protocol log tells of it now."""
        return self.protocol.toplevels()[earlier.index]

    def set_both_points(self):
        """In the key-in window, open: the two points (-2, -1) and (3, 2) typed and set. Gives the
        window's boxes by name."""
        reader = self.reader
        key_in = wait_for("the key-in window", lambda: reader.frames("Manualy enter values"), 10)[0]
        boxes = {n.name: n for n in reader.find(lambda n: reader.role(n) == "text", root=key_in)}
        for name, text in (("X1", "-2"), ("Y1", "-1"), ("X2", "3"), ("Y2", "2")):
            check(name in boxes, f"no {name} box in the key-in window: {sorted(boxes)}")
            boxes[name].queryEditableText().setTextContents(text)
        self.press("Set X1,Y1")
        self.press("Set X2,Y2")
        return boxes

    def failing_set_message_box(self, boxes):
        """A Set that fails (X1 is "x"), and the message box it brings up, a window new on the
        compositor."""
        known = {t.index for t in self.protocol.toplevels()}
        boxes["X1"].queryEditableText().setTextContents("x")
        self.press("Set X1,Y1")

        def message_box():
            shown = [t for t in self.protocol.shown("Tarvelo") if t.index not in known]
            return shown[0] if shown else None

        return wait_for("the message box", message_box, 10)

    def check_frame(self, toplevel, role):
        """No frame of Qt's (whose maximise box the window would offer): the window is its client
        area with the program's own caption tied to it just above, and declares the two as the
        window, so that the compositor places the caption with it and gives it its clicks."""
        width, height = CLIENT_SIZES[role]

        def declared():
            x, y, w, h = self.toplevel(toplevel).geometries[-1]
            return x == 0 and y < 0 and (w, h + y) == (width, height)

        wait_for(f"the {role} window declared as its client area {width}x{height} and caption", declared, 10)
        check(toplevel.captioned, f"the {role} window has no caption of its own")

    def window(self, title, timeout=10):
        shown = wait_for(f"the {title!r} window on the compositor", lambda: self.protocol.shown(title), timeout)
        check(len(shown) == 1, f"{len(shown)} windows {title!r}")
        return shown[0]

    def start(self):
        """The start-up window first, with the desktop id as its app id; then the main window."""
        about = self.window("Tarvelo", 20)
        check(about.app_id == self.desktop_id, f"the start-up window's app id is {about.app_id!r}")
        self.check_frame(about, "start-up")
        log("start-up window on the compositor")
        self.press(START_BUTTON)

        def main_window():
            windows = [t for t in self.protocol.shown("Tarvelo") if t.index != about.index]
            return windows[0] if windows else None

        self.main = wait_for("the main window", main_window, 15)
        check(self.main.app_id == self.desktop_id, f"the main window's app id is {self.main.app_id!r}")
        self.check_frame(self.main, "main")
        self.running()
        log(f"main window on the compositor, {self.main.geometries[-1]}")

    def save_dialog(self):
        """Ctrl+S: the save dialog is the program's own window, a child of the main window."""
        self.session.run(["xdotool", "mousemove", str(SCREEN[0] // 2), str(SCREEN[1] // 2)])
        wait_for("the keyboard in the main window", lambda: self.toplevel(self.main).focused, 10)
        path = os.path.join(self.session.work, "plot.png")
        self.session.key("ctrl+s")
        dialog = self.window("Save Picture")
        check(dialog.parent and dialog.parent.index == self.main.index, "the save dialog is not a child of the main window")
        log("the save dialog is a child of the main window")
        wait_for("the keyboard in the save dialog", lambda: self.toplevel(dialog).focused, 10)
        check(self.session.run(["xdotool", "type", "--delay", "10", path]).returncode == 0, "xdotool type failed")
        self.session.key("Return")
        wait_for("the saved picture", lambda: os.path.exists(path) and os.path.getsize(path) > 0, 10)
        wait_for("the save dialog gone", lambda: not self.protocol.shown("Save Picture"), 10)
        self.running()
        # The main window has the keyboard again: the compositor maximises it first.
        wait_for("the keyboard in the main window again", lambda: self.toplevel(self.main).focused, 10)
        self.main_size = self.toplevel(self.main).geometries[-1]
        self.main_given = len(self.toplevel(self.main).configures)
        self.request_states()

    def secondary_windows(self):
        """Each secondary window opens, a child of the main window."""
        reader = self.reader
        self.press("Accuracy")
        self.press("Key in X,Y values")
        boxes = self.set_both_points()
        self.press("Find Equation")
        self.window("Equation")
        # The save's note beside the plot goes by itself after a few seconds: the screen is compared
        # once it has gone, or its going would count as the Gradient window's coming.
        def note_shown():
            return any(
                reader.find(lambda n: (n.name or "").startswith("Saved ") and reader.showing(n), root=frame)
                for frame in reader.frames("Tarvelo")
                if reader.showing(frame)
            )

        wait_for("the save's note gone", lambda: not note_shown(), 10)
        before = self.settled_shot("before-gradient.ppm")
        self.press("Find Gradient")
        self.window("Gradient")
        # Where the compositor put the Gradient window, caption and all: what its coming changed.
        self.gradient_place = changed_box(before, self.settled_shot("gradient.ppm"), from_row=PANEL_HEIGHT)
        check(self.gradient_place, "the Gradient window changed nothing on the screen")
        self.secondary = {}
        for title in SECONDARY_TITLES:
            window = self.window(title)
            check(
                window.parent and window.parent.index == self.main.index,
                f"the {title!r} window is not a child of the main window",
            )
            self.check_frame(window, title)
            self.secondary[title] = window
        wait_for(
            "the equation on screen",
            lambda: reader.labels_in("Equation") == ["Y = 0.6 X + 0.2"],
            10,
        )
        self.running()
        log(f"{', '.join(SECONDARY_TITLES)} open, children of the main window")
        # A failing Set: its message box is a child of the key-in window, whose Set asked.
        box = self.failing_set_message_box(boxes)
        check(box.captioned, "the message box has no caption of the program's")
        key_in_window = self.secondary["Manualy enter values"]
        check(box.parent and box.parent.index == key_in_window.index, "the message box is not a child of the key-in window")
        wait_for("the keyboard in the message box", lambda: self.toplevel(box).focused, 10)
        # A message box is of fixed size too.
        size = self.toplevel(box).geometries[-1]
        self.request_states()
        wait_for("the message box back at its size", lambda: self.toplevel(box).geometries[-1] == size, 10)
        check(
            any(given != (0, 0) for given in self.toplevel(box).configures),
            "the compositor never maximised the message box",
        )
        self.session.key("Return")
        wait_for("the message box gone", lambda: self.toplevel(box).destroyed or not self.toplevel(box).geometries, 10)
        log("the failing Set's message box was a child of the key-in window")
        self.shot("windows.png")

    def settled_shot(self, name):
        """The screen once two screenshots in a row are the same."""
        path = os.path.join(self.session.work, name)
        shots = []

        def settled():
            check(self.session.run(["import", "-window", "root", "-depth", "8", f"ppm:{path}"], timeout=30).returncode == 0, "screenshot failed")
            shots.append(Picture(path))
            return len(shots) > 1 and shots[-1].pixels == shots[-2].pixels

        wait_for(f"the screen settled ({name})", settled, 10)
        return shots[-1]

    def caption_by_pointer(self):
        """The Gradient window's caption, by the pointer: a drag moves the window, with the caption
        whole at its new place; a click on its close box closes it, and the program goes on."""
        left, top, right, bottom = self.gradient_place
        width, height = CLIENT_SIZES["Gradient"]
        check(right - left + 1 == width, f"the Gradient window is {right - left + 1} px wide on the screen, not {width}")
        caption = bottom - top + 1 - height
        check(caption >= 16, f"the Gradient window's caption is {caption} px high on the screen")
        # weston draws its pointer where it last was inside: in the corner, away from the windows.
        outside = [str(SCREEN[0] + 32), str(SCREEN[1] + 32)]
        aside = [str(SCREEN[0] - 4), str(SCREEN[1] - 4)]
        self.session.run(["xdotool", "mousemove", *outside, "sleep", "0.2", "mousemove", *aside])
        # Maximised and full-screened, and answered, a window still takes the keyboard on a click.
        # (weston hands a click on a window that has children, as the main window has, to its
        # last child instead.)
        gradient = self.secondary["Gradient"]
        self.session.run(["xdotool", "mousemove", str(left + 20), str(top + caption + 10), "sleep", "0.2", "click", "1"])
        wait_for("the keyboard in the Gradient window after a click", lambda: self.toplevel(gradient).focused, 10)
        self.session.run(["xdotool", "mousemove", *aside])
        log("after the compositor's maximise and full-screen, a click gives the Gradient window the keyboard")
        before = self.settled_shot("before-move.ppm")
        shift = (-120, 90) if left > 300 else (120, 90)
        start = (left + 30, top + caption // 2)
        steps = [(start[0] + shift[0] * k // 4, start[1] + shift[1] * k // 4) for k in range(1, 5)]
        script = ["mousemove", *outside, "sleep", "0.2", "mousemove", str(start[0]), str(start[1]), "sleep", "0.2", "mousedown", "1"]
        for x, y in steps:
            script += ["sleep", "0.1", "mousemove", str(x), str(y)]
        # The pointer away again, so that it covers nothing of the window on the screenshot.
        script += ["sleep", "0.2", "mouseup", "1", "sleep", "0.2", "mousemove", *aside]
        check(self.session.run(["xdotool", *script]).returncode == 0, "xdotool drag failed")
        left2, top2 = left + shift[0], top + shift[1]

        def moved():
            after = self.settled_shot("after-move.ppm")
            return all(
                before.pixels[3 * (y * before.width + left) : 3 * (y * before.width + right + 1)]
                == after.pixels[3 * ((y + shift[1]) * after.width + left2) : 3 * ((y + shift[1]) * after.width + left2 + width)]
                for y in range(top, bottom + 1)
            )

        wait_for("the Gradient window, caption and all, moved with the drag", moved, 10)
        log(f"a drag on the Gradient window's caption moved it by {shift}")
        self.session.run(["xdotool", "mousemove", str(left2 + width - caption // 2), str(top2 + caption // 2), "sleep", "0.2", "click", "1"])
        wait_for("the Gradient window closed by its close box", lambda: self.toplevel(gradient).destroyed or not self.toplevel(gradient).geometries, 10)
        self.running()
        check(self.reader.window_node("Tarvelo") is not None, "the main window is gone")
        log("a click on the Gradient window's close box closed it; the program goes on")

    def shot(self, name):
        """The compositor's screen, kept with the logs."""
        path = os.path.join(self.session.work, name)
        check(self.session.run(["import", "-window", "root", path], timeout=30).returncode == 0, "screenshot failed")

    def request_states(self):
        """weston's bindings: maximise and full-screen the window that has the keyboard."""
        for keys in ("super+shift+m", "super+shift+f"):
            self.session.key(keys)
            time.sleep(0.3)
            self.running()

    def maximise_requests(self):
        """The compositor maximises and full-screens the active window, then each window in turn:
        each time the window is normal again at its own size, and the program goes on."""
        windows = [self.main, *self.secondary.values()]
        sizes = {w.index: self.toplevel(w).geometries[-1] for w in windows}
        given = {w.index: len(w.configures) for w in windows}
        sizes[self.main.index], given[self.main.index] = self.main_size, self.main_given
        for turn in range(len(windows)):
            self.request_states()
            # weston's switcher: Tab with Super held goes one window further each time.
            self.session.run(["xdotool", "keydown", "super"] + ["key", "Tab"] * (turn + 1) + ["keyup", "super"])
            time.sleep(0.3)

        def settled():
            now = self.protocol.toplevels()
            return all(
                not now[w.index].destroyed and now[w.index].geometries[-1] == sizes[w.index] for w in windows
            )

        wait_for("every window back at its own size", settled, 10)
        now = self.protocol.toplevels()
        # The full-screen and maximised sizes the compositor gave, window by window.
        asked = {
            w.title: [size for size in now[w.index].configures[given[w.index] :] if size != (0, 0)]
            for w in windows
        }
        check(asked["Tarvelo"], "the compositor never maximised the main window")
        check(any(asked[title] for title in SECONDARY_TITLES), "the compositor maximised no secondary window")
        # Maximised and answered, each window still told its one size as both its minimum and its
        # maximum, in every request.
        for w in windows:
            told = {(width, height) for _, width, height in now[w.index].size_hints}
            check(len(told) == 1 and (0, 0) not in told, f"the {w.title!r} window told the sizes {sorted(told)}")
        self.running()
        check(self.reader.window_node("Tarvelo") is not None, "the main window is gone")
        log(f"the compositor's sizes {asked} left every window at its own size")
        self.shot("after-maximise.png")


def ink_runs(columns, gap=4):
    """The inked columns, in order, grouped in runs with more than `gap` - 1 bare columns between
    them: the marks on a title bar (an icon, a title, a box)."""
    runs = []
    for column in columns:
        if runs and column - runs[-1][-1] <= gap:
            runs[-1].append(column)
        else:
            runs.append([column])
    return runs


def changed_box(before, after, from_row=0):
    """The smallest box (left, top, right, bottom) holding every pixel that differs from the row
    given down, or None."""
    rows = [y for y in range(from_row, before.height) if before.pixels[3 * y * before.width : 3 * (y + 1) * before.width] != after.pixels[3 * y * after.width : 3 * (y + 1) * after.width]]
    if not rows:
        return None
    columns = [
        x
        for x in range(before.width)
        if any(before.rgb(x, y) != after.rgb(x, y) for y in rows)
    ]
    return columns[0], rows[0], columns[-1], rows[-1]


def run(executable, desktop_id, work):
    session = WestonSession(work)
    try:
        session.start()
        log(f"weston on Xvfb {session.display}, private D-Bus session and accessibility bus up")
        user = WaylandRun(session, session.start_program(executable), desktop_id)
        user.start()
        user.save_dialog()
        user.secondary_windows()
        user.maximise_requests()
        user.caption_by_pointer()
        said = user.said()
        check(not said, f"the program said on its output: {said}")
        log("the program said nothing on its output")
    finally:
        session.stop()


class XwaylandRun(WaylandRun):
    """The program on X11 through weston's XWayland: its windows as X knows them, where weston
    places them (weston's window manager keeps X's positions in step with its own), on weston's
    screen at the Xvfb's corner."""

    def x11(self, argv):
        env = dict(self.session.env, DISPLAY=self.session.xwayland_display)
        return subprocess.run(argv, env=env, capture_output=True, text=True, timeout=15)

    def x_windows(self, title):
        found = self.x11(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"])
        return [int(word) for word in found.stdout.split()]

    def client_area(self, window):
        """The window's client area (x, y, width, height) on the screen, or None once it is gone."""
        found = self.x11(["xwininfo", "-id", str(window)])
        if found.returncode != 0 or "IsViewable" not in found.stdout:
            return None
        values = dict(line.strip().partition(":")[::2] for line in found.stdout.splitlines())
        keys = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        return tuple(int(values[key].strip()) for key in keys)

    def opened(self, title, known=()):
        """The X window of that title that has just come up, not one of `known`."""

        def fresh():
            self.running()
            check(self.session.weston.poll() is None, f"weston ended with status {self.session.weston.returncode}")
            windows = [w for w in self.x_windows(title) if w not in known]
            return windows[0] if len(windows) == 1 and self.client_area(windows[0]) else None

        return wait_for(f"the {title!r} window on weston's screen", fresh, 15)

    def check_title(self, window, title, name):
        """weston's frame above the client area, with the title drawn in the middle of its bar, in
        the dark text of the active window: the window is a window of its own, on top."""
        def drawn():
            # Read again each time: weston places the window once X has mapped it.
            x, y, width, _ = self.client_area(window)
            picture = self.settled_shot(name)
            columns = [
                column
                # Between weston's window icon at the left and its close box at the right.
                for column in range(x + 18, x + width - 30)
                if any(max(picture.rgb(column, row)) < 120 for row in range(y - 22, y - 4))
            ]
            return columns and len(columns) >= 12 and abs((columns[0] + columns[-1]) / 2 - (x + width / 2)) <= 12

        wait_for(f"the {title!r} window's title drawn in the middle of its title bar", drawn, 10)
        x, y, width, height = self.client_area(window)
        check(x >= 0 and y >= 24 and x + width <= SCREEN[0] and y + height <= SCREEN[1], f"the {title!r} window is not whole on the screen: {(x, y, width, height)}")
        log(f"the {title!r} window at {(x, y)} with its title on weston's bar")

    def check_narrow_title(self, window, title):
        """A window too narrow for its whole title in weston's frame: the bar holds weston's window
        icon, the title, and one box, the close box, and the title takes all the room between them
        (weston shortens it only as far as its room requires). weston's frame has no minimise box;
        it has a maximise box only for a window whose Motif hints ask for one, which would take the
        title 30 px more; its window icon it draws before any title, whatever the window gives."""
        x, y, width, _ = self.client_area(window)
        picture = self.settled_shot(f"{title.lower()}-bar.ppm")
        inked = [c - x for c in range(x - 6, x + width + 6) if any(max(picture.rgb(c, r)) < 120 for r in range(y - 22, y - 4))]
        marks = ink_runs(inked)
        spans = [(mark[0], mark[-1]) for mark in marks]
        check(len(marks) == 3, f"the {title!r} window's bar holds {len(marks)} marks at {spans}, not an icon, its title and a close box")
        (icon_left, icon_right), (title_left, title_right), (box_left, box_right) = spans
        check(icon_left <= 1 and icon_right <= 17, f"no window icon at the {title!r} window's bar's left: {spans}")
        check(title_left <= icon_right + 6, f"the {title!r} window's title starts at {title_left}, not at weston's icon: {spans}")
        check(box_left - title_right <= 14, f"the {title!r} window's title ends {box_left - title_right} px before the close box: {spans}")
        check(box_right >= width - 2 and box_right - box_left <= 28, f"no single close box at the {title!r} window's bar's right: {spans}")
        log(f"the {title!r} window's bar holds weston's icon, the title in all the room left, and a close box")

    def maximise_requests(self, window, title):
        """weston's maximise and full-screen, each on and off again: weston gives the window its
        maximised sizes, and it is back at its own size with its title bar whole."""
        for keys in ("super+shift+m", "super+shift+m", "super+shift+f", "super+shift+f"):
            self.session.key(keys)
            time.sleep(0.3)
        services = os.path.join(self.session.work, "services.log")

        def given():
            self.session.log.flush()
            with open(services, errors="replace") as source:
                sizes = re.findall(rf"XWM: configure window {window}: .*width=(\d+) height=(\d+)", source.read())
            return [size for size in sizes if tuple(map(int, size)) != CLIENT_SIZES["main"]]

        bigger = wait_for(f"weston's maximised size for the {title!r} window", given, 10)
        wait_for(f"the {title!r} window back at its own size", lambda: (self.client_area(window) or (0, 0, 0, 0))[2:] == CLIENT_SIZES["main"], 10)
        self.check_title(window, title, "after-maximise.ppm")
        self.running()
        log(f"weston's sizes {bigger} left the {title!r} window at its own size")

    def caption_by_pointer(self, window, title):
        """A drag on weston's title bar moves the window; a click on its close box closes it."""
        x, y, width, _ = self.client_area(window)
        outside = [str(SCREEN[0] + 32), str(SCREEN[1] + 32)]
        aside = [str(SCREEN[0] - 4), str(SCREEN[1] - 4)]
        shift = (-100, 80) if x > 300 else (100, 80)
        start = (x + 30, y - 14)
        steps = [(start[0] + shift[0] * k // 4, start[1] + shift[1] * k // 4) for k in range(1, 5)]
        script = ["mousemove", *outside, "sleep", "0.2", "mousemove", str(start[0]), str(start[1]), "sleep", "0.2", "mousedown", "1"]
        for step in steps:
            script += ["sleep", "0.1", "mousemove", str(step[0]), str(step[1])]
        script += ["sleep", "0.2", "mouseup", "1", "sleep", "0.2", "mousemove", *aside]
        check(self.session.run(["xdotool", *script]).returncode == 0, "xdotool drag failed")
        wait_for(
            f"the {title!r} window moved by the drag on its title bar",
            lambda: (self.client_area(window) or (0, 0))[:2] == (x + shift[0], y + shift[1]),
            10,
        )
        log(f"a drag on the {title!r} window's title bar moved it by {shift}")
        x, y = x + shift[0], y + shift[1]
        self.session.run(["xdotool", "mousemove", *outside, "sleep", "0.2", "mousemove", str(x + width - 12), str(y - 14), "sleep", "0.2", "click", "1", "sleep", "0.2", "mousemove", *aside])
        wait_for(f"the {title!r} window closed by its close box", lambda: self.client_area(window) is None, 10)
        self.running()
        log(f"a click on the {title!r} window's close box closed it; the program goes on")


def run_xwayland(executable, work):
    """Through XWayland: every window comes up whole on weston's screen, with weston's frame and
    its title; the secondary windows are windows of their own (their title bars move and close
    them); a failing Set's message box, over the key-in window, leaves weston running."""
    session = WestonSession(work)
    try:
        session.start(xwayland=True)
        log(f"weston with XWayland on {session.xwayland_display} up")
        user = XwaylandRun(session, session.start_x11_program(executable), None)
        about = user.opened("Tarvelo")
        user.check_title(about, "Tarvelo", "startup.ppm")
        user.press(START_BUTTON)
        main = user.opened("Tarvelo", known=[about])
        user.check_title(main, "Tarvelo", "main.ppm")
        user.maximise_requests(main, "Tarvelo")
        reader = user.reader
        user.press("Key in X,Y values")
        key_in_window = user.opened("Manualy enter values")
        user.check_title(key_in_window, "Manualy enter values", "key-in.ppm")
        boxes = user.set_both_points()
        secondary = {}
        for button, title in (("Find Equation", "Equation"), ("Find Gradient", "Gradient"), ("Accuracy", "Accuracy")):
            user.press(button)
            secondary[title] = user.opened(title)
            user.check_title(secondary[title], title, f"{title.lower()}.ppm")
        user.check_narrow_title(secondary["Accuracy"], "Accuracy")
        user.shot("windows.png")
        boxes["X1"].queryEditableText().setTextContents("x")
        user.press("Set X1,Y1")
        box = user.opened("Tarvelo", known=[about, main])
        user.check_title(box, "Tarvelo", "message-box.ppm")
        message = "You have entered invalid values for the X and Y coordinates."
        wait_for(
            "the message box's text",
            lambda: any(reader.find(lambda n: n.name == message, root=w) for w in reader.frames("Tarvelo") if reader.showing(w)),
            10,
        )
        user.shot("message-box.png")
        # Return on the box, which has the keyboard (the Accuracy window has an OK of its own).
        session.key("Return")
        wait_for("the message box gone", lambda: user.client_area(box) is None, 10)
        user.running()
        log("the message box came and went; weston and the program go on")
        user.caption_by_pointer(secondary["Gradient"], "Gradient")
        check(session.weston.poll() is None, f"weston ended with status {session.weston.returncode}")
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
    return run_test(
        ("Xvfb", "weston", "dbus-daemon", "xdotool", "import"),
        body,
        "tarvelo-wayland-",
        "e2e-artifacts-wayland",
        "logs",
        120,
    )


if __name__ == "__main__":
    sys.exit(main())
