"""A private desktop for the Windows program under wine: an Xvfb of its own (-displayfd, so
that no display number is guessed), openbox as its window manager, and a wine prefix given by
the caller, all stopped by their ids when the desktop is left. Wine makes no menu entries or
icons for the Linux desktop (winemenubuilder) from here: a shortcut that an installer makes
stays in the prefix."""

import os
import subprocess
import time


class Desktop:
    def __init__(self, prefix, dpi=None, size="1280x1024x24"):
        self.prefix = prefix
        self.dpi = dpi
        self.size = size
        self.processes = []

    def __enter__(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number, WINEPREFIX=self.prefix,
                        WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d")
        self.processes.append(subprocess.Popen(
            ["openbox", "--sm-disable", "--config-file",
             os.path.join(os.path.dirname(os.path.abspath(__file__)), "openbox.xml")],
            env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.wait_for(lambda: self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                       check=False).stdout.count("window id") > 0, "openbox")
        subprocess.run(["wineboot", "--init"], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if self.dpi is not None:
            self.set_dpi(self.dpi)
        return self

    def __exit__(self, *_):
        subprocess.run(["wineserver", "-k"], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def set_dpi(self, dpi):
        """Wine's screen DPI, read when its wineserver starts: the server is stopped first."""
        self.wine("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                  "/t", "REG_DWORD", "/d", str(dpi), "/f").wait()
        subprocess.run(["wineserver", "-k"], env=self.env)
        subprocess.run(["wineserver", "-w"], env=self.env)

    def wine(self, *args, output=False):
        """Starts a Windows program, its output shown or not; the caller waits for it or ends
        it."""
        quiet = None if output else subprocess.DEVNULL
        process = subprocess.Popen(["wine", *args], env=self.env, stdout=quiet, stderr=quiet)
        self.processes.append(process)
        return process

    def run(self, *args, check=True):
        """Runs an X client on the desktop and gives its result, output as text."""
        return subprocess.run(args, env=self.env, check=check, capture_output=True, text=True)

    def wait_for(self, ready, what, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            result = ready()
            if result:
                return result
            time.sleep(0.05)
        raise TimeoutError("waited in vain for " + what)

    def find_window(self, name, timeout=30):
        """The X id of the first visible window named `name`, once there is one."""
        def found():
            result = self.run("xdotool", "search", "--onlyvisible", "--name", "^" + name + "$",
                              check=False)
            ids = result.stdout.split()
            return ids[0] if ids else None
        return self.wait_for(found, "the window " + repr(name), timeout)

    def screenshot(self, window, path):
        self.run("import", "-window", window, path)
