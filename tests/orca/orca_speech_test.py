#!/usr/bin/env python3
"""What Orca says of the program, step by step, checked against what a blind user must hear.

Runs inside a D-Bus session of its own (run_orca.sh prepares the private home and starts it):
starts Xvfb and openbox, the accessibility bus, Orca with a debug file it writes line by line,
then the program; presses keys with xdotool a few seconds apart and reads the lines Orca logs as
"SPEECH OUTPUT" after each key. Every step's expected phrases must appear in what was said after
it. Usage: orca_speech_test.py <plot executable> <work folder> <locale>
"""

import gettext
import os
import re
import signal
import subprocess
import sys
import time

PLOT, OUT, LOCALE = sys.argv[1], sys.argv[2], sys.argv[3]
RUSSIAN = LOCALE.startswith("ru")
DEBUG_FILE = os.path.join(OUT, "orca-debug.txt")
SKIP = 77

# Orca run from its installed script, with its debug file opened line-buffered (Orca writes it
# in blocks otherwise, and is ended with SIGKILL, which flushes nothing), and without its check
# for other Orcas of this user: other tests may run theirs in their own sessions at the same time.
ORCA_LAUNCHER = r"""
import builtins, runpy, sys
path = sys.argv[1]
real_open = builtins.open
def line_buffered_open(file, mode='r', *args, **kwargs):
    if file == path and 'w' in mode:
        return real_open(file, mode, buffering=1, encoding='utf-8', errors='replace')
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = ['/usr/bin/orca', '--debug-file=' + path]
orca = runpy.run_path('/usr/bin/orca', run_name='orca_under_test')
orca['main'].__globals__['otherOrcas'] = lambda: []
sys.exit(orca['main']())
"""

# The roles' names as Orca says them: at-spi2-core's, in the locale's language.
ROLES = gettext.translation("at-spi2-core", languages=[LOCALE.split("_")[0]] if RUSSIAN else ["en"], fallback=True)
WORDS = {role: ROLES.gettext(role) for role in ("push button", "text", "frame", "notification", "alert")}
# Orca's own words for states.
ORCA = gettext.translation("orca", languages=["ru"] if RUSSIAN else ["en"], fallback=True)
WORDS["selected"] = ORCA.pgettext("text", "selected")
WORDS["read only"] = ORCA.pgettext("text", "read only")
# The program's own words, in the locale's language (its catalogue's texts, filled in).
OWN = {
    "point": "точка" if RUSSIAN else "point",
    "chart empty": "График пуст" if RUSSIAN else "Chart empty",
    "error": "Ошибка" if RUSSIAN else "Error",
}

processes = []


def start(args, log, env=None):
    handle = open(os.path.join(OUT, log), "w")
    # A process group of its own, ended whole: the accessibility bus launcher starts its bus,
    # Orca its speech.
    process = subprocess.Popen(args, stdout=handle, stderr=subprocess.STDOUT, env=env, start_new_session=True)
    processes.append(process)
    return process


def stop_all():
    for process in reversed(processes):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("everything Orca said:", file=sys.stderr)
    for line in speech():
        print("  " + line, file=sys.stderr)
    stop_all()
    sys.exit(1)


def speech():
    """Every utterance Orca has logged so far, in order."""
    try:
        with open(DEBUG_FILE, encoding="utf-8", errors="replace") as log:
            text = log.read()
    except FileNotFoundError:
        return []
    said = []
    for line in text.splitlines():
        start = line.find("SPEECH OUTPUT: '")
        if start < 0:
            continue
        # "SPEECH OUTPUT: '<utterance>'" and the voice after it as a dictionary, if any; the
        # utterance may hold quotes itself.
        line = line[start + len("SPEECH OUTPUT: '"):].rstrip()
        voice = max(line.rfind("'{"), line.rfind("' {"), line.rfind("'["))
        said.append(line[:voice] if voice >= 0 else line.removesuffix("'"))
    return said


def start_display():
    read_end, write_end = os.pipe()
    # Without its reset at the last client's leaving, which could lose the window manager's
    # connection should the first look at the root window end before openbox connected.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=open(os.path.join(OUT, "xvfb.log"), "w"),
                            start_new_session=True)
    processes.append(xvfb)
    os.close(write_end)
    number = os.read(read_end, 32).decode().strip()
    if not number:
        print("SKIP: Xvfb did not start", file=sys.stderr)
        stop_all()
        sys.exit(SKIP)
    os.environ["DISPLAY"] = ":" + number
    openbox = start(["openbox"], "openbox.log")
    # The window manager manages windows once it lists the activation of a window among the
    # hints it supports on the root window.
    deadline = time.time() + 20
    while b"_NET_ACTIVE_WINDOW" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTED"], capture_output=True).stdout:
        if openbox.poll() is not None:
            fail("the window manager ended before it managed windows")
        if time.time() > deadline:
            fail("the window manager did not announce itself")
        time.sleep(0.1)


def wait_for(condition, seconds, what):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if condition():
            return
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def press(keys, settle=2.5):
    """Presses keys (xdotool key names) and returns what Orca said in the seconds after."""
    before = len(speech())
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + keys.split(), check=True)
    time.sleep(settle)
    said = speech()[before:]
    print("%-12s -> %s" % (keys, " | ".join(said)))
    return said


def type_text(text, settle=1.5):
    subprocess.run(["xdotool", "type", "--delay", "150", text], check=True)
    time.sleep(settle)


def expect(step, said, *phrases, absent=()):
    joined = " ".join(said)
    for phrase in phrases:
        if phrase not in joined:
            fail("%s: expected %r in what Orca said: %r" % (step, phrase, joined))
    for phrase in absent:
        if phrase in joined:
            fail("%s: did not expect %r in what Orca said: %r" % (step, phrase, joined))


def main():
    os.makedirs(OUT, exist_ok=True)
    start_display()
    for key, value in (("org.gnome.desktop.interface", "toolkit-accessibility"),
                       ("org.gnome.desktop.a11y.applications", "screen-reader-enabled")):
        subprocess.run(["gsettings", "set", key, value, "true"], capture_output=True)
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi.log")
    time.sleep(1)
    start([sys.executable, "-c", ORCA_LAUNCHER, DEBUG_FILE], "orca.log")
    wait_for(lambda: "About to launch Orca" in open(DEBUG_FILE, errors="replace").read() if os.path.exists(DEBUG_FILE) else False,
             30, "Orca to start")
    time.sleep(4)

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    plot = start([PLOT], "plot.log", env)
    title = os.path.splitext(os.path.basename(PLOT))[0]

    def window_shown():
        return subprocess.run(["xdotool", "search", "--name", "^" + title + "$"], capture_output=True).returncode == 0
    wait_for(window_shown, 30, "the program's window")
    time.sleep(4)
    if plot.poll() is not None:
        fail("the program ended early")

    decimal = "," if RUSSIAN else "."
    x = "2" + decimal + "5"
    push_button = WORDS["push button"]
    text = WORDS["text"]

    # The window opens with the first button focused, and every Tab stop says its name and role.
    expect("the window opens", speech(), "Form1 " + WORDS["frame"], "График1 " + push_button)
    time.sleep(0)
    said = press("Tab")
    expect("Tab to the second button", said, "График2 " + push_button)
    said = press("Tab")
    expect("Tab to X", said, "X " + text)
    type_text(x)
    said = press("Tab")
    expect("Tab to Y", said, "Y " + text)
    type_text("3")

    # Each command's result is said while the focus stays in the field.
    said = press("alt+1")
    expect("Alt+1", said, WORDS["notification"] + " Series1: %s %s; 3" % (OWN["point"], x))
    said = press("alt+2")
    expect("Alt+2", said, WORDS["notification"] + " Series2: %s %s; 3" % (OWN["point"], x))
    # Flat review, line by line up from the fields to the title: the chart is read whole.
    said = []
    for key in ["KP_Up"] + ["KP_Home"] * 10:
        said += press(key, settle=1.5)
    expect("flat review of the chart", said, "Пример графика", "Series1", "Series2",
           "Series1: %s %s; 3, Button 1" % (OWN["point"], x), "Series2: %s %s; 3, Button 2" % (OWN["point"], x),
           "3" + decimal + "5")
    said = press("alt+Cyrillic_o")
    expect("Alt+O", said, WORDS["notification"] + " " + OWN["chart empty"])
    said = press("shift+Tab")
    expect("the focus stayed in Y: Shift+Tab reaches X, read whole with its description", said,
           "X " + text, x + " " + WORDS["selected"], "координата")

    # A bad number: the error box is read in full as it opens.
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], check=True)
    type_text("abc")
    said = press("alt+2", settle=3.5)
    expect("the error box", said, WORDS["alert"], "'abc' is not a valid floating point value", "OK " + push_button)
    message = "'abc' is not a valid floating point value."
    said = press("Tab")
    expect("Tab inside the error box: the text area, named by the message", said, message + " " + WORDS["read only"])
    said = press("KP_Up")
    expect("flat review of the box's line: the icon says it is an error", said, OWN["error"] + " " + message)
    said = press("shift+Tab")
    expect("Shift+Tab back to OK", said, "OK " + push_button)
    said = press("Return")
    expect("back in X after the error box: its text read whole", said, "X " + text, "abc", "координата")
    said = press("KP_Enter")
    expect("where am I in X: its text read whole on request", said, "X", "abc")
    said = press("Tab")
    expect("Tab to Y: read whole", said, "Y " + text, "3", "координата")

    stop_all()
    print("PASS")


if __name__ == "__main__":
    try:
        main()
    finally:
        stop_all()
