#!/usr/bin/python3
"""Tarvelo under GNOME's GTK theme, saved and printed from the keyboard alone.

Usage: test_gtktheme.py <tarvelo executable> <desktop id>

Under Xvfb and mutter, with Qt's GTK theme (QT_QPA_PLATFORMTHEME=gtk3, as GNOME users set it) and
GNOME's Cantarell 11, and no screen reader (the program off the accessibility bus), the save dialog
is GTK's own chooser. Return starts once the start button shows. Ctrl+S opens it in the Pictures
folder with the first free name; the program stays idle while it is open; a name typed and Enter
save it; Enter alone saves under the proposed name. Ctrl+P and Enter print to the PDF file the
print dialog proposes. The program says nothing on its output.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_e2e import (  # noqa: E402  (the shared session, user steps and waits of the X11 test)
    Failure,
    Session,
    UserRun,
    check,
    check_said_nothing,
    log,
    run_test,
    wait_for,
)

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class GtkThemeSession(Session):
    # With the program on the bus, the save dialog would be Qt's own, which a screen reader reads.
    program_on_accessibility_bus = False

    def start_program(self, executable):
        config = os.path.join(self.env["HOME"], ".config", "gtk-3.0")
        os.makedirs(config)
        with open(os.path.join(config, "settings.ini"), "w") as settings:
            settings.write("[Settings]\ngtk-font-name=Cantarell 11\n")
        self.pictures = os.path.join(self.env["HOME"], "Pictures")
        os.mkdir(self.pictures)
        # Taken already: the dialog proposes the next free name.
        with open(os.path.join(self.pictures, "plot.png"), "wb") as taken:
            taken.write(PNG_SIGNATURE)
        self.env["QT_QPA_PLATFORMTHEME"] = "gtk3"
        return super().start_program(executable)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def saved_png(path):
    if not os.path.exists(path):
        return False
    with open(path, "rb") as saved:
        return saved.read(8) == PNG_SIGNATURE


class GtkThemeRun(UserRun):
    def start_by_keyboard(self):
        """Off the accessibility bus the start button is not found by name: Return, as a user
        presses it again until the start button, which takes the focus when it shows, starts."""
        screen = self.screen
        about = wait_for("the start-up window", lambda: screen.visible_windows("Tarvelo"), 20)

        def main_window():
            windows = screen.visible_windows("Tarvelo")
            return windows if windows and about[0] not in windows else None

        def started():
            screen.key("Return")
            try:
                return wait_for("the main window after Return", main_window, 1)
            except Failure:
                return None

        self.form1 = wait_for("the main window started by Return", started, 15)[0]
        log("the main window started by Return")

    def running(self):
        check(self.app.poll() is None, f"the program ended with status {self.app.returncode}")

    def save(self, typed, expected):
        screen = self.screen
        screen.key("ctrl+s")
        wait_for("GTK's save dialog", lambda: screen.visible_windows("Save Picture"), 15)
        # A dialog that sets its own folder again and again keeps a processor busy.
        before, started = cpu_seconds(self.app.pid), time.monotonic()
        wait_for("two seconds with the dialog open", lambda: time.monotonic() - started >= 2, 5)
        busy = cpu_seconds(self.app.pid) - before
        self.running()
        check(busy < 1.0, f"the program took {busy:.2f} s of processor in 2 s with the dialog open")
        if typed:
            check(screen.xdotool("type", "--delay", "20", typed).returncode == 0, "xdotool type failed")
        screen.key("Return")
        path = os.path.join(self.session.pictures, expected)
        wait_for(f"{expected} saved", lambda: saved_png(path), 10)
        wait_for("the save dialog gone", lambda: not screen.visible_windows("Save Picture"), 10)
        self.running()
        log(f"saved {expected} ({busy:.2f} s of processor in 2 s with the dialog open)")

    def print_to_file(self):
        screen = self.screen
        screen.key("ctrl+p")
        wait_for("the print dialog", lambda: screen.visible_windows("Print"), 15)
        screen.shot(os.path.join(self.work, "print-dialog.png"))
        screen.key("Return")
        path = os.path.join(self.session.env["HOME"], "Tarvelo plot.pdf")
        wait_for("the printed PDF", lambda: os.path.exists(path) and os.path.getsize(path) > 0, 10)
        wait_for("the print dialog gone", lambda: not screen.visible_windows("Print"), 10)
        self.running()
        log(f"Enter printed to {path}")


def run(executable, desktop_id, work):
    session = GtkThemeSession(work)
    try:
        session.start("mutter")
        log(f"Xvfb on {session.display} with mutter and Qt's GTK theme")
        user = GtkThemeRun(session, session.start_program(executable), work)
        user.desktop_id = desktop_id
        user.start_by_keyboard()
        user.save("typed", "typed.png")
        user.save("", "plot-2.png")
        user.print_to_file()
        user.close_main_window()
    finally:
        session.stop()
    check_said_nothing(work)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    executable = os.path.abspath(sys.argv[1])
    return run_test(
        ("Xvfb", "mutter", "dbus-daemon", "xdotool", "xprop", "import"),
        lambda work: run(executable, sys.argv[2], work),
        "tarvelo-gtktheme-",
        "e2e-artifacts-gtktheme",
        "screenshots and logs",
        120,
        shown_logs=("tarvelo.log",),
    )


if __name__ == "__main__":
    sys.exit(main())
