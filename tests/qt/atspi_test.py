"""The real program as a screen reader sees it, through AT-SPI (Debian's python3-pyatspi).

Run on a desktop with an accessibility bus (private_desktop), with Debian's /usr/bin/python3:
    atspi_test.py PROGRAM
Starts PROGRAM, walks its accessible tree, types into its entries with key events sent through
the accessibility bus, and checks the roles, names, states and relations, the result texts, the
refusal to edit a result box, the error box, and the notification a screen reader speaks for each
new result, with the nearest fractions of a decimal inch result, and for Enter's copy, and the
hint read from a result box that Tab has focused. Ends PROGRAM before it exits;
exits 1 on the first failure.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Generous bounds that only a hung program reaches, on any machine.
LIMIT_S = 30

TITLE = "Convertisseur millimètres pouces"
INCH_ENTRY = "Pouces"
MILLIMETRE_ENTRY = "Millimètres"
MILLIMETRE_RESULT = "Millimètres, résultat"
INCH_RESULT = "Pouces, résultat"
ERROR_TEXT = "Le format de saisie est : \r\nxx.yy/zz ou xx.yy"

# The inch result's descriptions: its hint as speech says it, with no-break spaces (U+00A0)
# between a number and its unit.
TEN_MM_HINT = [
    "environ 3\u00a0huitièmes de pouce au seizième près, 0,475\u00a0millimètre de moins",
    "environ 13\u00a0trente-deuxièmes de pouce au trente-deuxième près, "
    "0,319\u00a0millimètre de plus",
    "environ 25\u00a0soixante-quatrièmes de pouce au soixante-quatrième près, "
    "0,078\u00a0millimètre de moins",
]
HINT_450_MM = [
    "soit 1\u00a0pied 5,716535\u00a0pouces",
    "environ 17\u00a0pouces et 11\u00a0seizièmes, soit 1\u00a0pied 5\u00a0pouces et "
    "11\u00a0seizièmes, au seizième près, 0,738\u00a0millimètre de moins",
    "environ 17\u00a0pouces et 23\u00a0trente-deuxièmes, soit 1\u00a0pied 5\u00a0pouces et "
    "23\u00a0trente-deuxièmes, au trente-deuxième et au soixante-quatrième près, "
    "0,056\u00a0millimètre de plus",
]

TAB = 0xFF09
RETURN = 0xFF0D


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def wait_for(what, found):
    """Runs the event loop until found() gives something true, and gives it.

    An object that goes away while found() walks the tree (a closing dialog, say) raises a
    GLib.Error; that only means the tree was caught changing, so the walk is tried again.
    """
    context = GLib.MainContext.default()
    deadline = time.monotonic() + LIMIT_S
    stale = None
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        try:
            value = found()
        except GLib.Error as error:
            stale, value = error, None
        if value:
            return value
        time.sleep(0.02)
    raise Failure("timed out waiting for " + what + (f" (last: {stale})" if stale else ""))


def pause(seconds):
    """Runs the event loop for a while, so that late events arrive."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def named(node, name, role):
    for child in descendants(node):
        if child.name == name and child.getRoleName() == role:
            return child
    raise Failure(f"no {role} named {name!r}")


def states(node):
    return set(node.getState().getStates())


def relation_targets(node, relation):
    targets = []
    for found in node.getRelationSet():
        if found.getRelationType() == relation:
            targets += [found.getTarget(i) for i in range(found.getNTargets())]
    return targets


def text_of(node):
    return node.queryText().getText(0, -1)


def type_keys(keys):
    # The keys reach the window under the pointer: with no window manager, X gives the keyboard
    # to the window under the pointer, and the window opens centred on the screen, where Xvfb
    # puts the pointer.
    for key in keys:
        keysym = key if isinstance(key, int) else ord(key)
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


class Notifications:
    """The texts of the notifications the program shows, in order."""

    def __init__(self, pid):
        self.pid = pid
        self.texts = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:showing")

    def heard(self, event):
        source = event.source
        try:
            if (event.detail1 == 1 and source is not None
                    and source.getRoleName() == "notification"
                    and source.getApplication().get_process_id() == self.pid):
                self.texts.append(source.name)
        except GLib.Error:
            pass  # a window of another program that closed before it was asked

    def wait_for_last(self, text):
        wait_for(f"the notification {text!r}", lambda: self.texts and self.texts[-1] == text)
        # Nothing more is announced for the same burst of keys.
        pause(1.0)
        check(self.texts[-1] == text, f"announced {self.texts} after {text!r}")


def check_tree(frame):
    check(frame.getRoleName() == "frame", f"the window's role is {frame.getRoleName()!r}")
    for caption, entry_name, result_name in [
        ("Pouces / Millimètres", INCH_ENTRY, MILLIMETRE_RESULT),
        ("Millimètres / Pouces", MILLIMETRE_ENTRY, INCH_RESULT),
    ]:
        label = named(frame, caption, "label")
        entry = named(frame, entry_name, "text")
        result = named(frame, result_name, "text")
        check([t.name for t in relation_targets(label, pyatspi.RELATION_LABEL_FOR)]
              == [entry_name], f"{caption!r} is not the label of {entry_name!r} alone")
        check([t.name for t in relation_targets(entry, pyatspi.RELATION_LABELLED_BY)]
              == [caption], f"{entry_name!r} is not labelled by {caption!r} alone")
        check([t.name for t in relation_targets(entry, pyatspi.RELATION_CONTROLLER_FOR)]
              == [result_name], f"{entry_name!r} does not control {result_name!r} alone")
        check([t.name for t in relation_targets(result, pyatspi.RELATION_CONTROLLED_BY)]
              == [entry_name], f"{result_name!r} is not controlled by {entry_name!r} alone")

        check(pyatspi.STATE_EDITABLE in states(entry), f"{entry_name!r} is not editable")
        check("Entrée" in entry.description, f"{entry_name!r} does not tell the Enter key")
        check(pyatspi.STATE_READ_ONLY in states(result), f"{result_name!r} is not read-only")
        check(pyatspi.STATE_EDITABLE not in states(result), f"{result_name!r} is editable")
        check(pyatspi.STATE_FOCUSABLE in states(result), f"{result_name!r} takes no click focus")
        try:
            result.queryEditableText()
            raise Failure(f"{result_name!r} offers EditableText")
        except NotImplementedError:
            pass


def check_result(frame, result_name, expected):
    result = named(frame, result_name, "text")
    wait_for(f"{result_name!r} to show {expected!r}", lambda: text_of(result) == expected)
    # One run of attributes over the whole text, so that a reader reaches the last character.
    text = result.queryText()
    _, start, end = text.getAttributeRun(0, True)
    check((start, end) == (0, len(expected)),
          f"{result_name!r}: attribute run {start}..{end} over {expected!r}")


def check_error_box(app, frame):
    entry = named(frame, INCH_ENTRY, "text")
    type_keys("1./")
    alert = wait_for("the error box", lambda: next(
        (w for w in app if w is not None and w.getRoleName() == "alert"), None))
    check(alert.name == "Erreur de saisie", f"the error box is named {alert.name!r}")
    texts = [c.name for c in descendants(alert) if c.getRoleName() == "label"]
    check(ERROR_TEXT.replace("\r\n", "\n") in [t.replace("\r\n", "\n") for t in texts],
          f"the error box says {texts}")
    ok = named(alert, "OK", "push button")
    ok.queryAction().doAction(0)
    wait_for("the error box to close", lambda: all(
        w is None or w.getRoleName() != "alert" for w in app))
    wait_for("the entry selected", lambda: entry.queryText().getNSelections() == 1)
    check(text_of(named(frame, MILLIMETRE_RESULT, "text")) == "25.4",
          "the rejected entry changed the result")


def run(program):
    process = subprocess.Popen([program])
    try:
        app = wait_for("the program on the accessibility bus", lambda: application(process.pid))
        frame = wait_for("its window", lambda: next(
            (w for w in app if w is not None and w.name == TITLE), None))
        check_tree(frame)
        notifications = Notifications(process.pid)

        # The inch entry has the focus at start; every key stays in it.
        check_error_box(app, frame)
        type_keys("1.3/8")
        check_result(frame, MILLIMETRE_RESULT, "34.925")
        notifications.wait_for_last("34,925\u00a0millimètres")

        type_keys([TAB] + list("25,4"))
        check_result(frame, INCH_RESULT, "1")
        notifications.wait_for_last("1\u00a0pouce")

        # A change made through the entry's EditableText is announced as well.
        entry = named(frame, MILLIMETRE_ENTRY, "text")
        entry.queryEditableText().setTextContents("1016")
        check_result(frame, INCH_RESULT, "40")
        # 40 in is 3 ft 4 in: a length of a foot or more ends with its feet and inches.
        notifications.wait_for_last("40\u00a0pouces, soit 3\u00a0pieds 4\u00a0pouces")

        # A decimal inch result: its nearest fractions in its description, the nearest 1/64 in
        # its announcement.
        entry.queryEditableText().setTextContents("10")
        check_result(frame, INCH_RESULT, "0.393701")
        notifications.wait_for_last("0,393701\u00a0pouce, environ 25\u00a0soixante-quatrièmes de pouce, "
                                    "0,078\u00a0millimètre de moins")
        result = named(frame, INCH_RESULT, "text")
        check(result.description.split("\n") == TEN_MM_HINT,
              f"{INCH_RESULT!r} describes 10 mm as {result.description!r}")

        # Enter says what it copied; Tab then reaches each result, read with its hint.
        entry.queryEditableText().setTextContents("450")
        check_result(frame, INCH_RESULT, "17.716535")
        notifications.wait_for_last("17,716535\u00a0pouces, environ 17\u00a0pouces et "
                                    "23\u00a0trente-deuxièmes, 0,056\u00a0millimètre de plus, "
                                    "soit 1\u00a0pied 5\u00a0pouces et 23\u00a0trente-deuxièmes")
        type_keys([RETURN])
        notifications.wait_for_last("Copié\u00a0: 17,716535")
        type_keys([TAB])
        wait_for(f"{MILLIMETRE_RESULT!r} focused", lambda: pyatspi.STATE_FOCUSED in states(
            named(frame, MILLIMETRE_RESULT, "text")))
        type_keys([TAB])
        wait_for(f"{INCH_RESULT!r} focused", lambda: pyatspi.STATE_FOCUSED in states(result))
        check(result.description.split("\n") == HINT_450_MM,
              f"the focused {INCH_RESULT!r} describes 450 mm as {result.description!r}")
    finally:
        process.terminate()
        try:
            process.wait(LIMIT_S)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    check(process.returncode == 0 or process.returncode == -15,
          f"the program ended with {process.returncode}")


def main():
    try:
        run(sys.argv[1])
    except Failure as failure:
        print(f"atspi_test: {failure}", file=sys.stderr)
        return 1
    print("atspi_test: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
