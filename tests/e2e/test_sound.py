#!/usr/bin/python3
"""Tarvelo's sound as a user hears it: recorded from a private sound server and analysed.

Usage: test_sound.py <tarvelo executable> [pulseaudio|pipewire]

Starts the real-window test's private Xvfb, openbox, D-Bus session and accessibility bus
(test_e2e.py), and a private sound server whose one output is a null sink, "probe" (PulseAudio
itself, or PipeWire with its pulse server). The program's sound is recorded from probe.monitor
with parec and analysed: a rising line's pitch rises and a falling one's falls, each moves from
the left ear to the right, Alt+H again and Escape stop it, the static lies where Y < 0, and trace steps are separate tones. Then
the server goes: Alt+H says "No sound output", prints nothing, and the program goes on; with the
server back, the next Alt+H is heard again; a server that answers nothing gives the message too. TARVELO_E2E_KEEP=<dir> keeps the recordings.
"""

import os
import signal
import subprocess
import sys
import time

import numpy

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_e2e as desktop  # noqa: E402
from test_e2e import Failure, check, log, wait_for  # noqa: E402

RATE = 44100
# Area centimetres of the presses: a rising line through graph (-3, -3) and (3, 3) and a falling
# one through (-3, 3) and (3, -3), so that each crosses the X axis at the plot's middle.
RISING = ((2, 8), (8, 2))
FALLING = ((2, 2), (8, 8))
# What the model plays: 220 Hz at the bottom edge to 880 Hz at the top.
SWEEP_S = 3.0
LOUD = 0.02


class SoundServer:
    """A private sound server with the null sink "probe", in the session's runtime folder."""

    def __init__(self, session, kind):
        self.session, self.kind = session, kind
        self.processes = []
        self.socket = os.path.join(session.env["XDG_RUNTIME_DIR"], "pulse", "native")

    def _spawn(self, argv):
        process = subprocess.Popen(
            argv, env=self.session.env, start_new_session=True, stdout=self.session.log, stderr=self.session.log
        )
        self.processes.append(process)
        return process

    def start(self):
        if self.kind == "pulseaudio":
            self._spawn(
                ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--log-target=stderr",
                 "-L", "module-native-protocol-unix", "-L", "module-null-sink sink_name=probe"]
            )
        else:
            for argv in (["pipewire"], ["wireplumber"], ["pipewire-pulse"]):
                self._spawn(argv)
        wait_for("the sound server's socket", lambda: os.path.exists(self.socket) and self.answers(), 20)
        if self.kind != "pulseaudio":
            self.pactl("load-module", "module-null-sink", "sink_name=probe")
            self.pactl("set-default-sink", "probe")
        wait_for("the probe sink", lambda: "probe" in self.pactl("list", "short", "sinks"), 10)

    def answers(self):
        return self.session.run(["pactl", "info"], timeout=5).returncode == 0

    def pactl(self, *args):
        return self.session.run(["pactl", *args], timeout=10).stdout

    def stop(self):
        for process in reversed(self.processes):
            desktop._end_group(process)
        self.processes = []
        wait_for("the sound server gone", lambda: not self.answers(), 10)


class Recording:
    """parec from probe.monitor into a raw file: 16-bit stereo at 44.1 kHz."""

    def __init__(self, session, path):
        self.path = path
        self.file = open(path, "wb")
        self.process = subprocess.Popen(
            ["parec", "-d", "probe.monitor", "--format=s16le", f"--rate={RATE}", "--channels=2", "--raw",
             "--latency-msec=20"],
            env=session.env,
            stdout=self.file,
            stderr=session.log,
            start_new_session=True,
        )

    def frames(self):
        data = numpy.fromfile(self.path, dtype="<i2")
        data = data[: len(data) // 2 * 2].reshape(-1, 2)
        return data.astype(float) / 32768.0

    def stop(self):
        desktop._end_group(self.process)
        self.file.close()
        return self.frames()


def loud_spans(frames, gap_s=0.05):
    """The stretches where something plays, as (first, last) frame pairs, in 10 ms steps."""
    step = RATE // 100
    count = len(frames) // step
    if count == 0:
        return []
    rms = numpy.sqrt((frames[: count * step] ** 2).sum(axis=1).reshape(count, step).mean(axis=1))
    spans = []
    for index in numpy.nonzero(rms > LOUD)[0]:
        if spans and index - spans[-1][1] <= gap_s * 100:
            spans[-1][1] = index
        else:
            spans.append([index, index])
    return [(first * step, (last + 1) * step) for first, last in spans]


def pitch(frames, centre, width=RATE // 20):
    window = frames[max(0, centre - width // 2) : centre + width // 2].sum(axis=1)
    spectrum = numpy.abs(numpy.fft.rfft(window * numpy.hanning(len(window)), n=RATE))
    return 150 + int(numpy.argmax(spectrum[150:1000]))


def balance(frames, first, last):
    """0 all left to 1 all right."""
    left = numpy.sqrt((frames[first:last, 0] ** 2).mean())
    right = numpy.sqrt((frames[first:last, 1] ** 2).mean())
    return float(numpy.arctan2(right, left) / (numpy.pi / 2))


def static(frames, centre, width=RATE // 20):
    """The share of the sound's energy above 4 kHz: the tone lies below 1 kHz."""
    window = frames[max(0, centre - width // 2) : centre + width // 2].sum(axis=1)
    spectrum = numpy.abs(numpy.fft.rfft(window, n=RATE)) ** 2
    return float(spectrum[4000:16000].sum() / spectrum.sum())


class Listener:
    def __init__(self, session, app, work, server):
        self.session, self.app, self.work, self.server = session, app, work, server
        self.screen = desktop.Screen(session)
        self.reader = desktop.Reader(session, app.pid)
        self.heard = []

    def start(self):
        button = wait_for("the start button", lambda: self.reader.showing_button(desktop.START_BUTTON), 20)
        self.screen.click_at(*self.reader.centre(button))
        self.form1 = wait_for(
            "the main window",
            lambda: next(iter(self.screen.visible_windows("Tarvelo")), None)
            if self.reader.showing_button("Find Gradient")
            else None,
            10,
        )
        wait_for(
            "the main window active",
            lambda: self.screen.window_property(None, "_NET_ACTIVE_WINDOW") == [self.form1],
            5,
        )
        self.origin = self.screen.geometry(self.form1)[:2]

    def place(self, points):
        self.screen.key("alt+h")  # nothing placed yet, or the last line, stopped at once below
        self.screen.key("Escape")
        self.click_button("Reset")
        wait_for("the boxes emptied", lambda: self.reader.coordinate_texts()[0] == "", 5)
        ox, oy = self.origin
        for x_cm, y_cm in points:
            self.screen.click_at(ox + round(x_cm * desktop.PIXELS_PER_CM), oy + round(y_cm * desktop.PIXELS_PER_CM))
        wait_for("two points placed", lambda: self.reader.coordinate_texts()[3] not in ("", "0"), 5)
        # The pointer rests off the plot, so that the readout keeps the placed points' texts.
        self.screen.move(ox + 560, oy + 370)

    def click_button(self, name):
        self.screen.click_at(*self.reader.centre(self.reader.showing_button(name)))

    def record(self, name, keys, spans, timeout):
        """Presses the keys and records until `spans` sounds have played and gone quiet."""
        recording = Recording(self.session, os.path.join(self.work, name + ".raw"))
        wait_for("the recorder running", lambda: os.path.getsize(recording.path) > 4 * RATE // 10, 5)
        def played(count):
            frames = recording.frames()
            found = loud_spans(frames)
            return len(found) >= count and len(frames) - found[-1][1] > RATE // 4

        # Each key's sound is let end before the next key, so that each is heard apart.
        for index, key in enumerate(keys):
            self.screen.key(key)
            wait_for(f"the sound after {key}", lambda: played(min(index + 1, spans)), timeout)
        frames = recording.stop()
        return frames, loud_spans(frames)

    def hear_line(self, name, points, rising):
        self.place(points)
        frames, spans = self.record(name, ["alt+h"], 1, SWEEP_S + 10)
        check(len(spans) == 1, f"{name}: {len(spans)} sounds, not one")
        first, last = spans[0]
        length = (last - first) / RATE
        check(abs(length - SWEEP_S) < 0.25, f"{name}: {length:.2f} s long, not about {SWEEP_S} s")
        fractions = (0.1, 0.3, 0.5, 0.7, 0.9)
        pitches = [pitch(frames, first + int(f * (last - first))) for f in fractions]
        tenth = (last - first) // 10
        start, end = balance(frames, first, first + tenth), balance(frames, last - tenth, last)
        below = static(frames, first + int((0.25 if rising else 0.75) * (last - first)))
        above = static(frames, first + int((0.75 if rising else 0.25) * (last - first)))
        log(f"{name}: pitch at {fractions} of the sound {pitches} Hz; balance {start:.2f} at the start, "
            f"{end:.2f} at the end (0 left, 1 right); static share {below:.4f} below the axis, {above:.4f} above")
        self.heard.append((name, pitches, start, end, below, above))
        ordered = sorted(pitches) if rising else sorted(pitches, reverse=True)
        check(pitches == ordered and abs(pitches[0] - pitches[-1]) > 300, f"{name}: pitches {pitches}")
        check(start < 0.25 and end > 0.75, f"{name}: balance {start:.2f} to {end:.2f}, not left to right")
        check(below > 10 * above, f"{name}: static share {below:.4f} below the axis, {above:.4f} above")

    def stopped(self):
        """Alt+H again, or Escape, stops the line at once."""
        for key in ("alt+h", "Escape"):
            recording = Recording(self.session, os.path.join(self.work, f"stopped-by-{key}.raw"))
            wait_for("the recorder running", lambda: os.path.getsize(recording.path) > 4 * RATE // 10, 5)
            self.screen.key("alt+h")
            wait_for("the line playing", lambda: loud_spans(recording.frames()), 5)
            self.screen.key(key)
            wait_for("the line stopped", lambda: len(recording.frames()) - loud_spans(recording.frames())[-1][1] > RATE // 4, 5)
            spans = loud_spans(recording.stop())
            length = (spans[-1][1] - spans[0][0]) / RATE
            log(f"stopped by {key}: {length:.2f} s heard of {SWEEP_S} s")
            check(len(spans) == 1 and length < SWEEP_S / 2, f"{key} did not stop the line ({length:.2f} s heard)")

    def trace_steps(self):
        self.place(RISING)
        keys = ["alt+t", "Right", "Right", "End"]
        frames, spans = self.record("trace", keys, len(keys), 10)
        self.screen.key("Escape")
        check(len(spans) == len(keys), f"trace: {len(spans)} tones for {len(keys)} keys")
        pitches = [pitch(frames, (first + last) // 2, min(last - first, RATE // 20)) for first, last in spans]
        log(f"trace: tones {pitches} Hz, each {[round((b - a) / RATE, 2) for a, b in spans]} s")
        check(pitches == sorted(pitches) and pitches[-1] > pitches[0], f"trace: pitches {pitches}")

    def no_server(self):
        self.server.stop()
        before = os.path.getsize(self.session.app_log.name)
        self.screen.key("alt+h")
        note = wait_for(
            "the note 'No sound output'",
            lambda: self.reader.find(lambda n: n.name == "No sound output" and self.reader.showing(n)),
            10,
        )
        check(len(note) == 1, f"{len(note)} notes")
        # The program goes on: the readout follows the pointer.
        ox, oy = self.origin
        self.screen.move(ox + 60, oy + 60)
        wait_for("the readout after the failure", lambda: self.reader.coordinate_texts()[2] not in ("", "0"), 5)
        self.session.app_log.flush()
        check(os.path.getsize(self.session.app_log.name) == before, "the program printed on its terminal")
        log("no sound server: 'No sound output' shown and heard, nothing printed, the program goes on")
        self.server.start()
        frames, spans = self.record("after-restart", ["alt+h"], 1, SWEEP_S + 10)
        check(len(spans) == 1, "the next Alt+H, with the server back, is not heard")
        log("the server back: the next Alt+H is heard")

    def server_stops_answering(self):
        """A server that is there but answers nothing: the sound gives up in a few seconds."""
        showing = lambda: self.reader.find(lambda n: n.name == "No sound output" and self.reader.showing(n))
        wait_for("the earlier note gone", lambda: not showing(), 10)
        server = self.server.processes[0]
        os.kill(server.pid, signal.SIGSTOP)
        try:
            pressed = time.monotonic()
            self.screen.key("alt+h")
            ox, oy = self.origin
            self.screen.move(ox + 80, oy + 200)
            wait_for("the readout while the server says nothing", lambda: self.reader.coordinate_texts()[2] not in ("", "0"), 5)
            wait_for("the note 'No sound output'", showing, 10)
            log(f"a server that answers nothing: 'No sound output' after {time.monotonic() - pressed:.1f} s, "
                "the readout followed the pointer meanwhile")
        finally:
            os.kill(server.pid, signal.SIGCONT)


def run(executable, kind, work):
    session = desktop.Session(work)
    server = None
    try:
        session.start("openbox")
        server = SoundServer(session, kind)
        server.start()
        log(f"Xvfb on {session.display} with openbox, a private {kind} with the null sink probe")
        user = Listener(session, session.start_program(executable), work, server)
        user.start()
        user.hear_line("rising", RISING, True)
        user.hear_line("falling", FALLING, False)
        user.stopped()
        user.trace_steps()
        user.no_server()
        user.server_stops_answering()
    finally:
        if server is not None:
            for process in server.processes:
                desktop._end_group(process)
        session.stop()


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    executable = os.path.abspath(sys.argv[1])
    kind = sys.argv[2] if len(sys.argv) == 3 else "pulseaudio"
    tools = ["pulseaudio"] if kind == "pulseaudio" else ["pipewire", "pipewire-pulse", "wireplumber"]
    return desktop.run_test(
        ("Xvfb", "openbox", "dbus-daemon", "xdotool", "xprop", "xwininfo", "pactl", "parec", *tools),
        lambda work: run(executable, kind, work),
        "tarvelo-sound-",
        "e2e-sound-artifacts",
        "the recordings and the program's output",
        150,
        ("tarvelo.log",),
    )


if __name__ == "__main__":
    sys.exit(main())
