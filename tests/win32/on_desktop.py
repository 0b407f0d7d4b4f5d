"""Runs a Windows program under wine on a private desktop and exits with its status.

    on_desktop.py PREFIX PROGRAM [ARGUMENT...]
"""

import sys

from desktop import Desktop


def main():
    prefix, program = sys.argv[1], sys.argv[2:]
    with Desktop(prefix, dpi=96) as desktop:
        return desktop.wine(*program, output=True).wait()


if __name__ == "__main__":
    sys.exit(main())
