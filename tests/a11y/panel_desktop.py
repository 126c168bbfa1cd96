"""A desktop of our own for the real panel: an X server, a screen reader's request for
accessibility, and a copy of the bundle with its own simulated server and its own home folder.

Runs inside the private D-Bus session (see isolated_session.py).
"""

import json
import os
import select
import shutil
import subprocess
from pathlib import Path

from gi.repository import Gio, GLib

_NO_UPDATE = {"latest": "1.4.2"}


class DesktopError(Exception):
    pass


class PanelEnded(Exception):
    pass


def _start_x_server(log, screens):
    """Xvfb picks a free display itself (-displayfd), so parallel runs never race for one. Each
    of `screens` (WxHxD) is an X screen of its own, which the toolkit shows as one display.
    -noreset: a server that resets when its last client leaves turns away a client that connects
    meanwhile, such as a panel started right after the last one ended."""
    read_end, write_end = os.pipe()
    layout = [word for index, size in enumerate(screens) for word in ("-screen", str(index), size)]
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), *layout, "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,),
        stdin=subprocess.DEVNULL,
        stdout=log,
        stderr=log,
    )
    os.close(write_end)
    answer = b""
    try:
        while not answer.endswith(b"\n"):
            if not select.select([read_end], [], [], 10)[0]:
                raise DesktopError("Xvfb did not report a display within 10 s")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise DesktopError("Xvfb ended before it reported a display")
            answer += chunk
    except DesktopError:
        _stop(server)
        raise
    finally:
        os.close(read_end)
    return server, ":" + answer.decode().strip()


def _ask_for_accessibility():
    """What a screen reader does on start: the launcher sets up the bus, Qt sees the flag."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync(
        "org.a11y.Bus",
        "/org/a11y/bus",
        "org.freedesktop.DBus.Properties",
        "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
        None,
        Gio.DBusCallFlags.NONE,
        10000,
        None,
    )


def _stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class PanelDesktop:
    """Use as a context manager: every process it starts is ended on the way out."""

    def __init__(self, bundle, work, language, screens=("1280x1024x24",), state=None):
        self.work = Path(work)
        self.screens = tuple(screens)
        self._state = state
        self.bundle = self.work / "bundle"
        self.server = self.bundle / "server"
        self.home = self.work / "home"
        self.language = language
        self._built = Path(bundle)
        self._processes = []
        self.panel = None
        self.panel_log = self.work / "panel.log"

    def __enter__(self):
        try:
            self._lay_out()
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        for process in reversed(self._processes):
            _stop(process)
        self._processes.clear()

    def check_running(self):
        """Raises PanelEnded once the panel has exited, so no one waits the full timeout for it."""
        code = self.panel.poll()
        if code is not None:
            raise PanelEnded(f"the panel ended with exit code {code}")

    def watch_attention(self, script):
        """Starts the X watch of requests for attention on this desktop's display; its log."""
        import sys
        import time

        log = self.work / "attention.log"
        environment = dict(os.environ, DISPLAY=self.display)
        self._processes.append(subprocess.Popen([sys.executable, str(script), str(log)],
                                                env=environment, stdin=subprocess.DEVNULL))
        deadline = time.monotonic() + 10
        while not (log.exists() and log.read_text().startswith("ready")):
            if time.monotonic() > deadline:
                raise DesktopError("the attention watch did not start within 10 s")
            time.sleep(0.05)
        return log

    def calls(self):
        """The command lines the simulated tool ran, oldest first."""
        record = self.server / "calls.jsonl"
        if not record.exists():
            return []
        lines = record.read_text(encoding="utf-8").splitlines()
        return [json.loads(line)["args"] for line in lines if line.strip()]

    def write_state(self, state):
        """Replaces the server's state.json in one step, as the tool itself does: the panel reads
        the status every 5 s, and a read that met the file half written (truncated, then written
        in place) failed, which took the place of the state change the test was making."""
        path = self.server / "state.json"
        temporary = path.with_name(".state.json.new")
        temporary.write_text(json.dumps(state), encoding="utf-8")
        os.replace(temporary, path)

    def _lay_out(self):
        # Of the built server folder only the tool: the state beside it is from whoever ran it.
        shutil.copytree(self._built, self.bundle, symlinks=True, ignore=self._skip_server)
        shutil.copytree(self._built / "server" / "bin", self.server / "bin", symlinks=True)
        (self.server / "sim.json").write_text(json.dumps(_NO_UPDATE), encoding="utf-8")
        if self._state is not None:
            (self.server / "state.json").write_text(json.dumps(self._state), encoding="utf-8")
        self.home.mkdir()
        (self.home / ".talvir-proctyl-lang").write_text(self.language, encoding="utf-8")

    def _skip_server(self, folder, names):
        return ["server"] if Path(folder) == self._built else []

    def _start(self):
        with open(self.work / "xvfb.log", "wb") as log:
            x_server, display = _start_x_server(log, self.screens)
        self._processes.append(x_server)
        self.display = display
        _ask_for_accessibility()

        environment = dict(os.environ)
        for name in ("TALVIR_SIM_ROOT", "TALVIR_SIM_SCENARIO", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                     "QT_ACCESSIBILITY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS"):
            environment.pop(name, None)
        environment.update(DISPLAY=display, HOME=str(self.home), QT_QPA_PLATFORM="xcb")
        with open(self.panel_log, "wb") as log:
            self.panel = subprocess.Popen(
                [str(self.bundle / "proctyl_host")],
                cwd=self.work,
                env=environment,
                stdin=subprocess.DEVNULL,
                stdout=log,
                stderr=log,
            )
        self._processes.append(self.panel)
