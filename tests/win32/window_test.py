"""The real Windows program under wine on a private desktop, driven as a user drives it: keys
typed by xdotool, the clipboard read back by xclip, the window's state by xprop.

    window_test.py PREFIX PROGRAM
"""

import sys
import time

from checks import Checks
from desktop import Desktop

TITLE = "Convertisseur mm <> in"
# Where the result boxes lie in the client area at 96 dpi: their centres.
TEXT3_CENTRE = (64, 89)
TEXT4_CENTRE = (184, 89)


class WindowTest(Checks):
    def __init__(self, desktop, window):
        super().__init__()
        self.desktop = desktop
        self.window = window

    def keys(self, *names):
        self.desktop.run("xdotool", "key", "--delay", "30", *names)

    def type(self, text):
        self.desktop.run("xdotool", "type", "--delay", "30", text)

    def clipboard(self):
        result = self.desktop.run("xclip", "-selection", "clipboard", "-o", check=False)
        return result.stdout if result.returncode == 0 else None

    def clipboard_becomes(self, expected, timeout=5):
        """The clipboard's text once it is `expected`, or what it holds after the timeout."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.clipboard() == expected:
                return expected
            time.sleep(0.05)
        return self.clipboard()

    def click(self, centre):
        info = self.desktop.run("xwininfo", "-id", self.window).stdout
        left = int(info.split("Absolute upper-left X:")[1].split()[0])
        top = int(info.split("Absolute upper-left Y:")[1].split()[0])
        self.desktop.run("xdotool", "mousemove", str(left + centre[0]), str(top + centre[1]),
                         "click", "1")
        time.sleep(0.2)

    def always_on_top(self):
        state = self.desktop.run("xprop", "-id", self.window, "_NET_WM_STATE").stdout
        return "_NET_WM_STATE_ABOVE" in state

    def toggle_always_on_top(self):
        # The system menu, then its last entry.
        self.keys("alt+space")
        time.sleep(0.5)
        self.keys("Up", "Return")
        time.sleep(0.5)


def run(desktop, program):
    desktop.wine(program)
    window = desktop.find_window(TITLE)
    desktop.run("xdotool", "windowactivate", "--sync", window, check=False)
    time.sleep(0.5)
    test = WindowTest(desktop, window)

    test.type("1.3/8")
    test.keys("Return")
    test.check("Enter copies the inch entry's result", "34.925", test.clipboard_becomes("34.925"))
    test.keys("Tab")
    test.type("25,4")
    test.keys("KP_Enter")
    test.check("the keypad's Enter copies the millimetre entry's result", "1",
               test.clipboard_becomes("1"))

    # Enter selected the whole entry: a key typed in the result box replaces it.
    test.click(TEXT3_CENTRE)
    test.keys("BackSpace", "Delete", "ctrl+x", "ctrl+v")
    test.keys("ctrl+a", "ctrl+c")
    test.check("the result box refuses edits, and Ctrl+C copies it", "34.925",
               test.clipboard_becomes("34.925"))
    test.type("2")
    test.keys("Return")
    test.check("a key typed in the result box goes to the entry", "50.8",
               test.clipboard_becomes("50.8"))

    test.type("1./")
    box = desktop.find_window("Erreur de saisie", timeout=10)
    test.check("a rejected entry opens the error box", True, bool(box))
    test.keys("Return")
    time.sleep(0.5)
    test.type("3")
    test.keys("Return")
    test.check("after the error box the whole entry is selected", "76.2",
               test.clipboard_becomes("76.2"))

    # The keyboard alone: Alt+M to the millimetre entry, Tab twice to the inch result, its menu
    # on Shift+F10 and its feet-and-inches entry by its letter; then Alt+P to the inch entry.
    test.keys("alt+m")
    test.type("2300")
    test.keys("Tab", "Tab", "shift+F10")
    time.sleep(0.5)
    test.keys("p")
    test.check("the keyboard reaches the inch result's menu and its letters", "7' 6 35/64\"",
               test.clipboard_becomes("7' 6 35/64\""))
    test.keys("alt+p")
    test.type("4")
    test.keys("Return")
    test.check("Alt+P goes to the inch entry, all of it selected", "101.6",
               test.clipboard_becomes("101.6"))
    # A midpoint typed over the selected inch entry, then Tab twice to the millimetre result, its
    # menu on Shift+F10 and the value read by its letter.
    test.type("(4'-8 3/8\" + 4'-7 1/2\") / 2")
    test.keys("Tab", "Tab", "shift+F10")
    time.sleep(0.5)
    test.keys("v")
    test.check("the keyboard copies the value that the inch entry was read as", "55 15/16",
               test.clipboard_becomes("55 15/16"))

    test.check("the window does not start always on top", False, test.always_on_top())
    test.toggle_always_on_top()
    test.check("the system menu puts it always on top", True, test.always_on_top())
    test.toggle_always_on_top()
    test.check("and takes it off again", False, test.always_on_top())
    return test


def main():
    prefix, program = sys.argv[1], sys.argv[2]
    with Desktop(prefix, dpi=96) as desktop:
        test = run(desktop, program)
    return test.status()


if __name__ == "__main__":
    sys.exit(main())
