"""The real panel on an X server of two screens (a teacher's laptop and the room's projector): the
project button's menu of displays, the projection in a window of its own on the second screen
(its QR code read back from that screen) while the panel's window stays as it was on the first,
the banner there while the server does not answer, and "Stop projecting", in one language per run.

    tst_projection_screens.py --bundle build/dev/bundle --out DIR --lang CODE --catalogue FILE

Driven as a screen reader drives it (AT-SPI). Exits 77 (skipped) when a tool it needs is missing.
Writes DIR/projection-*-<lang>.png, the screens as they were at each step.
"""

import argparse
import os
import shutil
import subprocess
import sys
import time
from dataclasses import dataclass
from pathlib import Path

import tst_panel_a11y as base

ADDRESS = "http://192.0.2.10:8080/"
LAPTOP, PROJECTOR = "1920x1080x24", "1280x720x24"


@dataclass(frozen=True)
class Texts:
    project: str
    second: str  # the menu's row of the second screen
    here: str
    stop: str
    projecting: str
    stopped: str  # the start of the banner while the server does not answer


def texts_of(catalogue_file, language):
    """The texts the run looks for, from the catalogue in `language`."""
    texts, _ = base.catalogue_of(catalogue_file, language)
    second = (texts["projectDisplayLabel"].replace("%1", texts["projectScreenNumbered"])
              .replace("%1", "2").replace("%2", "1280").replace("%3", "720"))
    return Texts(
        project=texts["projectAddress"],
        second=second,
        here=texts["projectThisScreen"],
        stop=texts["stopProjecting"],
        projecting=texts["projectingOn"].replace("%1", second),
        stopped=texts["serverStoppedAt"].split("%1")[0],
    )


def server_state(answering=True):
    """A running server with one address (the machine's own need not be on any network)."""
    return {
        "installed": True, "running": answering, "responding": answering, "autostart": True,
        "version": "1.4.2", "build": "317", "cliVersion": "1.4.2", "port": 8080,
        "urls": [ADDRESS], "logDir": "logs", "rootExists": True, "diskFreeBytes": 5e10,
    }


def shot(desktop, screen, path):
    """X screen `screen` as a person sees it, into `path`."""
    subprocess.run(["import", "-display", f"{desktop.display}.{screen}", "-window", "root",
                    str(path)], check=True, timeout=20)
    return path


def decoded(path):
    """The QR code's text on a screenshot, or None."""
    run = subprocess.run(["zbarimg", "--quiet", "--raw", "-Sdisable", "-Sqrcode.enable",
                          str(path)], capture_output=True, timeout=20)
    return run.stdout.decode().strip() if run.returncode == 0 else None


def panel_geometry(desktop):
    """Where the panel's window is on the first screen, and its size (xdotool)."""
    env = dict(os.environ, DISPLAY=f"{desktop.display}.0")
    window = panel_window(desktop)
    if window is None:
        return None
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)], env=env,
                         capture_output=True, text=True, timeout=10).stdout
    return {k: v for k, _, v in (line.partition("=") for line in out.splitlines())
            if k in ("X", "Y", "WIDTH", "HEIGHT")}


def close_window(desktop, window):
    """What a window manager does for the close button: WM_DELETE_WINDOW to the window."""
    import ctypes
    import ctypes.util

    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    ("pad", ctypes.c_long * 12)]

    display = x.XOpenDisplay(f"{desktop.display}.0".encode())
    if not display:
        raise OSError("no X display")
    try:
        event = ClientMessage(type=33, window=window, format=32,  # 33: ClientMessage
                              message_type=x.XInternAtom(display, b"WM_PROTOCOLS", 0))
        event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x.XFlush(display)
    finally:
        x.XCloseDisplay(display)


def panel_window(desktop):
    env = dict(os.environ, DISPLAY=f"{desktop.display}.0")
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(desktop.panel.pid),
                          "--name", "^Talvir Proctyl$"], env=env, capture_output=True, text=True,
                         timeout=10).stdout.split()
    return int(ids[0]) if ids else None


def nodes_now(desktop):
    """Every object of the panel on the AT-SPI desktop now."""
    import a11y_tree

    desktop.check_running()
    return a11y_tree.walk(a11y_tree.application(desktop.panel.pid))


def find(desktop, name, timeout=15, showing=True, start=False):
    """The first object named `name` (or whose name starts so), shown on a screen."""
    import a11y_tree

    def probe():
        return next((n for n in nodes_now(desktop)
                     if (n.name.startswith(name) if start else n.name == name)
                     and (not showing or "showing" in n.states)), None)

    return a11y_tree.wait_for(repr(name), probe, timeout)


def gone(desktop, name, timeout=15):
    import a11y_tree

    def probe():
        return not any(n.name == name and "showing" in n.states for n in nodes_now(desktop))

    return a11y_tree.wait_for(f"{name!r} gone", probe, timeout)


def set_answering(desktop, answering):
    desktop.write_state(server_state(answering))


def run_steps(desktop, texts, out, checks):
    import a11y_tree

    lang = desktop.language
    a11y_tree.wait_for("the panel on the AT-SPI desktop",
                       lambda: a11y_tree.application(desktop.panel.pid), 30)
    project = find(desktop, texts.project, timeout=40)
    before = panel_geometry(desktop)

    # The menu: the other screen first, this one last.
    a11y_tree.press(project)
    here = find(desktop, texts.here)
    rows = [n for n in nodes_now(desktop)
            if n.role == a11y_tree.Atspi.Role.MENU_ITEM and "showing" in n.states]
    checks.expect([n.name for n in rows] == [texts.second, texts.here],
                  "the menu lists the second screen, then this screen",
                  f"rows: {[n.name for n in rows]}")
    shot(desktop, 0, out / f"projection-menu-{lang}.png")

    # Onto the second screen: its code reads back from that screen.
    a11y_tree.press(next(n for n in rows if n.name == texts.second))
    read = None
    deadline = time.monotonic() + 15
    while read is None and time.monotonic() < deadline:
        read = decoded(shot(desktop, 1, out / f"projection-second-{lang}.png"))
        if read is None:
            time.sleep(0.3)
    checks.expect(read == ADDRESS, "the second screen shows the address's QR code",
                  f"read {read!r}")
    find(desktop, texts.projecting)
    find(desktop, texts.stop)
    checks.expect(panel_geometry(desktop) == before, "the panel's window is where it was",
                  f"before {before}, now {panel_geometry(desktop)}")
    checks.expect(decoded(shot(desktop, 0, out / f"projection-beside-{lang}.png")) is None,
                  "the first screen shows the panel, no code")
    del here

    # The server stops answering: the projection says so; it answers again: the banner goes.
    set_answering(desktop, False)
    banner = find(desktop, texts.stopped, timeout=20, start=True)
    checks.expect(banner is not None, "the projection shows the banner while the server is down")
    time.sleep(0.5)
    shot(desktop, 1, out / f"projection-banner-{lang}.png")
    set_answering(desktop, True)
    try:
        a11y_tree.wait_for("the banner gone", lambda: not any(
            n.name.startswith(texts.stopped) and "showing" in n.states
            for n in nodes_now(desktop)), 20)
        checks.expect(True, "the banner goes when the server answers again")
    except TimeoutError as error:
        checks.expect(False, "the banner goes when the server answers again", str(error))

    # Stop projecting: the window goes and the keyboard is back on the project button.
    a11y_tree.press(find(desktop, texts.stop))
    gone(desktop, texts.stop)
    time.sleep(0.5)
    checks.expect(decoded(shot(desktop, 1, out / f"projection-stopped-{lang}.png")) is None,
                  "the second screen no longer shows the code")
    try:
        a11y_tree.wait_for("the project button focused", lambda: "focused" in find(
            desktop, texts.project).states, 10)
        checks.expect(True, "the keyboard is back on the project button")
    except TimeoutError as error:
        checks.expect(False, "the keyboard is back on the project button", str(error))

    # Projecting again, the panel's window is closed: the program ends, the projection with it.
    a11y_tree.press(find(desktop, texts.project))
    a11y_tree.press(find(desktop, texts.second))
    find(desktop, texts.stop)
    close_window(desktop, panel_window(desktop))
    try:
        code = desktop.panel.wait(15)
    except subprocess.TimeoutExpired:
        code = None
    checks.expect(code == 0, "closing the panel while it projects ends the program",
                  f"exit code {code}")


def run_panel(args):
    from panel_desktop import DesktopError, PanelDesktop, PanelEnded

    texts = texts_of(args.catalogue, args.lang)
    out = Path(args.out)
    log_file = out / f"projection-panel-{args.lang}.log"
    checks = base.Checks()
    try:
        with PanelDesktop(args.bundle, args.inside, args.lang, screens=(LAPTOP, PROJECTOR),
                          state=server_state()) as desktop:
            try:
                run_steps(desktop, texts, out, checks)
            except (TimeoutError, PanelEnded, subprocess.SubprocessError) as error:
                checks.expect(False, str(error))
            finally:
                shutil.copyfile(desktop.panel_log, log_file)
    except DesktopError as error:
        checks.expect(False, str(error))
    if checks.failed and log_file.exists():
        print(f"--- the panel's last output ({log_file}):")
        print("\n".join(log_file.read_text(errors="replace").splitlines()[-30:]))
    print(f"{args.lang}: {checks.failed} check(s) failed" if checks.failed else f"{args.lang}: ok")
    return 1 if checks.failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bundle", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--lang", required=True)
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--inside", help=argparse.SUPPRESS)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    if args.inside:
        return run_panel(args)
    missing = [tool for tool in ("import", "xdotool", "zbarimg") if shutil.which(tool) is None]
    if missing:
        print(f"SKIPPED: missing {', '.join(missing)} (scripts/setup installs them)")
        return base.SKIPPED
    return base.run_isolated(args, script=__file__)


if __name__ == "__main__":
    sys.exit(main())
