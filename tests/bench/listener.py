#!/usr/bin/python3
"""A stand-in for a screen reader on the accessibility bus, for the benchmarks: it asks for every
object, window and focus event of every program, and reads the name and role of each event's
object, as Orca does first with each. It prints "listening" once it has asked."""
import sys

import pyatspi


def heard(event):
    try:
        event.source.name
        event.source.getRole()
    except Exception:  # the object went before it was read
        pass


pyatspi.Registry.registerEventListener(heard, "object:", "window:", "focus:")
print("listening", flush=True)
sys.exit(pyatspi.Registry.start())
