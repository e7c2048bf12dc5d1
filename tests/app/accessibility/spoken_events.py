#!/usr/bin/python3
"""The events a screen reader (Orca) speaks from, as the calculator sends them over AT-SPI.

Orca follows the focus only inside an active frame, and speaks a new name of the focused object
from the event's own text; it reads a fault's box when the alert window is activated. This script
listens on the accessibility bus like Orca, types into the calculator with xdotool, and checks:
the window is an active frame with the focus holder focused inside it; after 7 x 8 = the focused
holder's name-change event carries "56" as text; after 1 / 0 = an alert shows the fault's text;
and while the calculator is idle, its clock sends nothing.

Usage: spoken_events.py CALCULATOR (under with_xvfb.sh, which gives a private session bus).
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CALCULATOR = sys.argv[1]
# The window's title follows the project's version; CTest passes it.
TITLE = os.environ.get("CALC_WINDOW_TITLE") or sys.exit("FAIL: CALC_WINDOW_TITLE is not set")
TITLE_PATTERN = subprocess.run(
    [os.path.join(os.path.dirname(__file__), "../../../scripts/window-title.sh"), "--pattern", TITLE],
    check=True, capture_output=True, text=True).stdout.strip()
TIMEOUT = 30  # seconds for each awaited step
FAULT = "Floating point division by zero."

events = []  # (type, role, name, detail) of every event from the calculator
failures = []


def record(event):
    try:
        if event.host_application.name != "Calculator":
            return
        source = event.source
        detail = event.any_data
        # A reference in place of a text is what makes Orca fail; keep it visible as such.
        if not isinstance(detail, (str, int)):
            detail = "<object>"
        events.append((event.type, source.getRole(), source.name, detail))
    except Exception as error:  # an object gone before it was asked
        events.append(("error", None, str(error), None))


def find(event_type, role=None, name=None, detail=None):
    for e_type, e_role, e_name, e_detail in events:
        if e_type.startswith(event_type) and role in (None, e_role) \
                and name in (None, e_name) and detail in (None, e_detail):
            return True
    return False


def descendant_names(obj, depth=0):
    names = [obj.name]
    if depth < 5:
        for child in obj:
            if child is not None:
                names += descendant_names(child, depth + 1)
    return names


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True,
                          text=True).stdout.split()


def steps():
    """The test, one step per yield; a yielded function is waited for until it is true."""
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    calculator = subprocess.Popen([CALCULATOR], env=environment)
    try:
        window = xdotool("search", "--sync", "--all", "--onlyvisible", "--pid",
                         str(calculator.pid), "--name", TITLE_PATTERN)[0]
        xdotool("windowfocus", "--sync", window)
        yield lambda: find("window:activate", pyatspi.ROLE_FRAME, TITLE), \
            "the window is activated as a frame"
        yield lambda: find("object:state-changed:focused", pyatspi.ROLE_PUSH_BUTTON), \
            "the focus holder takes the focus"
        typed_from = len(events)
        xdotool("key", "--delay", "50", "7", "asterisk", "8", "Return")
        yield lambda: find("object:property-change:accessible-name", pyatspi.ROLE_PUSH_BUTTON,
                           detail="56"), "the holder's new name 56, as text"
        spoken = [e[3] for e in events[typed_from:]
                  if e[0] == "object:property-change:accessible-name"]
        if spoken != ["7", "8", "56"]:
            failures.append(f"name changes after 7 x 8 =: {spoken}, expected 7, 8, 56")

        xdotool("key", "--delay", "50", "Escape", "1", "slash", "0", "Return")
        yield lambda: find("window:activate", name="Calculator"), "the fault's box is activated"
        desktop = pyatspi.Registry.getDesktop(0)
        app = next(a for a in desktop if a is not None and a.name == "Calculator")
        box = next(w for w in app if w is not None and w.name == "Calculator")
        if box.getRole() not in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
            failures.append(f"the box is a {box.getRoleName()}")
        if FAULT not in descendant_names(box):
            failures.append(f"the box does not say {FAULT!r}: {descendant_names(box)}")
        xdotool("key", "Return")
        yield lambda: box.getState().contains(pyatspi.STATE_DEFUNCT) or \
            not box.getState().contains(pyatspi.STATE_SHOWING), "the box closes"

        # Idle: the clock changes every second, twice in the period, and must send nothing.
        quiet_from = len(events)
        until = time.monotonic() + 2.5
        yield lambda: time.monotonic() > until, None
        idle = [e for e in events[quiet_from:] if e[0] != "error"]
        if idle:
            failures.append(f"{len(idle)} events while idle, first {idle[0]}")
    finally:
        calculator.terminate()
        calculator.wait()


def drive(driver):
    state = {"waiting": None, "deadline": 0, "what": None}

    def tick():
        try:
            if state["waiting"] is not None:
                if not state["waiting"]():
                    if time.monotonic() < state["deadline"]:
                        return True
                    failures.append(f"never came: {state['what']}")
                    driver.close()
                    pyatspi.Registry.stop()
                    return False
            state["waiting"], state["what"] = next(driver)
            state["deadline"] = time.monotonic() + TIMEOUT
            return True
        except StopIteration:
            pyatspi.Registry.stop()
            return False
        except Exception as error:
            failures.append(f"{type(error).__name__}: {error}")
            driver.close()
            pyatspi.Registry.stop()
            return False

    GLib.timeout_add(50, tick)


for event_type in ("window:activate", "object:state-changed:focused",
                   "object:property-change:accessible-name", "object:text-changed",
                   "object:property-change:accessible-description"):
    pyatspi.Registry.registerEventListener(record, event_type)
drive(steps())
pyatspi.Registry.start()

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
print("events from the calculator:")
for event in events:
    print("   ", event)
sys.exit(1 if failures else 0)
