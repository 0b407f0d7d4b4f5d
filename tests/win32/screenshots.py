"""The real Windows program at 96, 144 and 192 dpi (wine's LogPixels): its client area scales
with the DPI (and grows where its fonts need it), and four screenshots of each are left in the
output folder to be looked at: as the window is first drawn, before any key is typed (a frame
that a caption covers shows only then), with both columns filled in and the inch result's
tooltip shown, with the millimetre result's tooltip saying how a midpoint was read, and with the
inch result's reason and its grey placeholder.

    screenshots.py PREFIX PROGRAM OUTPUT_FOLDER
"""

import os
import sys
import time

from desktop import Desktop

TITLE = "Convertisseur mm <> in"
CLIENT = (249, 105)


def geometry(desktop, window):
    info = desktop.run("xwininfo", "-id", window).stdout
    def field(name):
        return int(info.split(name + ":")[1].split()[0])
    return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
            field("Width"), field("Height"))


def main():
    prefix, program, output = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(output, exist_ok=True)
    failures = 0
    with Desktop(prefix) as desktop:
        for dpi in (96, 144, 192):
            desktop.set_dpi(dpi)
            process = desktop.wine(program)
            window = desktop.find_window(TITLE)
            desktop.run("xdotool", "windowactivate", "--sync", window, check=False)
            time.sleep(0.3)
            left, top, width, height = geometry(desktop, window)
            crop = f"{2 * width + 100}x{3 * height}+{left - 10}+{top - 30}"
            start = os.path.join(output, f"convertisseur-{dpi}dpi-start.png")
            desktop.run("import", "-window", "root", "-crop", crop, start)
            desktop.run("xdotool", "type", "--delay", "30", "1.3/8")
            desktop.run("xdotool", "key", "Tab")
            desktop.run("xdotool", "type", "--delay", "30", "10")
            expected = tuple(round(side * dpi / 96) for side in CLIENT)
            # The hint of the inch result, under the mouse.
            desktop.run("xdotool", "mousemove", str(left + width * 3 // 4),
                        str(top + height * 85 // 100))
            time.sleep(1.5)
            path = os.path.join(output, f"convertisseur-{dpi}dpi.png")
            desktop.run("import", "-window", "root", "-crop", crop, path)
            # How the inch entry was read, in the millimetre result's tooltip: a midpoint typed
            # over the inch entry, all selected as Shift+Tab reaches it.
            desktop.run("xdotool", "key", "shift+Tab")
            desktop.run("xdotool", "type", "--delay", "30", "(4'-8 3/8\" + 4'-7 1/2\") / 2")
            desktop.run("xdotool", "mousemove", str(left + width // 4),
                        str(top + height * 85 // 100))
            time.sleep(1.5)
            read = os.path.join(output, f"convertisseur-{dpi}dpi-read.png")
            desktop.run("import", "-window", "root", "-crop", crop, read)
            # Why a millimetre entry gives nothing: its reason in the inch result's tooltip, and
            # the empty box's grey placeholder beside the pointer.
            desktop.run("xdotool", "key", "Tab")
            desktop.run("xdotool", "type", "--delay", "30", "2 pt")
            desktop.run("xdotool", "mousemove", str(left + width * 95 // 100),
                        str(top + height * 85 // 100))
            time.sleep(1.5)
            reason = os.path.join(output, f"convertisseur-{dpi}dpi-reason.png")
            desktop.run("import", "-window", "root", "-crop", crop, reason)
            # As wide as scaled; as high, or higher where a font's line needs it.
            ok = abs(width - expected[0]) <= 1 and height >= expected[1] - 1
            print(("ok   " if ok else "FAIL ") +
                  f"{dpi} dpi: client area {width}x{height}, expected {expected[0]}x"
                  f"{expected[1]} or higher; {start}, {path}, {read}, {reason}")
            failures += not ok
            process.terminate()
            process.wait()
            desktop.wait_for(lambda: not desktop.run("xdotool", "search", "--name", TITLE,
                                                     check=False).stdout, "the window to close")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
