#!/usr/bin/python3
"""Tarvelo in a real window, driven only through the X server, as a user meets it.

Usage: test_e2e.py <tarvelo executable> <desktop id> <window manager: openbox or mutter>

Starts a private Xvfb with a stacking window manager (openbox, or GNOME's mutter, which places and
stacks the XWayland windows of a GNOME session), a private D-Bus session with the accessibility
bus, then the program, in a session that offers Wayland too, as GNOME's does, with no window
system chosen: the program must open X11, and say nothing on its output. It waits out the start-up countdown, starts with Enter,
places two points with the pointer, presses "Draw", checks the screenshot, presses "Find
Equation" and "Find Gradient", reads the texts through AT-SPI as a screen reader does, checks from
the X server who owns and stacks above whom and where the result windows stand, answers a failing
"Set X1,Y1", reads the windows' roles and names, and closes the main window with the window
system's close request. Every process it started is gone when it ends. On a failure the
screenshots and the program's output are kept in ./e2e-artifacts; TARVELO_E2E_KEEP=<dir> keeps
them after a pass too.
"""

import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

# Logical pixels: 15 twips each, so 1440 / 2.54 / 15 of them to a centimetre.
PIXELS_PER_CM = 1440.0 / 2.54 / 15.0
MAIN_WINDOW_SIZE = (569, 381)  # 8535 x 5715 twips
AXIS_PIXEL = 5 * PIXELS_PER_CM
ACCURACY_FACTOR = 100.0  # "2" decimal places until the accuracy window is used

# Where the user presses, in the main window's client pixels. Chosen well away from the axes and
# from any rounding tie, so the pixel grid cannot tip a hundredth. Worked by hand: (95, 280) is
# area (2.51, 7.41) cm, graph (-2.49, -2.41); (300, 110) is area (7.94, 2.91) cm, graph
# (2.94, 2.09); m = 4.5 / 5.43 = 0.8287..., c = -0.3464...
PRESS_1 = (95, 280)
PRESS_2 = (300, 110)
WORKED_TEXTS = ["-2.49", "-2.41", "2.94", "2.09"]
WORKED_EQUATION = "Y = 0.83 X - 0.35"
WORKED_GRADIENT = "The Gradient is 0.83"

START_BUTTON = "Start the Application"
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
}
SECONDARY_TITLES = ("Accuracy", "Equation", "Gradient", "Manualy enter values")
# The client areas' places on the screen: (2280, 1545) and (2820, 2265) twips.
CLIENT_AREAS = {"Equation": (152, 103), "Gradient": (188, 151)}
# The other windows are placed by their outer corner: (150, 1950), (120, 405), (4545, 2430) and
# (2130, 1545) twips.
MAIN_WINDOW_CORNER = (10, 130)
OUTER_CORNERS = {"Tarvelo": (8, 27), "Accuracy": (303, 162), "Manualy enter values": (142, 103)}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout, interval=0.05):
    """Polls probe() until it gives a true value; fails with `what` after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


# --- The program's number rules, to work out what the windows must show --------------------------


def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def round_to_accuracy(value, factor):
    # Python's round() takes an exact double half-way case to the even neighbour, as the program does.
    n = round(value * factor)
    if n < -32768 or n > 32767:
        raise Failure(f"{value} would overflow the rounding")
    return n / factor


def number_text(value):
    text = "%.15g" % value
    return "0" if text == "-0" else text


def pointer_cm(pixel):
    return single(pixel / PIXELS_PER_CM)


def tie_distance(pixel):
    product = float(pointer_cm(pixel)) * ACCURACY_FACTOR
    return abs((product - int(product)) - 0.5)


class Expected:
    """What the program must show after the two presses, by its own rules at scale 1 : 1."""

    def __init__(self, press1, press2):
        for pixel in press1 + press2:
            check(tie_distance(pixel) > 0.1, f"press pixel {pixel} lies too near a rounding tie")
        self.readout = []
        self.area = []
        self.texts = []
        for px, py in (press1, press2):
            x, y = pointer_cm(px), pointer_cm(py)
            self.readout.append(
                (
                    number_text(round_to_accuracy(single(x - 5.0), ACCURACY_FACTOR)),
                    number_text(round_to_accuracy(single(5.0 - y), ACCURACY_FACTOR)),
                )
            )
            ax = float(number_text(round_to_accuracy(x, ACCURACY_FACTOR)))
            ay = float(number_text(round_to_accuracy(y, ACCURACY_FACTOR)))
            self.area.append((ax, ay))
            self.texts += [number_text(ax - 5.0), number_text(5.0 - ay)]
        x1, y1, x2, y2 = (float(t) for t in self.texts)
        m = (y2 - y1) / (x2 - x1)
        c = y1 - x1 * m
        self.gradient = "The Gradient is " + number_text(round_to_accuracy(m, ACCURACY_FACTOR))
        sign = "- " if c < 0 else "+ " if c > 0 else ""
        shown_c = -c if c < 0 else c
        self.equation = (
            "Y = "
            + number_text(round_to_accuracy(m, ACCURACY_FACTOR))
            + " X "
            + sign
            + (number_text(round_to_accuracy(shown_c, ACCURACY_FACTOR)) if shown_c != 0 else "")
        )
        # The drawn line: reduced m and c, heights at the plot's left and right edges.
        rm, rc = round_to_accuracy(m, ACCURACY_FACTOR), round_to_accuracy(c, ACCURACY_FACTOR)
        y_right = rm * 5.0 + rc
        y_left = rm * -5.0 + rc
        self.line_left = single(float(number_text(5.0 - y_left)))
        self.line_right = single(float(number_text(5.0 - y_right)))

    def line_y_pixel(self, x_pixel):
        left, right = self.line_left * PIXELS_PER_CM, self.line_right * PIXELS_PER_CM
        return left + (right - left) * x_pixel / (10 * PIXELS_PER_CM)

    def marker_pixels(self):
        return [(ax * PIXELS_PER_CM, ay * PIXELS_PER_CM) for ax, ay in self.area]


# --- The X server ---------------------------------------------------------------------------------


class XClientMessageData(ctypes.Union):
    _fields_ = [("b", ctypes.c_char * 20), ("s", ctypes.c_short * 10), ("l", ctypes.c_long * 5)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", XClientMessageData),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def send_client_message(display_name, window, message_type, data, to_root=False):
    """Sends a 32-bit client message about the window: to the window itself, or (to_root) to the
    root window, where the window manager takes requests such as _NET_WM_STATE."""
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSendEvent.argtypes = [
        ctypes.c_void_p,
        ctypes.c_ulong,
        ctypes.c_int,
        ctypes.c_long,
        ctypes.POINTER(XEvent),
    ]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(display_name.encode())
    check(display, f"cannot open display {display_name}")
    try:
        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.send_event = 1
        event.xclient.display = display
        event.xclient.window = window
        event.xclient.message_type = xlib.XInternAtom(display, message_type.encode(), 0)
        event.xclient.format = 32
        for index, value in enumerate(data):
            # An atom by its name, or a number.
            event.xclient.data.l[index] = xlib.XInternAtom(display, value.encode(), 0) if isinstance(value, str) else value
        # SubstructureRedirectMask | SubstructureNotifyMask: how a window manager hears requests.
        target, mask = (xlib.XDefaultRootWindow(display), 0x180000) if to_root else (window, 0)
        check(xlib.XSendEvent(display, target, 0, mask, ctypes.byref(event)), "XSendEvent failed")
        xlib.XFlush(display)
    finally:
        xlib.XCloseDisplay(display)


def send_close_request(display_name, window):
    """Sends WM_DELETE_WINDOW as a window manager does for a click on the close box."""
    send_client_message(display_name, window, "WM_PROTOCOLS", ["WM_DELETE_WINDOW", 0])  # 0: CurrentTime


class Session:
    """The private X server, D-Bus session and accessibility bus, and the program under test."""

    # The program served on the accessibility bus, as under a screen reader, so that the tests
    # read its windows there.
    program_on_accessibility_bus = True

    def __init__(self, work):
        self.work = work
        self.services = []
        self.app = None
        self.env = dict(os.environ)
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        self.env.update(
            {
                "XDG_RUNTIME_DIR": runtime,
                "HOME": os.path.join(work, "home"),
                "LC_ALL": "C.UTF-8",
                # GIO's volume monitors of the desktop (gvfs's UDisks2 one) warn on the program's
                # output where their daemons cannot be reached; the test judges the program's own.
                "GIO_USE_VOLUME_MONITOR": "unix",
            }
        )
        os.mkdir(self.env["HOME"])
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "XAUTHORITY"):
            self.env.pop(name, None)

    def _start_service(self, argv, reports=False):
        """Starts a service in its own process group. With `reports`, "{fd}" in argv names a pipe
        on which the service writes one line when it is ready; gives that line."""
        if not reports:
            self.services.append(
                subprocess.Popen(
                    argv, env=self.env, start_new_session=True, stdout=self.log, stderr=self.log
                )
            )
            return None
        read_end, write_end = os.pipe()
        process = subprocess.Popen(
            [arg.replace("{fd}", str(write_end)) for arg in argv],
            env=self.env,
            start_new_session=True,
            pass_fds=[write_end],
            stdout=self.log,
            stderr=self.log,
        )
        self.services.append(process)
        os.close(write_end)
        line = b""
        deadline = time.monotonic() + 20
        try:
            while not line.endswith(b"\n"):
                remaining = deadline - time.monotonic()
                check(remaining > 0, f"{argv[0]} did not report in time")
                ready, _, _ = select.select([read_end], [], [], remaining)
                if ready:
                    chunk = os.read(read_end, 256)
                    check(chunk, f"{argv[0]} ended before it reported")
                    line += chunk
        finally:
            os.close(read_end)
        return line.decode().strip()

    def start(self, window_manager):
        self.start_display_and_bus("1024x768", ["-dpi", "96"])
        self._start_service(WINDOW_MANAGERS[window_manager])
        wait_for(f"{window_manager} to manage the screen", self._window_manager_up, 20)
        self.start_accessibility_bus()

    def start_display_and_bus(self, size, options=()):
        """A private X server of that size and a private D-Bus session bus, in that order (mutter
        asks the session bus for its settings, so the bus comes before any window manager)."""
        _adopt_orphans()
        self.log = open(os.path.join(self.work, "services.log"), "wb")
        display = self._start_service(
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", f"{size}x24", *options, "-nolisten", "tcp"],
            reports=True,
        )
        self.display = ":" + display
        self.env["DISPLAY"] = self.display
        self.display_server = self.services[-1]
        self.display_lock = _lock_display(display, self.display_server.pid)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_service(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"], reports=True
        )

    def start_accessibility_bus(self):
        launcher = next(
            (
                path
                for path in (
                    "/usr/libexec/at-spi-bus-launcher",
                    "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                )
                if os.path.exists(path)
            ),
            None,
        )
        check(launcher, "at-spi-bus-launcher not found (install at-spi2-core)")
        on = "1" if self.program_on_accessibility_bus else "0"
        self._start_service([launcher, "--launch-immediately", f"--a11y={on}"])

    def start_program(self, executable):
        env = dict(self.env)
        # A Wayland session beside the X display, as GNOME's is; no window system chosen.
        env.pop("QT_QPA_PLATFORM", None)
        env.update(
            {
                "WAYLAND_DISPLAY": "wayland-e2e-absent",
                "XDG_SESSION_TYPE": "wayland",
                "QT_ENABLE_HIGHDPI_SCALING": "0",
                "QT_SCALE_FACTOR": "1",
            }
        )
        if self.program_on_accessibility_bus:
            env.update({"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.app_log = open(os.path.join(self.work, "tarvelo.log"), "wb")
        self.app = subprocess.Popen(
            [executable], env=env, start_new_session=True, stdout=self.app_log, stderr=self.app_log
        )
        return self.app

    def _window_manager_up(self):
        result = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"])
        return result.returncode == 0 and "window id" in result.stdout

    def run(self, argv, timeout=15):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=timeout)

    def stop(self):
        processes = ([self.app] if self.app else []) + list(reversed(self.services))
        for process in processes:
            _end_group(process)
        _end_adopted()
        if getattr(self, "display_lock", None):
            _unlock_display(self.display_lock, self.display_server.pid)
            self.display_lock = None
        if getattr(self, "log", None):
            self.log.close()
        if getattr(self, "app_log", None):
            self.app_log.close()


def _lock_display(number, server_pid):
    """The lock file that Xvfb started with -displayfd does not make: without it, a compositor
    that looks for a free display for its XWayland may take this one and remove its socket file.
    A stale lock, whose server has ended without removing it, is replaced, as X servers replace
    one. Gives the path made, or None where another server's lock stands."""
    path = f"/tmp/.X{number}-lock"
    for _ in range(2):
        if make_lock_file(path, server_pid):
            return path
        holder = _lock_holder(path)
        if holder is None or _running(holder):
            return None
        try:
            os.unlink(path)
        except FileNotFoundError:
            pass
    return None


def make_lock_file(path, pid):
    """A display's lock file naming that process, as X servers write it; False where one stands."""
    try:
        locked = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
    except FileExistsError:
        return False
    os.write(locked, b"%10d\n" % pid)
    os.close(locked)
    return True


def _unlock_display(path, server_pid):
    """Removes the lock file made for that server, and only that one: once the server has ended,
    another X server may have taken its lock as a stale one and made its own."""
    if _lock_holder(path) == server_pid:
        os.unlink(path)


def _lock_holder(path):
    """The process id a display's lock file names, or None where there is none to read."""
    try:
        with open(path, "rb") as lock:
            return int(lock.read().strip())
    except (FileNotFoundError, ValueError):
        return None


def _running(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        pass
    return True


def _adopt_orphans():
    """Makes this process the reaper of whatever its services leave behind (D-Bus activation
    detaches the accessibility registry from its parent), so that the clean-up can find it."""
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_CHILD_SUBREAPER = 36
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def _children():
    mine = os.getpid()
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    # The command may hold blanks and brackets; the parent follows the last ")".
                    fields = stat.read().rsplit(")", 1)[1].split()
                if int(fields[1]) == mine:
                    found.append(int(entry))
            except (OSError, IndexError, ValueError):
                continue
    return found


def _end_adopted():
    """Ends and reaps every remaining child, the adopted ones included."""
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline + 3:
        children = _children()
        if not children:
            return
        for pid in children:
            try:
                os.kill(pid, signal.SIGTERM if time.monotonic() < deadline else signal.SIGKILL)
            except ProcessLookupError:
                pass
        time.sleep(0.05)
        for pid in children:
            try:
                os.waitpid(pid, os.WNOHANG)
            except ChildProcessError:
                pass


def _end_group(process):
    """Ends a started process and whatever it started in its process group."""
    for sig, grace in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 3.0)):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            continue
        # The leader is gone; end any member of its group that outlived it.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        return


# --- What the user sees: X windows and the screen -------------------------------------------------


class Screen:
    def __init__(self, session):
        self.session = session

    def xdotool(self, *args):
        return self.session.run(["xdotool", *map(str, args)])

    def visible_windows(self, title):
        result = self.xdotool("search", "--onlyvisible", "--name", f"^{title}$")
        return [int(w) for w in result.stdout.split()]

    def geometry(self, window):
        """The client area on the screen (xdotool counts a window manager's frame twice)."""
        result = self.session.run(["xwininfo", "-id", str(window)])
        check(result.returncode == 0, f"no geometry for window {window}: {result.stderr}")
        values = {}
        for line in result.stdout.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return tuple(
            int(values[key])
            for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        )

    def outer_corner(self, window):
        """The top-left corner of the window manager's frame around the window."""
        x, y, _, _ = self.geometry(window)
        result = self.session.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"])
        _, _, extents = result.stdout.partition("=")
        check(result.returncode == 0 and extents.strip(), f"no frame extents for window {window}")
        left, _, top, _ = (int(word) for word in extents.split(","))
        return x - left, y - top

    def window_property(self, window, name):
        """The window ids an X property holds, of a window or (window None) of the root."""
        where = ["-root"] if window is None else ["-id", str(window)]
        result = self.session.run(["xprop", *where, name])
        check(result.returncode == 0, f"xprop {name} failed: {result.stderr}")
        _, _, ids = result.stdout.partition("#")
        return [int(word.strip(), 16) for word in ids.split(",") if word.strip()]

    def allowed_actions(self, window):
        """What the window manager lets the user do with the window (_NET_WM_ALLOWED_ACTIONS), as
        the actions' names: "MOVE", "CLOSE", "MINIMIZE" ... Waits for the window manager to tell
        them: a window it has not told them of yet would seem to be offered nothing at all."""

        def told():
            result = self.session.run(["xprop", "-id", str(window), "_NET_WM_ALLOWED_ACTIONS"])
            check(result.returncode == 0, f"xprop _NET_WM_ALLOWED_ACTIONS failed: {result.stderr}")
            _, equals, names = result.stdout.partition("=")
            actions = {name.strip().removeprefix("_NET_WM_ACTION_") for name in names.split(",") if name.strip()}
            # Every window of the program can be closed.
            return actions if equals and "CLOSE" in actions else None

        return wait_for(f"the window manager's actions for window {window}", told, 5)

    def key(self, name):
        check(self.xdotool("key", name).returncode == 0, f"xdotool key {name} failed")

    def move(self, x, y):
        check(self.xdotool("mousemove", "--sync", x, y).returncode == 0, "xdotool mousemove failed")

    def click_at(self, x, y):
        self.move(x, y)
        check(self.xdotool("click", 1).returncode == 0, "xdotool click failed")

    def shot(self, path):
        command = ["import", "-window", "root", "-depth", "8", f"ppm:{path}"]
        result = self.session.run(command, timeout=30)
        check(result.returncode == 0, f"screenshot failed: {result.stderr}")
        return Picture(path)


def settled_rows(shoot, box, what):
    """The rows of the box (left, top, width, height) once two screenshots in a row show it drawn
    (a frame of the screen may come blank) and the same; only the box counts, so that what changes
    elsewhere on the screen does not hold the screenshots back."""
    shots = []

    def settled():
        shots.append(shoot().rows(*box))
        return len(shots) > 1 and len(set(b"".join(shots[-1]))) > 1 and shots[-1] == shots[-2]

    wait_for(what, settled, 10)
    return shots[-1]


class Picture:
    def __init__(self, path):
        with open(path, "rb") as source:
            data = source.read()
        fields = []
        position = 0
        while len(fields) < 4:
            while data[position : position + 1].isspace():
                position += 1
            if data[position : position + 1] == b"#":
                position = data.index(b"\n", position)
                continue
            end = position
            while not data[end : end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        check(fields[0] == b"P6" and fields[3] == b"255", "the screenshot is not an 8-bit PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[position + 1 :]

    def rows(self, left, top, width, height):
        """The box's rows of pixels, each as bytes."""
        return [self.pixels[3 * (y * self.width + left) : 3 * (y * self.width + left + width)] for y in range(top, top + height)]

    def rgb(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset : offset + 3])

    def dark(self, x, y):
        return max(self.rgb(x, y)) < 100

    def white(self, x, y):
        return min(self.rgb(x, y)) >= 250


# --- What a screen reader hears: AT-SPI -----------------------------------------------------------


class Reader:
    def __init__(self, session, pid):
        os.environ.update({k: session.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        os.environ["XDG_RUNTIME_DIR"] = session.env["XDG_RUNTIME_DIR"]
        import pyatspi  # after the environment names our private buses
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.pid = pid
        self.app = None

    def _pump(self):
        while self.context.iteration(False):
            pass

    def application(self):
        self._pump()
        if self.app is None:
            desktop = self.pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                try:
                    child = desktop.getChildAtIndex(index)
                    if child is not None and child.get_process_id() == self.pid:
                        child.set_cache_mask(0)  # read every property afresh from the program
                        self.app = child
                except Exception:
                    continue
        else:
            self.app.clear_cache()
        return self.app

    def find(self, predicate, root=None):
        app = self.application()
        if app is None:
            return []
        found = []
        stack = [root or app]
        while stack:
            node = stack.pop()
            try:
                if predicate(node):
                    found.append(node)
                stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
            except Exception:
                continue
        return [node for node in found if node is not None]

    def showing(self, node):
        states = node.getState()
        return states.contains(self.pyatspi.STATE_SHOWING) and states.contains(
            self.pyatspi.STATE_VISIBLE
        )

    def frames(self, title):
        """The program's top-level windows with this caption, hidden ones included."""
        app = self.application()
        if app is None:
            return []
        found = []
        for index in range(app.childCount):
            try:
                window = app.getChildAtIndex(index)
                if window is not None and window.name == title:
                    found.append(window)
            except Exception:
                continue
        return found

    def buttons(self, name):
        return self.find(lambda n: n.getRole() == self.pyatspi.ROLE_PUSH_BUTTON and n.name == name)

    def showing_button(self, name):
        shown = [b for b in self.buttons(name) if self.showing(b)]
        return shown[0] if shown else None

    def centre(self, node):
        extents = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def text(self, node):
        try:
            text = node.queryText()
            return text.getText(0, text.characterCount)
        except NotImplementedError:
            return node.name

    def coordinate_box(self, name):
        """The main window's text box that a screen reader announces by this name."""
        text_roles = (self.pyatspi.ROLE_TEXT, self.pyatspi.ROLE_ENTRY, self.pyatspi.ROLE_EDITBAR)
        boxes = []
        for window in self.frames("Tarvelo"):
            boxes += self.find(lambda n: n.name == name and n.getRole() in text_roles, root=window)
        check(len(boxes) == 1, f"expected one coordinate box named {name!r}, found {len(boxes)}")
        return boxes[0]

    def coordinate_texts(self):
        return [self.text(self.coordinate_box(name)) for name in ("X1", "Y1", "X2", "Y2")]

    def countdown_digit(self):
        """The digit the start-up window shows, if any."""
        for window in self.frames("Tarvelo"):
            if self.showing(window):
                for label in self.find(lambda n: n.getRole() == self.pyatspi.ROLE_LABEL, root=window):
                    text = self.text(label)
                    if len(text) == 1 and text.isdigit() and self.showing(label):
                        return text
        return None

    def window_node(self, title):
        shown = [window for window in self.frames(title) if self.showing(window)]
        check(len(shown) == 1, f"expected one window {title!r} on screen, found {len(shown)}")
        return shown[0]

    def role(self, node):
        return node.getRoleName()

    def labels_in(self, frame_title):
        texts = []
        for frame in self.frames(frame_title):
            for label in self.find(lambda n: n.getRole() == self.pyatspi.ROLE_LABEL, root=frame):
                if self.showing(label):
                    texts.append(self.text(label))
        return texts


# --- The test -------------------------------------------------------------------------------------


def log(message, started=time.monotonic()):
    print(f"[{time.monotonic() - started:6.2f} s] {message}", flush=True)


class UserRun:
    """One use of the program, step by step, as a user at the screen does it."""

    def __init__(self, session, app, work):
        self.session = session
        self.app = app
        self.work = work
        self.screen = Screen(session)
        self.reader = Reader(session, app.pid)
        self.expected = Expected(PRESS_1, PRESS_2)
        worked = (self.expected.texts, self.expected.equation, self.expected.gradient)
        check(
            worked == (WORKED_TEXTS, WORKED_EQUATION, WORKED_GRADIENT),
            f"the test's own rules give {worked}, not the values worked by hand",
        )

    def click_button(self, name):
        button = self.reader.showing_button(name)
        check(button is not None, f"no {name!r} button on screen")
        self.screen.click_at(*self.reader.centre(button))

    def wait_out_countdown(self):
        """The start-up window comes first, alone; it counts down 5 to 1, and only then, about
        five seconds on, does its start button show in the digit's place."""
        screen, reader = self.screen, self.reader
        windows = wait_for("the start-up window", lambda: screen.visible_windows("Tarvelo"), 20)
        check(len(windows) == 1, f"expected the start-up window alone on screen, found {len(windows)}")
        self.about = windows[0]
        appeared = time.monotonic()
        log("start-up window on screen")
        wait_for("the program on the accessibility bus", lambda: reader.frames("Tarvelo"), 20)
        digits = []

        def countdown_over():
            check(screen.visible_windows("Tarvelo") == [self.about], "a window came up in the countdown")
            button = reader.showing_button(START_BUTTON)
            digit = reader.countdown_digit()
            if digit is not None and (not digits or digits[-1] != digit):
                digits.append(digit)
            return button

        button = wait_for("the start button", countdown_over, 12)
        shown_after = time.monotonic() - appeared
        log(f"start button shown {shown_after:.2f} s after the start-up window appeared")
        check(3.5 <= shown_after <= 8.0, f"the start button came after {shown_after:.2f} s, not about 5 s")
        log(f"the countdown showed {digits}")
        check(
            len(digits) >= 4 and digits == ["5", "4", "3", "2", "1"][-len(digits) :],
            f"the countdown showed {digits}, not 5, 4, 3, 2, 1",
        )
        check(reader.countdown_digit() is None, "the countdown still shows beside the start button")
        ax, ay, aw, ah = screen.geometry(self.about)
        self.start_button = reader.centre(button)
        bx, by = self.start_button
        check(ax <= bx < ax + aw and ay <= by < ay + ah, "the start button is not in its window")
        corner = screen.outer_corner(self.about)
        check(corner == OUTER_CORNERS["Tarvelo"], f"the start-up window stands at {corner}")

    def enter_main_window(self):
        """The start button took the focus when it appeared: Enter starts, as Space would."""
        screen = self.screen
        wait_for(
            "the start-up window active",
            lambda: screen.window_property(None, "_NET_ACTIVE_WINDOW") == [self.about],
            5,
        )
        screen.key("Return")

        def main_window_alone():
            windows = screen.visible_windows("Tarvelo")
            return windows if windows and self.about not in windows else None

        windows = wait_for("the main window in place of the start-up window", main_window_alone, 10)
        check(len(windows) == 1, f"expected the main window alone on screen, found {len(windows)}")
        self.form1 = windows[0]
        self.origin_x, self.origin_y, width, height = screen.geometry(self.form1)
        log(f"main window at ({self.origin_x}, {self.origin_y}), {width} x {height}")
        corner = screen.outer_corner(self.form1)
        check(corner == MAIN_WINDOW_CORNER, f"the main window's frame stands at {corner}, not {MAIN_WINDOW_CORNER}")
        check(
            (width, height) == MAIN_WINDOW_SIZE,
            f"main window client area {width} x {height}, not {MAIN_WINDOW_SIZE}",
        )
        icon = self.session.run(["xprop", "-id", str(self.form1), "_NET_WM_ICON"]).stdout
        check("Icon (32 x 32)" in icon, "the main window does not show the 32 x 32 icon")
        wm_class = self.session.run(["xprop", "-id", str(self.form1), "WM_CLASS"]).stdout.strip()
        wanted = f'WM_CLASS(STRING) = "{self.desktop_id}", "{self.desktop_id}"'
        check(wm_class == wanted, f"the main window's class is {wm_class!r}, not {wanted!r}")
        protocols = self.session.run(["xprop", "-id", str(self.form1), "WM_PROTOCOLS"]).stdout
        check("WM_DELETE_WINDOW" in protocols, f"no WM_DELETE_WINDOW in the main window's {protocols}")

    def place_points(self):
        """Each point is read out live while the pointer rests on it, then placed by a press."""
        reader = self.reader
        for index, (px, py) in enumerate((PRESS_1, PRESS_2)):
            self.screen.move(self.origin_x + px, self.origin_y + py)
            boxes = slice(2 * index, 2 * index + 2)
            readout = list(self.expected.readout[index])
            wait_for(
                f"the readout {readout} of point {index + 1}",
                lambda: reader.coordinate_texts()[boxes] == readout,
                5,
            )
            check(self.screen.xdotool("click", 1).returncode == 0, "xdotool click failed")
            placed = self.expected.texts[boxes]
            wait_for(
                f"point {index + 1} placed at {placed}",
                lambda: reader.coordinate_texts()[boxes] == placed,
                5,
            )
        log(f"points placed: {reader.coordinate_texts()}")

    def check_drawing(self):
        """After "Draw": the line, the two marker circles and the axes, where the coordinates say."""
        self.click_button("Draw")
        expected, ox, oy = self.expected, self.origin_x, self.origin_y
        columns = [x for x in range(6, 372, 6) if abs(x - AXIS_PIXEL) > 6]
        markers = expected.marker_pixels()

        def near_marker(x, y, reach):
            return any(abs(x - mx) <= reach and abs(y - my) <= reach for mx, my in markers)

        def line_pixels_dark(picture):
            for x in columns:
                y = expected.line_y_pixel(x + 0.5)
                if 3 < y < 375 and abs(y - AXIS_PIXEL) >= 4 and not near_marker(x, y, 5):
                    if not any(picture.dark(ox + x, oy + int(y) + d) for d in (-1, 0, 1)):
                        return False
            return True

        path = os.path.join(self.work, "after-draw.ppm")

        def drawn_picture():
            picture = self.screen.shot(path)
            return picture if line_pixels_dark(picture) else None

        picture = wait_for("the line on screen", drawn_picture, 10, 0.2)
        for x in columns:
            y = expected.line_y_pixel(x + 0.5)
            for offset in (-9, -6, 6, 9):
                wy = int(y) + offset
                if 2 < wy < 376 and abs(wy - AXIS_PIXEL) > 4 and not near_marker(x, wy, 7):
                    check(picture.white(ox + x, oy + wy), f"plot pixel ({x}, {wy}) beside the line not white")
        for mx, my in markers:
            cx, cy = int(round(mx)), int(round(my))
            ring = []
            for dx in range(-4, 5):
                for dy in range(-4, 5):
                    distance = (dx * dx + dy * dy) ** 0.5
                    line_gap = abs(cy + dy + 0.5 - expected.line_y_pixel(cx + dx + 0.5))
                    if 1.5 <= distance <= 3.5 and line_gap > 1.5:
                        ring.append(picture.dark(ox + cx + dx, oy + cy + dy))
            check(sum(ring) >= 6, f"no marker circle at ({cx}, {cy}): {sum(ring)} dark of {len(ring)}")
            check(
                any(picture.dark(ox + cx + dx, oy + cy + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)),
                f"the line does not pass through the marker at ({cx}, {cy})",
            )
            for dx, dy in ((-8, 0), (8, 0), (0, -8), (0, 8)):
                if abs(cy + dy + 0.5 - expected.line_y_pixel(cx + dx + 0.5)) > 2:
                    check(
                        picture.white(ox + cx + dx, oy + cy + dy),
                        f"ink around the marker at ({cx}, {cy})",
                    )
        axis = int(AXIS_PIXEL)
        for t in (30, 120, 250, 350):
            if abs(expected.line_y_pixel(t) - axis) > 4:
                check(picture.dark(ox + t, oy + axis), f"no horizontal axis at x {t}")
            if abs(expected.line_y_pixel(axis) - t) > 4:
                check(picture.dark(ox + axis, oy + t), f"no vertical axis at y {t}")
        log("screenshot: markers, line and axes in place")

    def check_results(self):
        """The equation and gradient windows, and the coordinate boxes, as a screen reader hears them."""
        expected, reader = self.expected, self.reader
        self.click_button("Find Equation")
        wait_for(
            f"the equation {expected.equation!r}",
            lambda: reader.labels_in("Equation") == [expected.equation],
            10,
        )
        self.click_button("Find Gradient")
        wait_for(
            f"the gradient {expected.gradient!r}",
            lambda: reader.labels_in("Gradient") == [expected.gradient],
            10,
        )
        texts = reader.coordinate_texts()
        check(texts == expected.texts, f"the coordinate boxes changed: {texts}")
        log(f"equation window reads {reader.labels_in('Equation')}")
        log(f"gradient window reads {reader.labels_in('Gradient')}")
        self.screen.shot(os.path.join(self.work, "after-results.ppm"))

    def windows_on_screen(self, title):
        windows = wait_for(f"the window {title!r}", lambda: self.screen.visible_windows(title), 10)
        check(len(windows) == 1, f"expected one window {title!r}, found {len(windows)}")
        return windows[0]

    def check_owned_windows(self):
        """Each secondary window belongs to the main window; the result windows' client areas stand
        at their places; a result shown again stays above the main window after a click in it."""
        screen = self.screen
        self.click_button("Accuracy")
        self.click_button("Key in X,Y values")
        self.secondary = {title: self.windows_on_screen(title) for title in SECONDARY_TITLES}
        wait_for(
            "the key-in window active once it came up",
            lambda: screen.window_property(None, "_NET_ACTIVE_WINDOW")
            == [self.secondary["Manualy enter values"]],
            5,
        )
        for title, window in self.secondary.items():
            owner = screen.window_property(window, "WM_TRANSIENT_FOR")
            check(owner == [self.form1], f"{title!r} is transient for {owner}, not the main window")
            # A caption with a close box only: the window manager offers neither minimise nor
            # maximise (openbox shows a box for each action it offers).
            offered = screen.allowed_actions(window) & {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"}
            check(not offered, f"the window manager offers {sorted(offered)} for {title!r}")
        for title, place in CLIENT_AREAS.items():
            x, y, _, _ = screen.geometry(self.secondary[title])
            check((x, y) == place, f"the {title!r} client area stands at ({x}, {y}), not {place}")
        for title in ("Accuracy", "Manualy enter values"):
            corner = screen.outer_corner(self.secondary[title])
            check(corner == OUTER_CORNERS[title], f"the {title!r} frame stands at {corner}, not {OUTER_CORNERS[title]}")
        log(f"secondary windows transient for the main window, neither minimised nor maximised; result client areas at {CLIENT_AREAS}")

        # A bare place of the command panel, right of the Y1 box.
        screen.click_at(self.origin_x + 560, self.origin_y + 120)
        self.click_button("Find Gradient")

        def gradient_above_main():
            stacking = screen.window_property(None, "_NET_CLIENT_LIST_STACKING")
            gradient = self.secondary["Gradient"]
            return gradient in stacking and stacking.index(gradient) > stacking.index(self.form1)

        wait_for("the gradient window above the main window", gradient_above_main, 5)
        log("after a click in the main window and Find Gradient, the gradient window is above it")

    def check_failing_set(self):
        """A failing Set shows its message over the key-in window, which is active again after OK."""
        screen, key_in = self.screen, self.secondary["Manualy enter values"]
        self.click_button("Set X1,Y1")

        def message_box():
            boxes = [w for w in screen.visible_windows("Tarvelo") if w not in (self.form1, self.about)]
            return boxes[0] if boxes else None

        box = wait_for("the message box", message_box, 10)
        owner = screen.window_property(box, "WM_TRANSIENT_FOR")
        check(owner == [key_in], f"the message box is transient for {owner}, not the key-in window")
        offered = screen.allowed_actions(box) & {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"}
        check(not offered, f"the window manager offers {sorted(offered)} for the message box")
        wait_for(
            "the message box active", lambda: screen.window_property(None, "_NET_ACTIVE_WINDOW") == [box], 5
        )
        screen.key("Return")
        wait_for("the message box gone", lambda: message_box() is None, 5)
        wait_for(
            "the key-in window active again",
            lambda: screen.window_property(None, "_NET_ACTIVE_WINDOW") == [key_in],
            5,
        )
        log("the failing Set's message stood over the key-in window, which is active again")

    def check_screen_reader_tree(self):
        """Roles and names as a screen reader reads them, and no hidden control in the tree."""
        reader = self.reader
        # The result windows, which never take the focus, are frames: a screen reader counts no
        # unanswered dialog for them on a return to the main window.
        roles = {"Tarvelo": "frame", **{title: "dialog" for title in SECONDARY_TITLES}}
        roles.update({"Equation": "frame", "Gradient": "frame"})
        windows = {title: reader.window_node(title) for title in roles}
        for title, node in windows.items():
            check(reader.role(node) == roles[title], f"{title!r} is a {reader.role(node)!r}")

        def named(root, role):
            return sorted(n.name for n in reader.find(lambda n: reader.role(n) == role, root=root))

        main = windows["Tarvelo"]
        spins = named(main, "spin button")
        check(
            spins
            == [
                "Scale centimetres: down arrow increases, up arrow decreases",
                "Scale units: down arrow increases, up arrow decreases",
            ],
            f"the spin buttons read {spins}",
        )
        check("Scale 1 : 1" in named(main, "label"), f"no 'Scale 1 : 1' in {named(main, 'label')}")
        key_in = named(windows["Manualy enter values"], "text")
        check(key_in == ["X1", "X2", "Y1", "Y2"], f"the key-in boxes read {key_in}")
        options = named(windows["Accuracy"], "radio button")
        check(
            options == ["0 decimal places", "1 decimal place", "2 decimal places", "3 decimal places"], f"the options read {options}"
        )
        check(named(windows["Accuracy"], "text") == [], "the hidden digits box is in the tree")
        equation = windows["Equation"]
        check(equation.childCount == 1, f"the equation window holds {equation.childCount} nodes")
        for title, text in (("Equation", self.expected.equation), ("Gradient", "The Gradient is ")):
            description = windows[title].description
            check(description.startswith(text), f"the {title!r} window describes itself {description!r}")
        log("AT-SPI: a frame and four dialogs by their captions, spin buttons, names and descriptions")

    def save_picture(self):
        """Ctrl+S in the X1 box, the save dialog answered by typing a name and Enter: a PDF of the
        plot comes out, with the coordinates and both shown results under it, and the boxes stay."""
        screen, expected, reader = self.screen, self.expected, self.reader
        texts = reader.coordinate_texts()
        screen.click_at(*reader.centre(reader.coordinate_box("X1")))
        wait_for("the X1 box focused", lambda: reader.coordinate_box("X1").getState().contains(
            reader.pyatspi.STATE_FOCUSED), 5)
        check(screen.xdotool("key", "ctrl+s").returncode == 0, "xdotool key failed")
        wait_for("the save dialog", lambda: screen.visible_windows("Save Picture"), 10)
        path = os.path.join(self.work, "plot.pdf")
        check(screen.xdotool("type", "--delay", "10", path).returncode == 0, "xdotool type failed")
        check(screen.xdotool("key", "Return").returncode == 0, "xdotool key failed")
        wait_for("the saved PDF", lambda: os.path.exists(path) and os.path.getsize(path) > 0, 10)
        wait_for("the save dialog gone", lambda: not screen.visible_windows("Save Picture"), 10)
        text = " ".join(self.session.run(["pdftotext", path, "-"]).stdout.split())
        for shown in (*(f"{name} = {value}" for name, value in zip(("X1", "Y1", "X2", "Y2"), texts)),
                      expected.equation, expected.gradient):
            check(shown.replace(" ", "") in text.replace(" ", ""), f"{shown!r} not under the plot in {text!r}")
        check(reader.coordinate_texts() == texts, "the coordinate boxes changed")
        log(f"saved {path}: {text!r}")

    def program_windows_on_screen(self):
        """The program's X11 windows on screen, popups too (which a screen reader's tree leaves out)."""
        found = self.screen.xdotool("search", "--onlyvisible", "--class", f"^{self.desktop_id}$")
        return set(found.stdout.split())

    def save_through_menu(self):
        """From the keyboard alone: Shift+F10 and the Menu key open the picture menu over the
        plotting area; Escape closes it; the down arrow and Enter choose "Save Picture...", and the
        save dialog writes the PNG."""
        screen, reader = self.screen, self.reader
        screen.click_at(*reader.centre(reader.coordinate_box("Y2")))
        wait_for("the Y2 box focused", lambda: reader.coordinate_box("Y2").getState().contains(
            reader.pyatspi.STATE_FOCUSED), 5)
        left, top, _, _ = screen.geometry(self.form1)
        area = 378  # the plotting area's side in pixels, 10 cm at 96 dots per inch
        before = self.program_windows_on_screen()
        for key in ("shift+F10", "Menu"):
            screen.key(key)
            menus = wait_for(f"the picture menu by {key}", lambda: self.program_windows_on_screen() - before, 10)
            check(len(menus) == 1, f"{key} showed {len(menus)} windows")
            x, y, width, height = screen.geometry(menus.pop())
            check(left <= x < left + area and top <= y < top + area and height < 150,
                  f"the menu by {key} at {x},{y} ({width}x{height}), not over the plotting area at {left},{top}")
            if key == "shift+F10":
                screen.key("Escape")
                wait_for("the picture menu closed", lambda: self.program_windows_on_screen() == before, 5)
        screen.shot(os.path.join(self.work, "picture-menu.png"))
        screen.key("Down")
        screen.key("Return")
        wait_for("the save dialog from the menu", lambda: screen.visible_windows("Save Picture"), 10)
        path = os.path.join(self.work, "plot-from-menu.png")
        check(screen.xdotool("type", "--delay", "10", path).returncode == 0, "xdotool type failed")
        screen.key("Return")
        wait_for("the PNG saved from the menu", lambda: os.path.exists(path) and os.path.getsize(path) > 0, 10)
        wait_for("the save dialog gone", lambda: not screen.visible_windows("Save Picture"), 10)
        with open(path, "rb") as saved:
            check(saved.read(8) == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG")
        log(f"the picture menu by Shift+F10 and by the Menu key, over the plotting area; saved {path} through it")

    def close_main_window(self):
        """The close box: the window system asks the main window to close, and the program ends."""
        send_close_request(self.session.display, self.form1)
        try:
            status = self.app.wait(timeout=5)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs 5 s after its main window was asked to close")
        check(status == 0, f"the program ended with status {status}")
        log("main window closed; the program ended with status 0")


def run(executable, desktop_id, window_manager, work):
    session = Session(work)
    try:
        session.start(window_manager)
        log(f"Xvfb on {session.display} with {window_manager}, private D-Bus session and accessibility bus up")
        user = UserRun(session, session.start_program(executable), work)
        user.desktop_id = desktop_id
        user.wait_out_countdown()
        user.enter_main_window()
        user.place_points()
        user.check_drawing()
        user.check_results()
        user.check_owned_windows()
        user.check_failing_set()
        user.check_screen_reader_tree()
        user.save_picture()
        user.save_through_menu()
        user.close_main_window()
    finally:
        session.stop()
    check_said_nothing(work)


def check_said_nothing(work):
    """The program's output, kept in the work folder, is empty."""
    with open(os.path.join(work, "tarvelo.log"), errors="replace") as output:
        said = output.read()
    check(said == "", f"the program said on its output: {said!r}")
    log("the program said nothing on its output")


def run_test(tools, body, work_prefix, artifacts, kept_what, limit_s, shown_logs=()):
    """Runs body(work) in a fresh work folder with the tools checked, under a limit for the whole
    test; on a failure keeps the work folder's files (less the private homes) as artifacts."""
    for tool in tools:
        if shutil.which(tool) is None:
            print(f"e2e: {tool} is missing; 'scripts/install-deps.sh test' installs it", file=sys.stderr)
            return 1
    work = tempfile.mkdtemp(prefix=work_prefix)

    def give_up(signum, frame):
        raise Failure(f"the whole test took longer than {limit_s} s" if signum == signal.SIGALRM else "terminated")

    # Every wait has its own timeout; these make sure the clean-up runs even when CTest steps in.
    signal.signal(signal.SIGALRM, give_up)
    signal.signal(signal.SIGTERM, give_up)
    signal.alarm(limit_s)
    try:
        body(work)
    except Failure as failure:
        kept = os.path.join(os.getcwd(), artifacts)
        shutil.rmtree(kept, ignore_errors=True)
        shutil.copytree(work, kept, ignore=shutil.ignore_patterns("runtime", "home"))
        print(f"FAIL: {failure}", file=sys.stderr)
        print(f"e2e: {kept_what} kept in {kept}", file=sys.stderr)
        for name in shown_logs:
            path = os.path.join(work, name)
            if os.path.exists(path):
                with open(path, errors="replace") as source:
                    print(f"--- {name} ---\n{source.read()}", file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
        keep = os.environ.get("TARVELO_E2E_KEEP")
        if keep:
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(work, keep, ignore=shutil.ignore_patterns("runtime", "home"))
        shutil.rmtree(work, ignore_errors=True)
    print("e2e: passed")
    return 0


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in WINDOW_MANAGERS:
        print(__doc__, file=sys.stderr)
        return 2
    executable = os.path.abspath(sys.argv[1])
    desktop_id, window_manager = sys.argv[2], sys.argv[3]
    return run_test(
        ("Xvfb", window_manager, "dbus-daemon", "xdotool", "xprop", "xwininfo", "import", "pdftotext"),
        lambda work: run(executable, desktop_id, window_manager, work),
        "tarvelo-e2e-",
        f"e2e-artifacts-{window_manager}",
        "screenshots and logs",
        150,
        shown_logs=("tarvelo.log",),
    )


if __name__ == "__main__":
    sys.exit(main())
