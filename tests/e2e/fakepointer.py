"""A pointer device on a Wayland compositor whose headless backend has none, as the tests' own
client (tarvelo_fakepointer) asks the compositor for it: moved and pressed as a user's mouse is,
each step taken by the compositor before the next is sent."""

import os
import select
import subprocess

from test_e2e import Failure, check

HELPER = "tarvelo_fakepointer"


def helper_path(executable):
    """The helper CTest names, or the one built beside the program in the same build folder."""
    named = os.environ.get("TARVELO_FAKE_POINTER")
    if named:
        return named
    build = os.path.dirname(os.path.dirname(os.path.abspath(executable)))
    return os.path.join(build, "tests", "e2e", HELPER)


class FakePointer:
    def __init__(self, session, helper, env, screen, as_user=()):
        check(os.access(helper, os.X_OK), f"{helper} is not built")
        self.process = subprocess.Popen(
            [*as_user, helper, str(screen[0]), str(screen[1])],
            env=env,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=session.log,
            start_new_session=True,
        )
        session.services.append(self.process)
        self.pending = b""
        self.kind = self._answer("the pointer device").removeprefix("ready ")
        self.at = None

    def _answer(self, what, timeout=10):
        while b"\n" not in self.pending:
            ready, _, _ = select.select([self.process.stdout], [], [], timeout)
            check(ready, f"{HELPER} gave no answer for {what} within {timeout} s")
            chunk = os.read(self.process.stdout.fileno(), 256)
            if not chunk:
                raise Failure(f"{HELPER} ended (status {self.process.wait(5)}) at {what}")
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return line.decode()

    def _send(self, command):
        self.process.stdin.write(command.encode() + b"\n")
        self.process.stdin.flush()
        answer = self._answer(command)
        check(answer == "done", f"{HELPER} answered {answer!r} to {command!r}")

    def move(self, x, y):
        self._send(f"move {x} {y}")
        self.at = (x, y)

    def press(self, button=""):
        self._send(f"press {button}".strip())

    def release(self, button=""):
        self._send(f"release {button}".strip())

    def click(self, x, y, button=""):
        """A click at (x, y) with the left button, or with "middle"."""
        self.move(x, y)
        self.press(button)
        self.release(button)

    def drag(self, start, shift, steps=8, pressed=None):
        """Presses at `start`, moves by `shift` in steps, as a hand does, and lets go; with
        `pressed`, calls it once the button is down (to wait there as a hand would for the
        window to take the press)."""
        self.move(*start)
        self.press()
        if pressed:
            pressed()
        for k in range(1, steps + 1):
            self.move(start[0] + shift[0] * k // steps, start[1] + shift[1] * k // steps)
        self.release()
