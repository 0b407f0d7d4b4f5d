"""The installer and the portable zip under wine, in a prefix made anew for each run: /S
installs silently, the installed program starts, the uninstaller removes every file, the
shortcut and the apps-list entry; an older version installed in a folder of the user's is
upgraded in that folder, though a portable copy runs elsewhere; while the installed program
runs, neither the upgrade nor the uninstaller changes anything, and both fail; the older
version's installer is refused after the newer one; the program of the zip runs from any folder
and writes nothing there or in the registry.

    installer_test.py PREFIX SETUP PORTABLE_ZIP OLDER_SETUP
"""

import os
import shutil
import subprocess
import sys
import zipfile

from checks import Checks
from desktop import Desktop

TITLE = "Convertisseur mm <> in"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Convertisseur"
FOLDER = "drive_c/Program Files/Convertisseur"
SHORTCUT = "drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Convertisseur mm-in.lnk"


def registry_values(desktop, key):
    """The values of a registry key by name, or None where there is no such key."""
    result = subprocess.run(["wine", "reg", "query", key], env=desktop.env,
                            capture_output=True, text=True, encoding="utf-8", errors="replace")
    if result.returncode != 0:
        return None
    values = {}
    for line in result.stdout.splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) >= 2 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2] if len(parts) == 3 else ""
    return values


def starts(desktop, program, folder=None):
    """Whether `program` opens its window; it is closed again."""
    process = subprocess.Popen(["wine", program], env=desktop.env, cwd=folder,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        return bool(desktop.find_window(TITLE, timeout=20))
    except TimeoutError:
        return False
    finally:
        process.terminate()
        process.wait()
        desktop.wait_for(lambda: not desktop.run("xdotool", "search", "--name", TITLE,
                                                 check=False).stdout, "the window to close")


def registry_files(desktop, prefix):
    """The prefix's registry as wine keeps it on disk, once its wineserver has written it out."""
    subprocess.run(["wineserver", "-w"], env=desktop.env, timeout=60, check=False)
    return "".join(open(os.path.join(prefix, name), encoding="utf-8", errors="replace").read()
                   for name in ("system.reg", "user.reg"))


def running(desktop, program):
    """Starts `program` (a Windows path) and gives its process once its window is open."""
    process = desktop.wine(program)
    desktop.find_window(TITLE, timeout=20)
    return process


def stop(desktop, process):
    process.terminate()
    process.wait()
    desktop.wait_for(lambda: not desktop.run("xdotool", "search", "--name", TITLE,
                                             check=False).stdout, "the window to close")


def version_of(setup):
    return os.path.basename(setup).split("-")[1]


def files_of(folder):
    """The files of a folder with their modification times, or None where there is none."""
    if not os.path.isdir(folder):
        return None
    return {name: os.stat(os.path.join(folder, name)).st_mtime_ns for name in os.listdir(folder)}


def age(folder):
    """Gives every file of the folder one old time, so that a file written again shows."""
    for name in os.listdir(folder):
        os.utime(os.path.join(folder, name), (1e9, 1e9))
    return files_of(folder)


def upgrades(desktop, checks, at, setup, older, portable_program):
    """An older version in a folder of the user's: upgraded there, never while it runs."""
    custom = r"C:\Outils\Convertisseur"
    folder = at("drive_c/Outils/Convertisseur")
    status = desktop.wine(older, "/S", "/D=" + custom).wait()
    checks.check("the older version installs into a folder of the user's", 0, status)
    checks.check("which the apps list names", custom,
                 (registry_values(desktop, UNINSTALL_KEY) or {}).get("InstallLocation"))
    program = custom + r"\convertisseur.exe"

    process = running(desktop, program)
    before = age(folder)
    status = desktop.wine(setup, "/S").wait()
    checks.check("an upgrade while the program runs fails", True, status != 0)
    checks.check("and changes no file", before, files_of(folder))
    checks.check("nor the apps list's version", version_of(older),
                 (registry_values(desktop, UNINSTALL_KEY) or {}).get("DisplayVersion"))
    checks.check("nor writes a second copy", False, os.path.exists(at(FOLDER)))
    # Run in place (_?=), the uninstaller gives its own exit code.
    status = desktop.wine(at("drive_c/Outils/Convertisseur/uninstall.exe"), "/S",
                          "_?=" + custom).wait()
    checks.check("an uninstall while the program runs fails", True, status != 0)
    checks.check("and removes no file", before, files_of(folder))
    checks.check("and keeps the apps-list entry", True,
                 registry_values(desktop, UNINSTALL_KEY) is not None)
    checks.check("and the shortcut", True, os.path.isfile(at(SHORTCUT)))
    stop(desktop, process)

    # A portable copy running elsewhere holds nothing back.
    process = running(desktop, portable_program)
    status = desktop.wine(setup, "/S").wait()
    stop(desktop, process)
    checks.check("the upgrade ends well once the program is closed", 0, status)
    checks.check("into the folder of the installed version",
                 ["LICENSE.txt", "convertisseur.exe", "uninstall.exe"],
                 sorted(files_of(folder) or {}))
    checks.check("its files written anew", True,
                 all(time != before.get(name) for name, time in (files_of(folder) or {}).items()))
    checks.check("and no second copy", False, os.path.exists(at(FOLDER)))
    entry = registry_values(desktop, UNINSTALL_KEY) or {}
    checks.check("the apps list says the new version", version_of(setup),
                 entry.get("DisplayVersion"))
    checks.check("and the same folder", custom, entry.get("InstallLocation"))

    before = age(folder)
    status = desktop.wine(older, "/S").wait()
    checks.check("the older version is refused silently", True, status != 0)
    checks.check("and changes no file", before, files_of(folder))
    checks.check("nor the apps list's version", version_of(setup),
                 (registry_values(desktop, UNINSTALL_KEY) or {}).get("DisplayVersion"))

    desktop.wine(at("drive_c/Outils/Convertisseur/uninstall.exe"), "/S").wait()
    try:
        desktop.wait_for(lambda: registry_values(desktop, UNINSTALL_KEY) is None,
                         "the uninstaller", timeout=60)
    except TimeoutError:
        pass
    checks.check("then the uninstaller removes the user's folder", False, os.path.exists(folder))
    checks.check("and the apps-list entry", None, registry_values(desktop, UNINSTALL_KEY))


def main():
    prefix, setup, portable, older = sys.argv[1:5]
    shutil.rmtree(prefix, ignore_errors=True)
    checks = Checks()
    with Desktop(prefix) as desktop:
        at = lambda path: os.path.join(prefix, path)

        status = desktop.wine(setup, "/S").wait()
        checks.check("the silent install ends well", 0, status)
        installed = sorted(os.listdir(at(FOLDER))) if os.path.isdir(at(FOLDER)) else []
        checks.check("the program, its licence and its uninstaller are installed",
                     ["LICENSE.txt", "convertisseur.exe", "uninstall.exe"], installed)
        checks.check("the Start-menu shortcut is made", True, os.path.isfile(at(SHORTCUT)))
        entry = registry_values(desktop, UNINSTALL_KEY) or {}
        folder = r"C:\Program Files\Convertisseur"
        for name, expected in [
                ("DisplayName", TITLE),
                ("DisplayVersion", os.path.basename(setup).split("-")[1]),
                ("Publisher", "Les auteurs de Convertisseur"),
                ("DisplayIcon", folder + r"\convertisseur.exe,0"),
                ("UninstallString", f'"{folder}\\uninstall.exe"'),
                ("QuietUninstallString", f'"{folder}\\uninstall.exe" /S')]:
            checks.check(f"the apps list has its {name}", expected, entry.get(name))
        checks.check("the apps list has its size", True,
                     int(entry.get("EstimatedSize", "0x0"), 16) > 0)
        checks.check("the installed program starts", True,
                     starts(desktop, folder + r"\convertisseur.exe"))

        # NSIS's uninstaller copies itself away, starts the copy and returns at once.
        desktop.wine(at(FOLDER + "/uninstall.exe"), "/S").wait()
        gone = lambda: (not os.path.exists(at(FOLDER)) and not os.path.exists(at(SHORTCUT))
                        and registry_values(desktop, UNINSTALL_KEY) is None)
        try:
            desktop.wait_for(gone, "the uninstaller", timeout=60)
        except TimeoutError:
            pass
        checks.check("the uninstaller removes the program's folder", False,
                     os.path.exists(at(FOLDER)))
        checks.check("and the shortcut", False, os.path.exists(at(SHORTCUT)))
        checks.check("and the apps-list entry", None, registry_values(desktop, UNINSTALL_KEY))

        # The portable program, from a folder of the user's.
        folder = at("drive_c/users/Public/Desktop/portable")
        os.makedirs(folder, exist_ok=True)
        with zipfile.ZipFile(portable) as archive:
            checks.check("the zip holds the program and its two texts",
                         ["LICENSE.txt", "LISEZMOI.txt", "convertisseur.exe"],
                         sorted(archive.namelist()))
            archive.extractall(folder)

        upgrades(desktop, checks, at, setup, older,
                 r"C:\users\Public\Desktop\portable\convertisseur.exe")
        before = sorted(os.listdir(folder))
        registry_before = registry_files(desktop, prefix).lower().count("convertisseur")
        checks.check("the portable program starts", True,
                     starts(desktop, os.path.join(folder, "convertisseur.exe"), folder))
        checks.check("it leaves its folder as it was", before, sorted(os.listdir(folder)))
        checks.check("and writes nothing in the registry", registry_before,
                     registry_files(desktop, prefix).lower().count("convertisseur"))
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
