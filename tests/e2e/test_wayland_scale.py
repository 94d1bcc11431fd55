#!/usr/bin/python3
"""Tarvelo natively on Wayland under weston at Qt's own scale factor of 2 (QT_SCALE_FACTOR=2).

Usage: test_wayland_scale.py <tarvelo executable>

The compositor knows nothing of Qt's own factor: it takes the window geometry and the fixed size
a window declares in the surface's coordinates, which are twice the window's logical pixels here.
Starts weston as test_wayland.py does, then the program at that factor, and reads its protocol
log (WAYLAND_DEBUG): the start-up window declares its caption and client area, and tells its
minimum and maximum size, at twice its size at 1x, as Qt draws it; told at its size at 1x, the
compositor would take it for a quarter of the window it shows. On a failure the logs are kept in
./e2e-artifacts-wayland-scale; TARVELO_E2E_KEEP=<dir> keeps them after a pass too.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_e2e import Failure, check, log, run_test, wait_for  # noqa: E402
from test_wayland import CLIENT_SIZES, SOCKET, ProtocolLog, WestonSession  # noqa: E402

SCALE = 2


def start_program(session, executable):
    env = dict(session.env)
    for name in ("DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    env.update({"WAYLAND_DISPLAY": SOCKET, "WAYLAND_DEBUG": "client", "QT_SCALE_FACTOR": str(SCALE)})
    session.app_log = open(os.path.join(session.work, "tarvelo.log"), "wb")
    session.app = subprocess.Popen(
        [executable], env=env, start_new_session=True, stdout=session.app_log, stderr=session.app_log
    )
    return session.app


def run(executable, work):
    session = WestonSession(work)
    try:
        session.start()
        log(f"weston on Xvfb {session.display}, private D-Bus session and accessibility bus up")
        app = start_program(session, executable)
        protocol = ProtocolLog(os.path.join(work, "tarvelo.log"))
        width, height = (SCALE * side for side in CLIENT_SIZES["start-up"])

        def start_up():
            check(app.poll() is None, f"the program ended with status {app.returncode}")
            shown = protocol.shown("Tarvelo")
            return shown[0] if shown and shown[0].size_hints else None

        about = wait_for("the start-up window on the compositor", start_up, 20)

        def declared():
            x, y, w, h = protocol.toplevels()[about.index].geometries[-1]
            return x == 0 and y < 0 and (w, h + y) == (width, height)

        try:
            wait_for(f"the start-up window declared as its client area {width}x{height} and caption", declared, 10)
        except Failure as failure:
            raise Failure(f"{failure}: it declared {protocol.toplevels()[about.index].geometries}") from None
        hints = protocol.toplevels()[about.index].size_hints
        check(all((w, h) == (width, height) for _, w, h in hints), f"the start-up window told the sizes {hints}, not {width}x{height}")
        check(app.poll() is None, f"the program ended with status {app.returncode}")
        log(f"the start-up window declared {protocol.toplevels()[about.index].geometries[-1]} and told {width}x{height} at {SCALE}x")
    finally:
        session.stop()


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    executable = os.path.abspath(sys.argv[1])
    return run_test(
        ("Xvfb", "weston", "dbus-daemon"),
        lambda work: run(executable, work),
        "tarvelo-wayland-scale-",
        "e2e-artifacts-wayland-scale",
        "logs",
        90,
    )


if __name__ == "__main__":
    sys.exit(main())
