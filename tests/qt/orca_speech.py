"""What the Orca screen reader speaks while a user types into the converter.

Run by orca_speech on a private desktop (private_desktop), with Debian's /usr/bin/python3:
    orca_speech.py PROGRAM LOG
Starts one Orca, with a home and settings of its own, for the whole run; then, for each case,
a fresh PROGRAM, into which it types 1.3/8 in the inch entry, then 25,4 and 10 in the
millimetre entry, 450 at 150, 300 and 400 ms a key, 1 3/8 at 400 ms a key, then Enter and Tab to
the inch result, as key events through the accessibility bus. Prints every line that Orca's
debug log (LOG) has for what it spoke ("SPEECH OUTPUT") for each case, and exits 0 when each
result was spoken in full and once, with what Enter copied and the hint of the focused result,
1 otherwise. Stops everything it started, Orca with SIGKILL.

Orca names itself "orca", kills every process of the user with that name when started with
--replace, and will not start while another runs. This Orca takes a name of its own and looks
for no other, so that it neither kills nor is killed by the user's own Orca: a process named
"orca" started beside it must outlive the run, or the run fails.
"""

import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

LIMIT_S = 60
NAME = "orca_speech"

# Orca itself, from its own entry point, with its debug log written line by line rather than in
# blocks, so that the log holds everything up to the moment Orca is killed. There is neither
# sound nor a braille display here: both are off, and Orca logs what it speaks all the same.
ORCA = """
import builtins, ctypes, sys
log, name = sys.argv[1], sys.argv[2]
plain_open = builtins.open
def line_by_line(file, mode="r", *args, **kwargs):
    if file == log:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_by_line
def own_name(_):
    ctypes.CDLL(None).prctl(15, name.encode(), 0, 0, 0)  # PR_SET_NAME
sys.argv = ["orca", "--disable", "speech", "--disable", "braille", "--debug-file", log]
orca = {"__name__": "orca_entry", "__file__": "/usr/bin/orca"}
with plain_open("/usr/bin/orca") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), orca)
orca["setProcessName"] = own_name
orca["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
"""
# The spoken texts keep a number and its unit together with a no-break space (U+00A0), which
# Orca may pass on or not: blanks are compared as one space.
MM_450 = ("17,716535\u00a0pouces, environ 17\u00a0pouces et 23\u00a0trente-deuxièmes, "
          "0,056\u00a0millimètre de plus, soit 1\u00a0pied 5\u00a0pouces et "
          "23\u00a0trente-deuxièmes")
# The entry, the keys typed into it and the seconds between two keys, the one notification that
# must be spoken for them, then keys pressed once it was (Enter, Tab) and what Orca must speak
# for those, in order.
EXPECTED = [
    ("Pouces", "1.3/8", 0.15, "34,925\u00a0millimètres", "", []),
    ("Millimètres", "25,4", 0.15, "1\u00a0pouce", "", []),
    ("Millimètres", "10", 0.15, "0,393701\u00a0pouce, environ 25\u00a0soixante-quatrièmes de "
     "pouce, 0,078\u00a0millimètre de moins", "", []),
    ("Millimètres", "450", 0.15, MM_450, "", []),
    ("Millimètres", "450", 0.30, MM_450, "", []),
    # Enter says what it copied; Tab then reaches the millimetre result and the inch result,
    # read with its hint.
    ("Millimètres", "450", 0.40, MM_450, "\r\t\t",
     ["notification Copié\u00a0: 17,716535", "Pouces, résultat",
      "soit 1\u00a0pied 5,716535\u00a0pouces\n"
      "environ 17\u00a0pouces et 11\u00a0seizièmes, soit 1\u00a0pied 5\u00a0pouces et "
      "11\u00a0seizièmes, au seizième près, 0,738\u00a0millimètre de moins\n"
      "environ 17\u00a0pouces et 23\u00a0trente-deuxièmes, soit 1\u00a0pied 5\u00a0pouces et "
      "23\u00a0trente-deuxièmes, au trente-deuxième et au soixante-quatrième près, "
      "0,056\u00a0millimètre de plus"]),
    ("Pouces", "1 3/8", 0.40, "34,925\u00a0millimètres", "", []),
]
KEYSYMS = {"\r": 0xFF0D, "\t": 0xFF09}


def wait_for(what, found):
    deadline = time.monotonic() + LIMIT_S
    while time.monotonic() < deadline:
        if found():
            return
        time.sleep(0.1)
    raise TimeoutError("timed out waiting for " + what)


def spoken(log, start):
    """What Orca spoke since the log was `start` bytes long."""
    with open(log, "rb") as file:
        file.seek(start)
        text = file.read().decode(errors="replace")
    # A text may hold quotes of its own (7' 6"): it ends at the quote that Orca's voice settings
    # or the end of its last line follow.
    return re.findall(r"SPEECH OUTPUT: '(.*?)' ?(?:\{|$)", text, re.S | re.M)


def running(desktop, pid):
    return any(app is not None and app.get_process_id() == pid for app in desktop)


def type_keys(keys, gap_s):
    for key in keys:
        pyatspi.Registry.generateKeyboardEvent(KEYSYMS.get(key, ord(key)), None,
                                               pyatspi.KEY_SYM)
        time.sleep(gap_s)


def focus(desktop, pid, name):
    """Gives the focus to the entry `name`, as a click would."""
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            entry = pyatspi.findDescendant(app, lambda node: node.name == name
                                           and node.getRoleName() == "text")
            entry.queryComponent().grabFocus()


def stop(process, sig=signal.SIGTERM):
    if process.poll() is None:
        process.send_signal(sig)
        process.wait()


def listen(desktop, program, env, log, entry, keys, gap_s, then):
    """What Orca spoke while `keys` were typed into `entry` of a fresh program, `gap_s` apart,
    and then while the keys `then` were pressed: two lists of lines."""
    start = log.stat().st_size
    converter = subprocess.Popen([program], env=env)
    try:
        wait_for("the converter", lambda: running(desktop, converter.pid))
        time.sleep(1)
        if entry != "Pouces":
            focus(desktop, converter.pid, entry)
            time.sleep(1)
        type_keys(keys, gap_s)
        time.sleep(3)
        typed = spoken(log, start)
        after = log.stat().st_size
        type_keys(then, 0.5)
        time.sleep(3 if then else 0)
    finally:
        stop(converter)
    return typed, spoken(log, after)


def main():
    program, log = sys.argv[1], pathlib.Path(sys.argv[2])
    log.parent.mkdir(parents=True, exist_ok=True)
    log.unlink(missing_ok=True)
    missing = []
    failure = None
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=f"{work}/config",
                   XDG_DATA_HOME=f"{work}/data", XDG_CACHE_HOME=f"{work}/cache",
                   XDG_RUNTIME_DIR=f"{work}/runtime")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        # Stands for the user's own Orca, by the name that Orca looks for.
        other = pathlib.Path(work) / "orca"
        shutil.copy("/bin/sleep", other)
        other_orca = subprocess.Popen([str(other), "600"])
        desktop = pyatspi.Registry.getDesktop(0)
        orca = None
        # A window manager, which makes the converter's window the active one: Orca presents
        # the focus, and keys, of the active window alone.
        manager = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            with open(log.with_name("orca-output.log"), "w") as output:
                orca = subprocess.Popen([sys.executable, "-c", ORCA, str(log), NAME], env=env,
                                        stdout=output, stderr=subprocess.STDOUT)
            wait_for("Orca to start", lambda: running(desktop, orca.pid))
            name = pathlib.Path(f"/proc/{orca.pid}/comm").read_text().strip()
            if name != NAME:
                print(f"orca_speech: Orca runs as {name!r}, not {NAME!r}", file=sys.stderr)
                return 1
            time.sleep(2)
            for entry, keys, gap_s, result, then, heard in EXPECTED:
                typed, later = listen(desktop, program, env, log, entry, keys, gap_s, then)
                print(f"{keys} typed in {entry}, {gap_s * 1000:.0f} ms a key:")
                for line in typed:
                    print(f"  SPEECH OUTPUT: '{line}'")
                told = [" ".join(line.split()) for line in typed
                        if line.startswith("notification ")]
                if len(told) != 1 or not told[0].startswith(
                        "notification " + " ".join(result.split())):
                    missing.append(f"{result} once at {gap_s * 1000:.0f} ms a key")
                if then:
                    print(f"then {then!r}:")
                    for line in later:
                        print(f"  SPEECH OUTPUT: '{line}'")
                    # Orca's log indents the lines of a text of several.
                    rest = iter(" ".join(line.split()) for line in later)
                    for text in heard:
                        if not any(line.startswith(" ".join(text.split())) for line in rest):
                            missing.append(text)
        except TimeoutError as error:
            failure = error
        finally:
            if orca is not None:
                # Idle, Orca would act on SIGTERM only at its next accessibility event.
                stop(orca, signal.SIGKILL)
            stop(manager)
            other_alive = other_orca.poll() is None
            stop(other_orca, signal.SIGKILL)
    print(f"Orca's debug log: {log}")
    if not other_alive:
        print("orca_speech: the other process named orca was killed", file=sys.stderr)
        return 1
    if failure is not None:
        print(f"orca_speech: {failure}", file=sys.stderr)
        return 1
    if missing:
        print(f"orca_speech: not spoken: {missing}", file=sys.stderr)
        return 1
    print("orca_speech: every result was spoken in full and once, with what Enter copied and the "
          "hint of the focused result, by one Orca that left the other be")
    return 0


if __name__ == "__main__":
    sys.exit(main())
