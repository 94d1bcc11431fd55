#!/usr/bin/python3
"""Tarvelo heard through a screen reader: Orca, Debian's, with the program in a real window.

Usage: test_speech.py <tarvelo executable> [gtk3] [later] [<language> <translations folder>]

With a language ("de"), the program and Orca run in it (LANGUAGE), and every text the test looks
for or waits to hear is the program's translation in tarvelo_<language>.ts, Orca's own words its
translation; Orca's names of roles and keys, which the pointer check reads, are left out there.

Starts the real-window test's private Xvfb, openbox, D-Bus session and accessibility bus
(test_e2e.py), then Orca with its settings in a private home and no speech synthesizer, so that it
makes no sound and only writes what it says to its debug file. It then uses the program and checks
that Orca says each of these, in this order: what Alt+H needs before any point, two points placed with the pointer and one keyed in
(the main window named once on the way back, no count of windows), the gradient and the equation (the focus staying in the main window), a result window
visited by Alt+Tab and the returns to the main window while the result windows stand open, the line drawn, the grid
shown, the plot described (Alt+D) and the line traced (Alt+T), the scale after a spin press and
after quick presses (each message whole, no role word, no bare value), the picture copied, the picture menu by its
name with its entries' keys, and the plot cleared; and that moving the pointer says nothing.

With gtk3, the program runs under Qt's GTK theme (QT_QPA_PLATFORMTHEME=gtk3), whose own file
chooser is not on the accessibility bus; the test checks only that Orca says the save dialog that
Ctrl+S opens, by its title and its name box. With later, the program starts on a desktop with no
assistive technology on, and Orca only once the start-up window shows; the test checks that Orca
hears the program all the same: the two points and the gradient (and with gtk3 the save dialog,
which is then Qt's own). On a
failure Orca's speech and debug file and the program's output are kept
in ./e2e-speech-artifacts; TARVELO_E2E_KEEP=<dir> keeps them after a pass too.
"""

import gettext
import os
import re
import subprocess
import sys
import threading
import time
import tty

# The source tree stays as it is: no byte-code cache beside the imported test.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_e2e as desktop  # noqa: E402  the real-window test's session, screen and reader
from test_e2e import Failure, check, log, wait_for  # noqa: E402
import xml.etree.ElementTree as ElementTree  # noqa: E402


class Words:
    """The program's texts in the language of the run, by their English source; English itself
    without a language. A translation's first form (before a shorter one) is what is spoken."""

    def __init__(self, language=None, folder=None):
        self.language = language
        self.table = {}
        self.orca = None
        if language:
            tree = ElementTree.parse(os.path.join(folder, f"tarvelo_{language}.ts"))
            for message in tree.getroot().iter("message"):
                translation = message.find("translation")
                forms = [form.text for form in translation.iter("lengthvariant")]
                self.table[message.findtext("source")] = forms[0] if forms else translation.text
            self.orca = gettext.translation("orca", "/usr/share/locale", languages=[language])

    def __call__(self, english, *arguments):
        text = self.table.get(english, english).replace("\u2066", "").replace("\u2069", "")
        for index, argument in enumerate(arguments):
            text = text.replace(f"%{index + 1}", str(argument))
        return text

    def sentences(self, *parts):
        """Sentences one after the other, each ended, as the program joins them."""
        text = ""
        for part in parts:
            ended = self("%1.", part)
            text = ended if not text else self("%1 %2", text, ended)
        return text

    def orcas(self, english):
        """Orca's own words."""
        return self.orca.gettext(english) if self.orca else english

    def roles(self, english):
        """A role's name as the accessibility bus gives it to Orca."""
        if not self.language:
            return english
        return gettext.translation("at-spi2-core", "/usr/share/locale", languages=[self.language]).gettext(english)


WORDS = Words()

# Two presses, worked by hand in test_e2e.py; then point 2 keyed in over the second (point 1 keyed
# in would take the count back to 1), so that the line through (-2.49, -2.41) and (-1.49, -1.41)
# has the gradient 1 and the intercept 0.08.
PRESSES = (desktop.PRESS_1, desktop.PRESS_2)
KEYED_IN = ("-1.49", "-1.41")
RESULTS = (("Find Gradient", ("The Gradient is %1", "1")), ("Find Equation", ("Y = 1 X + 0.08",)))
# The trace along that line, from the grid line nearest point 1, and its end.
TRACE_STEPS = (
    ("alt+t", lambda: WORDS.sentences(WORDS("Trace on"), WORDS("X %1, Y %2", -2, -1.92)).rstrip(".。")),
    ("Right", lambda: WORDS("X %1, Y %2", -1, -0.92)),
    ("End", lambda: WORDS("X %1, Y %2, off the plot", 5, 5.08)),
    ("Escape", lambda: WORDS("Trace off")),
)
# How long Orca may take to speak after the program has told it something.
SPEECH_TIMEOUT = 10


# Orca's own start, as /usr/bin/orca makes it with --debug-file, less its one rule that would break
# tests run side by side: one Orca for each user id on the machine (it ends the others, or will not
# start). Under its interpreter's name no other Orca's start finds this one.
ORCA_START = """
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w")
from orca import orca
manager = orca.getSettingsManager()
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""


class Orca:
    """Orca with a private home and no synthesizer. Its debug file is a pseudo-terminal, which
    Python writes line by line (a file it would write in blocks of 8 kB), so that the test reads
    what Orca says as soon as it says it."""

    def __init__(self, session, work):
        home = session.env["HOME"]
        env = dict(session.env)
        env.update(
            {
                "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                "XDG_CACHE_HOME": os.path.join(home, ".cache"),
                "GSETTINGS_BACKEND": "memory",
                # No speech-dispatcher: an address where none listens, and none started for it.
                "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(work, "no-speech-dispatcher"),
                "SPEECHD_CMD": "/bin/false",
            }
        )
        self.lines = []
        self.spoken = []
        self.heard_up_to = 0
        self.lock = threading.Lock()
        self.debug_copy = open(os.path.join(work, "orca-debug.log"), "w", errors="replace")
        master, slave = os.openpty()
        tty.setraw(slave)
        self.master = master
        # Orca holds the terminal from the start, so that it ends only when Orca and its own
        # children are gone.
        self.process = subprocess.Popen(
            ["/usr/bin/python3", "-c", ORCA_START, f"/dev/fd/{slave}"],
            env=env,
            start_new_session=True,
            pass_fds=[slave],
            stdin=subprocess.DEVNULL,
            stdout=session.log,
            stderr=session.log,
        )
        # The session ends it with the other services.
        session.services.append(self.process)
        os.close(slave)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # the terminal is gone with Orca
                chunk = b""
            if not chunk:
                break
            pending += chunk
            *whole, pending = pending.split(b"\n")
            with self.lock:
                for raw in whole:
                    line = raw.decode(errors="replace").rstrip("\r")
                    self.debug_copy.write(line + "\n")
                    said = speech_of(line)
                    if said is not None:
                        self.spoken.append(said)
        os.close(self.master)

    def said(self):
        with self.lock:
            return list(self.spoken)

    def wait_to_say(self, text, timeout=SPEECH_TIMEOUT):
        """Waits until Orca says a line holding `text`, after whatever it was last heard to say."""

        def heard():
            said = self.said()
            for index in range(self.heard_up_to, len(said)):
                if text in said[index]:
                    return index + 1
            return None

        self.heard_up_to = wait_for(f"Orca to say {text!r} (it said {self.said()[self.heard_up_to:]})", heard, timeout)
        log(f"Orca: {self.said()[self.heard_up_to - 1]!r}")

    def said_since(self, index):
        return self.said()[index:]

    def close(self):
        with self.lock:
            self.debug_copy.flush()


# "SPEECH OUTPUT: 'text'", then at times the voice's name, then its settings.
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(?:\{.*\})?$")


def speech_of(line):
    """What a line of Orca's debug file says it spoke, or None."""
    match = SPEECH_LINE.search(line)
    return match.group(1) if match else None


class Listening:
    """The user at the program with Orca on."""

    def __init__(self, session, app, orca, work):
        self.session, self.app, self.orca, self.work = session, app, orca, work
        self.screen = desktop.Screen(session)
        self.reader = desktop.Reader(session, app.pid)

    def button(self, name):
        name = WORDS(name)
        button = wait_for(f"the {name!r} button on screen", lambda: self.reader.showing_button(name), 10)
        return self.reader.centre(button)

    def click(self, name):
        self.screen.click_at(*self.button(name))

    def active_window(self):
        return self.screen.window_property(None, "_NET_ACTIVE_WINDOW")

    def start(self):
        self.orca.wait_to_say(WORDS.orcas("Screen reader on.").rstrip("."), 30)
        wait_for("the program on the accessibility bus", lambda: self.reader.frames("Tarvelo"), 20)
        self.screen.click_at(*self.button(desktop.START_BUTTON))
        self.form1 = wait_for(
            "the main window",
            lambda: next(iter(self.screen.visible_windows("Tarvelo")), None)
            if self.reader.showing_button(WORDS("Find Gradient"))
            else None,
            10,
        )
        wait_for("the main window active", lambda: self.active_window() == [self.form1], 5)
        self.origin = self.screen.geometry(self.form1)[:2]
        self.orca.wait_to_say(WORDS("Show Grid") + ("" if WORDS.language else " check box"))

    def hear_without_points(self):
        """Alt+H before any point is placed says what it needs, through the note beside the plot."""
        self.screen.key("alt+h")
        self.orca.wait_to_say(WORDS("Place two points to hear a line"))

    def place_points(self):
        ox, oy = self.origin
        for index, (px, py) in enumerate(PRESSES):
            self.screen.click_at(ox + px, oy + py)
            x, y = desktop.WORKED_TEXTS[2 * index : 2 * index + 2]
            self.orca.wait_to_say(WORDS("Point %1 at X %2, Y %3", index + 1, x, y))

    def key_in_point(self):
        self.click("Key in X,Y values")
        window = WORDS("Manualy enter values")
        wait_for("the key-in window active", lambda: self.screen.visible_windows(window), 10)
        boxes = {}
        for name in ("X2", "Y2"):
            found = self.reader.find(
                lambda n: n.name == name and n.getRole() == self.reader.pyatspi.ROLE_TEXT,
                root=self.reader.window_node(window),
            )
            check(len(found) == 1, f"expected one {name} box in the key-in window, found {len(found)}")
            boxes[name] = found[0]
        for name, text in zip(("X2", "Y2"), KEYED_IN):
            self.screen.click_at(*self.reader.centre(boxes[name]))
            check(self.screen.xdotool("type", "--delay", "20", "--", text).returncode == 0, "xdotool type failed")
            wait_for(f"{text} in the key-in {name} box", lambda: self.reader.text(boxes[name]) == text, 5)
        self.click("Set X2,Y2")
        self.orca.wait_to_say(WORDS("Point %1 at X %2, Y %3", 2, *KEYED_IN))
        placed = self.orca.heard_up_to
        # "Done": the key-in window stands over the command panel. Set says the point and
        # nothing of the windows; back in the main window after Done, Orca names it once, without
        # a count of other windows, and then the control the focus went back to. (Clicked on
        # before Orca has come to that control, the next command's window is counted here.)
        self.click("Done")
        wait_for("the key-in window gone", lambda: not self.screen.visible_windows(window), 10)
        self.orca.wait_to_say(WORDS("Key in X,Y values"))
        said = self.orca.said_since(placed)
        check(
            len(said) == 2 and said[0] == f"Tarvelo {WORDS.roles('frame')}.",
            f"after Set and Done Orca said {said}, not the main window's name once and its control",
        )
    def find_results(self):
        for command, result in RESULTS:
            self.click(command)
            self.orca.wait_to_say(WORDS(*result))
            check(self.active_window() == [self.form1], f"after {command!r} the active window is {self.active_window()}")

    def return_with_results_open(self):
        """With the result windows open: Alt+Tab to one of them hears it and its result; back in
        the main window, by Alt+Tab or by the key-in window's Done, Orca names it once, with no
        count of unfocused dialogs (the result windows are frames)."""
        frame = WORDS.roles("frame")
        results = (WORDS("Y = 1 X + 0.08"), WORDS("The Gradient is %1", 1))
        self.screen.key("alt+Tab")

        def active_result_window():
            app = self.reader.application()
            windows = [app.getChildAtIndex(index) for index in range(app.childCount)] if app else []
            active = [w for w in windows if w is not None and w.getState().contains(self.reader.pyatspi.STATE_ACTIVE)]
            return next((w for w in active if w.description in results), None)

        visited = wait_for("a result window active after Alt+Tab", active_result_window, 10)
        self.orca.wait_to_say(f"{visited.name} {frame}")
        self.orca.wait_to_say(visited.description)
        back = len(self.orca.said())
        self.screen.key("alt+Tab")
        wait_for("the main window active again", lambda: self.active_window() == [self.form1], 10)
        self.orca.wait_to_say(WORDS("Find Equation"))
        key_in = WORDS("Manualy enter values")
        self.click("Key in X,Y values")
        wait_for("the key-in window again", lambda: self.screen.visible_windows(key_in), 10)
        # Its focus where Done left it, on Done (Orca may leave out the window's name for it).
        self.orca.wait_to_say(WORDS("Done"))
        self.click("Done")
        wait_for("the key-in window gone", lambda: not self.screen.visible_windows(key_in), 10)
        self.orca.wait_to_say(WORDS("Key in X,Y values"))
        said = self.orca.said_since(back)
        named = [line for line in said if line.startswith("Tarvelo")]
        check(named == [f"Tarvelo {frame}."] * 2, f"back in the main window Orca said {said}")

    def draw_and_show_grid(self):
        self.click("Draw")
        self.orca.wait_to_say(WORDS("A line is drawn"))
        check_box = self.reader.find(
            lambda n: n.getRole() == self.reader.pyatspi.ROLE_CHECK_BOX and n.name == WORDS("Show Grid")
        )
        check(len(check_box) == 1, f"expected one Show Grid check box, found {len(check_box)}")
        extents = check_box[0].queryComponent().getExtents(self.reader.pyatspi.DESKTOP_COORDS)
        # On its box: a check box takes clicks on its box and caption.
        self.screen.click_at(extents.x + extents.height // 2, extents.y + extents.height // 2)
        self.orca.wait_to_say(WORDS("The grid is shown"))

    def trace_and_describe(self):
        """Alt+D speaks the whole plot; Alt+T traces the line, each step spoken, and Escape ends
        it with the focus where it was (Show Grid, which an arrow would otherwise leave)."""
        self.screen.key("alt+d")
        self.orca.wait_to_say(
            WORDS.sentences(
                WORDS("Point %1 at X %2, Y %3", 1, *desktop.WORKED_TEXTS[:2]),
                WORDS("Point %1 at X %2, Y %3", 2, *KEYED_IN),
                WORDS("A line is drawn"),
                WORDS("The grid is shown"),
                WORDS("Scale %1 : %2", 1, 1),
                WORDS("The equation is %1", "Y = 1 X + 0.08"),
                WORDS("The Gradient is %1", 1),
            )
        )
        before = len(self.orca.said())
        for key, said in TRACE_STEPS:
            self.screen.key(key)
            self.orca.wait_to_say(said())
        said = self.orca.said_since(before)
        check_box = WORDS.roles("check box")
        check(not any(check_box in line for line in said), f"the focus moved in the trace: Orca said {said}")

    def press_spin(self):
        spins = self.reader.find(
            lambda n: n.getRole() == self.reader.pyatspi.ROLE_SPIN_BUTTON
            and n.name == WORDS("Scale units: down arrow increases, up arrow decreases")
        )
        check(len(spins) == 1, "no ScaleUnits spin button")
        extents = spins[0].queryComponent().getExtents(self.reader.pyatspi.DESKTOP_COORDS)
        # The down arrow increases the units.
        self.screen.click_at(extents.x + extents.width // 2, extents.y + extents.height * 3 // 4)
        self.orca.wait_to_say(WORDS("Scale %1 : %2", 2, 1))
        value = spins[0].queryValue().currentValue
        check(value == 2.0, f"the spin button reports {value}, not 2")

    def copy_picture(self):
        self.screen.key("ctrl+shift+c")
        self.orca.wait_to_say(WORDS("Picture copied"))
        self.screen.shot(os.path.join(self.work, "picture-copied.ppm"))

    def quick_spin_presses(self):
        """Quick presses of the focused spin button: each message Orca speaks is whole, the last
        scale among them, and no utterance is an empty notification."""
        before = len(self.orca.said())
        for _ in range(4):
            self.screen.key("Down")
        self.orca.wait_to_say(WORDS("Scale %1 : %2", 6, 1))
        self.screen.key("Up")
        self.screen.key("Up")
        self.screen.key("Up")
        self.screen.key("Up")
        self.orca.wait_to_say(WORDS("Scale %1 : %2", 2, 1))
        said = self.orca.said_since(before)
        notification = WORDS.roles("notification")
        empty = [line for line in said if line.strip(" .").lower() in ("", notification.lower())]
        check(not empty, f"empty utterances after quick spin presses: {said}")
        check(not any(notification in line for line in said), f"Orca said the role word: {said}")
        # The scale is heard in its message alone, not as the button's bare value beside it.
        bare = [line for line in said if re.fullmatch(r"\s*-?\d+(?:[.,]\d+)?\s*\.?\s*", line)]
        check(not bare, f"bare numbers among the quick spin presses: {said}")
        # In the order of the presses, each at most once: no message read with a later one's text.
        scales = [int(m.group(1)) for line in said for m in [re.search(r"(\d+) : 1\b", line)] if m]
        pressed = iter([3, 4, 5, 6, 5, 4, 3, 2])
        check(all(scale in pressed for scale in scales), f"the scales heard out of order: {said}")

    def picture_menu(self):
        """Shift+F10 opens the picture menu: Orca says its first entry with its keys and the menu's
        name, then the next entry with its keys, and not the window again; Escape closes it."""
        before = len(self.orca.said())
        self.screen.key("shift+F10")
        # Orca's words for keys and roles are its own, heard in English only.
        english = not WORDS.language
        self.orca.wait_to_say(WORDS("Copy Picture") + (" Ctrl+Shift+C" if english else ""))
        self.orca.wait_to_say(WORDS("%1 menu", WORDS("Picture")))
        self.screen.key("Down")
        self.orca.wait_to_say(WORDS("Save Picture...") + " Ctrl+S" if english else WORDS("Save Picture...").rstrip(".…"))
        said = self.orca.said_since(before)
        if english:
            check(not any("frame" in line for line in said), f"Orca said the window again in the menu: {said}")
        self.screen.key("Escape")

    def save_dialog(self):
        """Ctrl+S under the GTK theme: Orca says the save dialog by its title, then its name box,
        which holds the name proposed; Escape closes it."""
        self.screen.key("ctrl+s")
        title = WORDS("Save Picture")
        self.orca.wait_to_say(title)
        wait_for("the save dialog on screen", lambda: self.screen.visible_windows(title), 10)
        boxes = wait_for(
            "the save dialog's name box on the accessibility bus",
            lambda: self.reader.find(
                lambda n: n.getRole() == self.reader.pyatspi.ROLE_TEXT and self.reader.text(n) == "plot.png",
                root=self.reader.window_node(title),
            ),
            10,
        )
        check(len(boxes) == 1 and boxes[0].name, f"expected one named name box, found {[b.name for b in boxes]}")
        self.orca.wait_to_say(boxes[0].name)
        self.screen.key("Escape")
        wait_for("the save dialog gone", lambda: not self.screen.visible_windows(title), 10)

    def reset(self):
        self.click("Reset")
        self.orca.wait_to_say(WORDS("Plot cleared"))

    def pointer_moves_say_nothing(self):
        """The readout follows the pointer, and Orca says nothing of it; the Tab that follows is
        the next thing it says."""
        ox, oy = self.origin
        before = len(self.orca.said())
        for step in range(8):
            self.screen.move(ox + 40 + 35 * step, oy + 60 + 20 * step)
        wait_for("the readout in X1", lambda: self.reader.coordinate_texts()[0] not in ("", "0"), 5)
        self.screen.key("Tab")
        self.orca.wait_to_say("push button")
        said = self.orca.said_since(before)
        check(all(line.startswith("tab") or "push button" in line for line in said), f"Orca said {said}")


def run(executable, work, gtk_theme, later):
    session = desktop.Session(work)
    # Started later, Orca finds the program as a desktop without assistive technology left it.
    session.program_on_accessibility_bus = not later
    orca = None
    try:
        session.start("openbox")
        log(f"Xvfb on {session.display} with openbox, private D-Bus session and accessibility bus up")
        if not later:
            orca = Orca(session, work)
        if gtk_theme:
            session.env["QT_QPA_PLATFORMTHEME"] = "gtk3"
        app = session.start_program(executable)
        if later:
            screen = desktop.Screen(session)
            wait_for("the start-up window", lambda: screen.visible_windows("Tarvelo"), 20)
            orca = Orca(session, work)
        user = Listening(session, app, orca, work)
        user.start()
        if later:
            user.place_points()
            user.click("Find Gradient")
            orca.wait_to_say(desktop.WORKED_GRADIENT)
        if gtk_theme:
            user.save_dialog()
            return
        if later:
            return
        user.hear_without_points()
        user.place_points()
        user.key_in_point()
        user.find_results()
        user.return_with_results_open()
        user.draw_and_show_grid()
        user.trace_and_describe()
        user.press_spin()
        user.quick_spin_presses()
        user.copy_picture()
        user.picture_menu()
        user.reset()
        if not WORDS.language:
            user.pointer_moves_say_nothing()
    finally:
        session.stop()
        if orca is not None:
            orca.reader.join(timeout=5)
            orca.close()
            with open(os.path.join(work, "orca-speech.txt"), "w") as speech:
                speech.write("\n".join(orca.said()) + "\n")


def main():
    global WORDS
    if len(sys.argv) not in (2, 3, 4, 5, 6):
        print(__doc__, file=sys.stderr)
        return 2
    executable = os.path.abspath(sys.argv[1])
    arguments = sys.argv[2:]
    gtk_theme = "gtk3" in arguments
    later = "later" in arguments
    arguments = [argument for argument in arguments if argument not in ("gtk3", "later")]
    if len(arguments) == 2:
        WORDS = Words(*arguments)
        # Orca takes LANGUAGE only under a locale of that language.
        os.environ["LANGUAGE"] = arguments[0]
        os.environ["LANG"] = {"de": "de_DE.UTF-8"}.get(arguments[0], os.environ.get("LANG", ""))
        os.environ.pop("LC_ALL", None)
        os.environ.pop("LC_MESSAGES", None)
    return desktop.run_test(
        ("Xvfb", "openbox", "dbus-daemon", "xdotool", "xprop", "xwininfo", "import", "orca"),
        lambda work: run(executable, work, gtk_theme, later),
        "tarvelo-speech-",
        "e2e-speech-artifacts",
        "Orca's speech, its debug file and the program's output",
        120,
    )


if __name__ == "__main__":
    sys.exit(main())
