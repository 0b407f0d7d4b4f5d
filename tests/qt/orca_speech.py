"""What the Orca screen reader speaks while a user types into the converter.

Run by orca_speech on a private desktop (private_desktop), with Debian's /usr/bin/python3:
    orca_speech.py PROGRAM LOG
Starts Orca with settings of its own, then PROGRAM, and types 1.3/8 in the inch entry, as key
events through the accessibility bus; then the same again with 25,4, and with 10, in the
millimetre entry. Prints every line that Orca's debug log has for what it spoke ("SPEECH OUTPUT") and exits 0
when both results were spoken in full, 1 otherwise. Orca's whole debug logs are left beside LOG
(LOG-1, LOG-2, LOG-3). Stops everything it started.
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

LIMIT_S = 60

# Orca itself, with its debug log written line by line rather than in blocks, so that the log
# holds everything up to the moment Orca is stopped. Orca logs what it speaks before it hands it
# to a speech server; there is neither sound nor a braille display here, and Orca 43 stalls in
# its calls to either, so both are off.
LINE_BY_LINE = """
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def line_by_line(file, mode="r", *args, **kwargs):
    if file == log:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_by_line
sys.argv = ["orca", "--replace", "--disable", "speech", "--disable", "braille",
            "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""
# The entry, the keys typed into it, and the notification that must be spoken for them.
EXPECTED = [
    ("Pouces", "1.3/8", "34.925 mm"),
    ("Millimètres", "25,4", "1 po"),
    ("Millimètres", "10", "0.393701 po, ≈ 25/64 po, 0.078 mm de moins"),
]


def wait_for(what, found):
    deadline = time.monotonic() + LIMIT_S
    while time.monotonic() < deadline:
        if found():
            return
        time.sleep(0.1)
    raise TimeoutError("timed out waiting for " + what)


def spoken(log):
    if not log.exists():
        return []
    text = log.read_text(errors="replace")
    return re.findall(r"SPEECH OUTPUT: '([^']*)'", text)


def running(desktop, pid):
    return any(app is not None and app.get_process_id() == pid for app in desktop)


def type_keys(keys, gap_s):
    for key in keys:
        pyatspi.Registry.generateKeyboardEvent(ord(key), None, pyatspi.KEY_SYM)
        time.sleep(gap_s)


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            # Orca 43 stalled in a call of its own does not end on SIGTERM.
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def focus(desktop, pid, name):
    """Gives the focus to the entry `name`, as a click would."""
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            entry = pyatspi.findDescendant(app, lambda node: node.name == name
                                           and node.getRoleName() == "text")
            entry.queryComponent().grabFocus()


def listen(program, entry, keys, kept_log):
    """What Orca spoke while `keys` were typed into a fresh program, each in a home of its own."""
    with tempfile.TemporaryDirectory() as work:
        home = pathlib.Path(work)
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=f"{work}/config",
                   XDG_DATA_HOME=f"{work}/data", XDG_CACHE_HOME=f"{work}/cache",
                   XDG_RUNTIME_DIR=f"{work}/runtime")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        log = home / "orca-debug.log"
        orca = None
        converter = None
        desktop = pyatspi.Registry.getDesktop(0)
        try:
            orca = subprocess.Popen([sys.executable, "-c", LINE_BY_LINE, str(log)], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for("Orca to start", lambda: running(desktop, orca.pid))
            time.sleep(2)
            converter = subprocess.Popen([program], env=env)
            wait_for("the converter", lambda: running(desktop, converter.pid))
            time.sleep(1)
            if entry != "Pouces":
                focus(desktop, converter.pid, entry)
                time.sleep(1)
            # At a brisk typist's pace, which the announcement lets finish before it speaks.
            type_keys(keys, 0.15)
            time.sleep(3)
        finally:
            if converter is not None:
                stop(converter)
            if orca is not None:
                stop(orca)
            if log.exists():
                kept_log.parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(log, kept_log)
        return spoken(log)


def main():
    program, kept_log = sys.argv[1], pathlib.Path(sys.argv[2])
    missing = []
    # One Orca for each result: here, with no window manager, Orca 43 stalls for a long while
    # after it has spoken its first notification.
    for index, (entry, keys, result) in enumerate(EXPECTED, start=1):
        log = kept_log.with_name(f"{kept_log.stem}-{index}{kept_log.suffix}")
        lines = listen(program, entry, keys, log)
        print(f"{keys} typed in {entry} ({log}):")
        for line in lines:
            print(f"  SPEECH OUTPUT: '{line}'")
        if not any(line.startswith(f"notification {result}") for line in lines):
            missing.append(result)
    if missing:
        print(f"orca_speech: not spoken: {missing}", file=sys.stderr)
        return 1
    print("orca_speech: every result was spoken in full")
    return 0


if __name__ == "__main__":
    sys.exit(main())
