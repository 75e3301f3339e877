"""A virtual X server for the windowed runs, and the mouse on it.

    with XServer() as x:
        env = x.env()                 # DISPLAY and SDL's drivers for a child
        window = x.find(pid, 20)      # that process's window, or None
        x.click(window, 120, 300)

Needs Xvfb and xdotool; `available()` says whether both are installed.
"""
import os
import shutil
import subprocess
import tempfile
import time

# The one place the server's command line is kept, shared with the shell scripts.
XVFB_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "xvfb.sh")


def available():
    return bool(shutil.which("Xvfb") and shutil.which("xdotool"))


class XServer:
    def __init__(self, width=1024, height=1024):
        self.size = f"{width}x{height}"
        self.proc = None
        self.display = None

    def __enter__(self):
        # The script becomes Xvfb, which picks a free display and writes its number.
        self.log = tempfile.TemporaryFile()
        self.proc = subprocess.Popen(["bash", XVFB_SCRIPT, self.size], stdout=subprocess.PIPE, stderr=self.log)
        with self.proc.stdout as pipe:
            number = pipe.readline().decode().strip()
        if not number:
            self.proc.kill()
            self.proc.wait()
            self.log.seek(0)
            raise RuntimeError("Xvfb did not start: " + self.log.read().decode(errors="replace")[-500:])
        self.display = ":" + number
        return self

    def __exit__(self, *_):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.log.close()

    def env(self):
        """The environment of a game drawing on this server, with no sound device."""
        env = dict(os.environ, DISPLAY=self.display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        # The system's window libraries keep small allocations until exit,
        # which a sanitizer build would report as the game's leaks.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        return env

    def xdotool(self, *args, timeout=10):
        try:
            proc = subprocess.run(["xdotool", *map(str, args)], env=dict(os.environ, DISPLAY=self.display),
                                  capture_output=True, text=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            return None
        return proc.stdout if proc.returncode == 0 else None

    def find(self, pid, seconds, alive=lambda: True):
        """The id of a visible window of process `pid`, waiting up to `seconds` while `alive()`; None if none came."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and alive():
            out = self.xdotool("search", "--onlyvisible", "--pid", pid, timeout=5)
            if out and out.split():
                return out.split()[0]
            time.sleep(0.05)
        return None

    def click(self, window, x, y):
        """A left click at (x, y) of the window, from its top left; False once the window is gone."""
        return self.xdotool("mousemove", "--window", window, x, y, "click", "1") is not None

    def key(self, window, name):
        return self.xdotool("key", "--window", window, name) is not None
