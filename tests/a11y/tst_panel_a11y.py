"""The real panel as a screen reader meets it: found on the AT-SPI desktop, its main page read and
its restart button pressed, in one language per run.

    tst_panel_a11y.py --bundle build/dev/bundle --out DIR --lang CODE --catalogue FILE

where FILE is the catalogue as JSON (build/dev/tests/catalogue.json), whose texts in the language
CODE the run looks for.

Exits 77 (skipped) when a tool it needs is missing. Writes DIR/panel-tree-<lang>.txt (the tree)
and DIR/panel-<lang>.log (what the panel printed).
"""

import argparse
import json
import importlib.util
import os
import shutil
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

# The modules that need the AT-SPI bindings are imported where they are used: without the
# bindings the run must still get as far as saying it is skipped.

SKIPPED = 77
WINDOW_TITLE = "Talvir Proctyl"


@dataclass(frozen=True)
class Texts:
    restart: str
    project: str
    autostart: str
    running_title: str
    stopped: str  # the start of the alert after the server stopped by itself
    checks: str  # the machine checks' row, before its summary
    more: str
    stop_item: str
    stop_title: str
    stop_body: str  # the stop dialog's warning
    keep: str
    stop: str
    tool_language: str  # what the host tool is told with --lang


def catalogue_of(catalogue_file, language):
    """The catalogue's texts in `language`, and that language's entry of the list."""
    catalogue = json.loads(Path(catalogue_file).read_text(encoding="utf-8"))
    entry = next(entry for entry in catalogue["languages"] if entry["code"] == language)
    return catalogue["texts"][language], entry


def texts_of(catalogue_file, language):
    """The texts the run looks for, from the catalogue in `language`."""
    texts, entry = catalogue_of(catalogue_file, language)
    return Texts(
        restart=texts["restartServer"],
        project=texts["projectAddress"],
        autostart=texts["autostartTitle"],
        running_title=texts["statusRunningTitle"],
        stopped=texts["serverStoppedAt"].split("%1")[0],
        checks=texts["checksTitle"] + ": ",
        more=texts["moreActions"],
        stop_item=texts["stopServerMenu"],
        stop_title=texts["stopDialogTitle"],
        stop_body=texts["stopDialogBody"],
        keep=texts["stopDialogKeep"],
        stop=texts["stopDialogConfirm"],
        tool_language=entry["toolLanguage"],
    )


_LIBEXEC = ("/usr/libexec", "/usr/lib/at-spi2-core")


def missing_tools():
    missing = [tool for tool in ("Xvfb", "dbus-run-session") if shutil.which(tool) is None]
    for program in ("at-spi-bus-launcher", "at-spi2-registryd"):
        if not any(os.access(os.path.join(d, program), os.X_OK) for d in _LIBEXEC):
            missing.append(program)
    if importlib.util.find_spec("gi") is None:
        missing.append(f"the gi module for {sys.executable}")
    else:
        import gi

        try:
            gi.require_version("Atspi", "2.0")
        except ValueError:
            missing.append("the Atspi 2.0 typelib")
    return missing


class Checks:
    def __init__(self):
        self.failed = 0

    def expect(self, ok, what, why=""):
        print(f"{'PASS' if ok else 'FAIL'}: {what}" + ("" if ok or not why else f" ({why})"))
        self.failed += not ok


def _named(nodes, name, roles):
    return [n for n in nodes if n.name == name and n.role in roles]


def _elsewhere(nodes, name):
    """Where a name shows up with another role, to say what the toolkit made of the control."""
    found = [n.role_name for n in nodes if n.name == name]
    return f"found as: {', '.join(found)}" if found else "no object has this name"


def check_page(nodes, texts, checks):
    from a11y_tree import PUSH_BUTTON, TEXT_ROLES, TOGGLE_ROLES, WINDOW_ROLES

    window = _named(nodes, WINDOW_TITLE, WINDOW_ROLES)
    checks.expect(bool(window), f"a frame or window named {WINDOW_TITLE!r}",
                  _elsewhere(nodes, WINDOW_TITLE))
    for name in (texts.restart, texts.project):
        checks.expect(bool(_named(nodes, name, {PUSH_BUTTON})), f"a push button named {name!r}",
                      _elsewhere(nodes, name))
    checks.expect(bool(_named(nodes, texts.autostart, TOGGLE_ROLES)),
                  f"a toggle (check box, toggle button or switch) named {texts.autostart!r}",
                  _elsewhere(nodes, texts.autostart))
    checks.expect(bool(_named(nodes, texts.running_title, TEXT_ROLES)),
                  f"the status title {texts.running_title!r} as a label or static text",
                  _elsewhere(nodes, texts.running_title))
    unnamed = [n for n in nodes if (n.role == PUSH_BUTTON or n.role in TOGGLE_ROLES)
               and not n.name.strip()]
    checks.expect(not unnamed, "every push button and toggle has a name",
                  "; ".join(n.line().strip() for n in unnamed))


def check_alerts_and_address(nodes, checks):
    """No empty alert stands in the tree; the exam machines' address is text, not a filler."""
    from a11y_tree import TEXT_ROLES
    from gi.repository import Atspi

    alerts = {Atspi.Role.ALERT, Atspi.Role.NOTIFICATION}
    empty = [n for n in nodes if n.role in alerts and not n.name.strip()]
    checks.expect(not empty, "no alert without a text is in the tree",
                  "; ".join(n.line().strip() for n in empty))
    addresses = [n for n in nodes if n.name.startswith("http://") and n.role != Atspi.Role.PUSH_BUTTON]
    textual = TEXT_ROLES | {Atspi.Role.TEXT}
    checks.expect(bool(addresses) and all(n.role in textual for n in addresses),
                  "the exam machines' address is text (a label or text)",
                  "; ".join(n.line().strip() for n in addresses) or "no address found")


def _find(app, condition, what, timeout=10):
    import a11y_tree

    def found():
        return next((n for n in a11y_tree.walk(app) if condition(n)), None)

    return a11y_tree.wait_for(what, found, timeout)


def check_checks_row(desktop, texts, checks):
    """The machine checks' row is told as folded or unfolded, never as checked, and follows a
    press."""
    import a11y_tree

    app = a11y_tree.application(desktop.panel.pid)
    row = _find(app, lambda n: n.name.startswith(texts.checks), f"the row {texts.checks!r}")
    checks.expect({"expandable", "collapsed"} <= row.states and "checked" not in row.states
                  and "expanded" not in row.states,
                  "the machine checks' row is expandable and collapsed, not checked", row.line())
    a11y_tree.press(row)
    try:
        row = _find(app, lambda n: n.name.startswith(texts.checks) and "expanded" in n.states,
                    "the row unfolded")
        checks.expect("collapsed" not in row.states and "checked" not in row.states,
                      "pressed, the row is expanded", row.line())
    except TimeoutError as error:
        checks.expect(False, "pressed, the row is expanded", str(error))
    a11y_tree.press(row)
    try:
        _find(app, lambda n: n.name.startswith(texts.checks) and "collapsed" in n.states,
              "the row folded again")
        checks.expect(True, "pressed again, the row is collapsed")
    except TimeoutError as error:
        checks.expect(False, "pressed again, the row is collapsed", str(error))


def check_stop_dialog(desktop, texts, checks):
    """The stop confirmation reads as it looks: its title, its warning, then its buttons."""
    import a11y_tree
    from a11y_tree import PUSH_BUTTON

    app = a11y_tree.application(desktop.panel.pid)
    more = _find(app, lambda n: n.role == PUSH_BUTTON and n.name == texts.more, texts.more)
    a11y_tree.press(more)
    item = _find(app, lambda n: n.name == texts.stop_item and "showing" in n.states,
                 f"the menu entry {texts.stop_item!r}")
    a11y_tree.press(item)
    _find(app, lambda n: n.role == PUSH_BUTTON and n.name == texts.keep and "showing" in n.states,
          f"the dialog's {texts.keep!r}")
    nodes = [n for n in a11y_tree.walk(app) if "showing" in n.states]
    names = [n.name for n in nodes]

    def first(condition):
        return next((i for i, n in enumerate(nodes) if condition(n)), None)

    title = first(lambda n: n.name == texts.stop_title)
    body = first(lambda n: n.name.startswith(texts.stop_body))
    keep = first(lambda n: n.role == PUSH_BUTTON and n.name == texts.keep)
    stop = first(lambda n: n.role == PUSH_BUTTON and n.name == texts.stop)
    in_order = None not in (title, body, keep, stop) and title < body < min(keep, stop)
    checks.expect(in_order, "the stop dialog reads title, warning, then its buttons",
                  f"at {title}, {body}, {keep}, {stop} of {names}")
    a11y_tree.press(nodes[keep] if keep is not None else more)
    try:
        a11y_tree.wait_for("the dialog closed", lambda: not any(
            n.name == texts.keep and "showing" in n.states for n in a11y_tree.walk(app)), 10)
    except TimeoutError as error:
        checks.expect(False, str(error))
    checks.expect(not any("stop" in call for call in desktop.calls()),
                  f"{texts.keep!r} stopped nothing", f"the tool ran {desktop.calls()}")


def read_main_page(desktop, texts, tree_file):
    """Waits for the panel's main page; the tree is written even when the page never comes."""
    import a11y_tree

    def panel():
        desktop.check_running()
        return a11y_tree.application(desktop.panel.pid)

    app = a11y_tree.wait_for("the panel on the AT-SPI desktop", panel, 30)

    def main_page():
        desktop.check_running()
        nodes = a11y_tree.walk(app)
        shown = any(n.role == a11y_tree.PUSH_BUTTON and n.name == texts.restart
                    and "showing" in n.states for n in nodes)
        return nodes if shown else None

    try:
        nodes = a11y_tree.wait_for(f"the main page ({texts.restart!r} shown)", main_page, 30)
    finally:
        tree_file.write_text(a11y_tree.dump(a11y_tree.walk(app)), encoding="utf-8")
        print(f"tree: {tree_file}")
    print(f"application: {nodes[0].name!r}, pid {desktop.panel.pid}")
    return nodes


def press_restart(desktop, nodes, texts, checks):
    import a11y_tree

    restart = next(n for n in nodes if n.role == a11y_tree.PUSH_BUTTON and n.name == texts.restart)
    accepted = a11y_tree.press(restart)
    wanted = ["--lang", texts.tool_language, "restart"]
    what = f"pressing {texts.restart!r} ran {' '.join(wanted)}"
    try:
        a11y_tree.wait_for("the restart run", lambda: wanted in desktop.calls(), 10)
        checks.expect(True, what)
    except TimeoutError:
        checks.expect(False, what, f"the action answered {accepted}; the tool ran {desktop.calls()}")


def _set_server(desktop, answering):
    """The simulated server stops (or runs again) by itself: its state file, between two reads."""
    state = json.loads((desktop.server / "state.json").read_text(encoding="utf-8"))
    state.update(running=answering, responding=answering)
    desktop.write_state(state)


def _pump(seconds, until=lambda: False):
    """Lets the AT-SPI events in, for `seconds` or until `until` holds; what `until` gave last."""
    import time

    from gi.repository import GLib

    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    found = until()
    while not found and time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.05)
        try:
            found = until()
        except GLib.Error:
            found = None
    return found


def check_stop_alert(desktop, texts, checks, attention_watch):
    """The server stops behind the panel's back: the alert shows, is read out once on the bus,
    and the window asks the X server for attention once."""
    import a11y_tree
    from gi.repository import Atspi, GLib

    heard = []

    def on_name(event):
        try:
            heard.append((event.source.get_role_name(), event.source.get_name() or ""))
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(on_name)
    listener.register("object:property-change:accessible-name")
    attention_log = desktop.watch_attention(attention_watch) if attention_watch else None
    try:
        _set_server(desktop, False)
        app = a11y_tree.application(desktop.panel.pid)

        def alert_shown():
            desktop.check_running()
            return [n for n in a11y_tree.walk(app)
                    if n.name.startswith(texts.stopped) and "showing" in n.states]

        shown = _pump(15, alert_shown)
        checks.expect(bool(shown), f"an alert starting {texts.stopped!r} shows after the stop",
                      "" if shown else "not there after 15 s")
        _pump(1)

        def said():
            return [(role, name) for role, name in heard if name.startswith(texts.stopped)]

        # The alert box, its text and the announcement each give their new name once.
        at_first = said()
        checks.expect(any(role in ("alert", "notification") for role, _ in at_first),
                      "the alert was read out on the accessibility bus, as an alert",
                      f"name changes heard: {heard}")
        # One more refresh of the status: the alert stays and is not read out again.
        _pump(6)
        checks.expect(said() == at_first, "it was not read out again at the next refresh",
                      f"at first: {at_first}; then: {said()}")
        if attention_log is not None:
            lines = attention_log.read_text().splitlines()
            asked = [line for line in lines if line.startswith("add ")]
            checks.expect(len(asked) == 1, "the window asked the X server for attention once",
                          f"the watch saw: {lines}")
    finally:
        listener.deregister("object:property-change:accessible-name")
        _set_server(desktop, True)


def run_panel(args):
    """Inside the private session: starts the panel, reads its tree, presses restart."""
    from panel_desktop import DesktopError, PanelDesktop, PanelEnded

    texts = texts_of(args.catalogue, args.lang)
    tree_file = Path(args.out) / f"panel-tree-{args.lang}.txt"
    log_file = Path(args.out) / f"panel-{args.lang}.log"
    for stale in (tree_file, log_file):
        stale.unlink(missing_ok=True)
    checks = Checks()
    try:
        with PanelDesktop(args.bundle, args.inside, args.lang) as desktop:
            try:
                nodes = read_main_page(desktop, texts, tree_file)
                check_page(nodes, texts, checks)
                check_alerts_and_address(nodes, checks)
                check_checks_row(desktop, texts, checks)
                check_stop_dialog(desktop, texts, checks)
                check_stop_alert(desktop, texts, checks, args.attention_watch)
                # Running again: the restart is back.
                nodes = read_main_page(desktop, texts, tree_file)
                press_restart(desktop, nodes, texts, checks)
            except (TimeoutError, PanelEnded) as error:
                checks.expect(False, str(error))
            finally:
                shutil.copyfile(desktop.panel_log, log_file)
    except DesktopError as error:
        checks.expect(False, str(error))
    last_output = []
    if log_file.exists():
        last_output = log_file.read_text(errors="replace").splitlines()[-30:]
    if checks.failed and last_output:
        print(f"--- the panel's last output ({log_file}):")
        print("\n".join(last_output))
    print(f"{args.lang}: {checks.failed} check(s) failed" if checks.failed else f"{args.lang}: ok")
    return 1 if checks.failed else 0


def run_isolated(args, script=__file__):
    """Outside: a private session around `script` (this one's run_panel by default), then a
    look for anything it left running."""
    from isolated_session import run_in_session

    missing = missing_tools()
    if missing:
        print(f"SKIPPED: missing {', '.join(missing)} (scripts/setup installs them)")
        return SKIPPED
    work = Path(tempfile.mkdtemp(prefix="proctyl-a11y-"))
    try:
        runtime = work / "runtime"
        runtime.mkdir(mode=0o700)
        environment = {k: v for k, v in os.environ.items()
                       if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY")}
        # The launcher puts its bus socket in the runtime folder; nothing lands in the real home.
        environment.update(XDG_RUNTIME_DIR=str(runtime), HOME=str(work),
                           GSETTINGS_BACKEND="memory")
        command = [sys.executable, os.path.abspath(script), "--inside", str(work / "run"),
                   "--bundle", os.path.abspath(args.bundle), "--out", os.path.abspath(args.out),
                   "--lang", args.lang, "--catalogue", os.path.abspath(args.catalogue)]
        if getattr(args, "attention_watch", None):
            command += ["--attention-watch", os.path.abspath(args.attention_watch)]
        (work / "run").mkdir()
        code, leftovers = run_in_session(command, environment, timeout=120)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if code is None:
        print("FAIL: the run did not end within 120 s and was killed")
    if leftovers:
        print("FAIL: still running after the session ended (killed now): "
              + ", ".join(f"{name} ({pid})" for pid, name in leftovers))
    return 0 if code == 0 and not leftovers else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bundle", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--lang", required=True)
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--attention-watch", help="tests/support/x_attention_watch.py")
    parser.add_argument("--inside", help=argparse.SUPPRESS)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    return run_panel(args) if args.inside else run_isolated(args)


if __name__ == "__main__":
    sys.exit(main())
