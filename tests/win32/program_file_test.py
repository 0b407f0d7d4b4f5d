"""The files that Windows reads before the window opens: the program imports Windows' own DLLs
alone, none of the functions that Windows 10 version 1607 brought (the program looks them up, so
that an older Windows starts it and hears why it cannot run), and says it is aware of Remote
Desktop sessions; its icon holds every size that Windows picks from at 100 % to 250 % scaling,
each with the picture's transparency, and the 256-pixel one stored small (in a palette, or
PNG-compressed: in 32-bit colour it would weigh a third of the program).

    program_file_test.py PROGRAM ICON PICTURE OBJDUMP
"""

import struct
import subprocess
import sys

from checks import Checks

WINDOWS_DLLS = {"comctl32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll",
                "oleaut32.dll", "user32.dll", "oleacc.dll", "uiautomationcore.dll"}
WINDOWS_1607 = ("GetDpiForWindow", "AdjustWindowRectExForDpi", "SystemParametersInfoForDpi",
                "GetSystemMetricsForDpi")
SIZES = [16, 20, 24, 32, 40, 48, 64, 256]
TERMINAL_SERVER_AWARE = 0x8000


def dll_characteristics(program):
    data = open(program, "rb").read()
    header = struct.unpack_from("<I", data, 0x3C)[0]
    # The optional header follows the 4-byte signature and the 20-byte file header.
    return struct.unpack_from("<H", data, header + 24 + 70)[0]


def icon_images(icon):
    """Each image of the icon: its size and whether it is stored small, as PNG or in a palette
    of at most 256 colours."""
    data = open(icon, "rb").read()
    count = struct.unpack_from("<H", data, 4)[0]
    images = []
    for i in range(count):
        width, _, _, _, _, _, _, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        png = data[offset:offset + 8] == b"\x89PNG\r\n\x1a\n"
        bits = struct.unpack_from("<H", data, offset + 14)[0]
        images.append((width or 256, png or bits <= 8))
    return images


def alpha(image, size=None):
    """The mean of an image's alpha channel and the alpha of its top-left pixel."""
    resize = ["-filter", "point", "-resize", f"{size}x{size}"] if size else []
    result = subprocess.run(["convert", image, *resize, "-alpha", "extract", "-format",
                             "%[fx:mean] %[fx:p{0,0}]", "info:"],
                            check=True, capture_output=True, text=True)
    mean, corner = result.stdout.split()
    return round(float(mean), 2), float(corner)


def main():
    program, icon, picture, objdump = sys.argv[1:5]
    checks = Checks()
    imports = subprocess.run([objdump, "-p", program], check=True, capture_output=True,
                             text=True).stdout
    dlls = {line.split(":", 1)[1].strip().lower() for line in imports.splitlines()
            if "DLL Name:" in line}
    checks.check("the program imports Windows' own DLLs alone", set(), dlls - WINDOWS_DLLS)
    checks.check("and no function of Windows 10 version 1607", [],
                 [name for name in WINDOWS_1607 if name in imports])
    checks.check("it is aware of Remote Desktop sessions", TERMINAL_SERVER_AWARE,
                 dll_characteristics(program) & TERMINAL_SERVER_AWARE)

    images = icon_images(icon)
    checks.check("the icon has every size", SIZES, sorted(size for size, _ in images))
    checks.check("its 256-pixel image is stored small", [True],
                 [small for size, small in images if size == 256])
    for index, (size, _) in enumerate(images):
        checks.check(f"its {size}-pixel image keeps the picture's transparency",
                     alpha(picture, size), alpha(f"{icon}[{index}]"))
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
