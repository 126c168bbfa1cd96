"""The panel's accessibility tree as a screen reader reads it over AT-SPI."""

import time
from dataclasses import dataclass, field

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PUSH_BUTTON = Atspi.Role.PUSH_BUTTON
# A switch is announced as on/off only with one of these roles; a push button has no such state.
TOGGLE_ROLES = {Atspi.Role.CHECK_BOX, Atspi.Role.TOGGLE_BUTTON}
if hasattr(Atspi.Role, "SWITCH"):
    TOGGLE_ROLES.add(Atspi.Role.SWITCH)
TEXT_ROLES = {Atspi.Role.LABEL, Atspi.Role.STATIC}
WINDOW_ROLES = {Atspi.Role.FRAME, Atspi.Role.WINDOW}
_PRESS_ACTIONS = ("press", "click")


@dataclass
class Node:
    depth: int
    role: Atspi.Role
    role_name: str
    name: str
    states: frozenset
    actions: tuple
    accessible: Atspi.Accessible = field(repr=False, compare=False)

    def line(self):
        states = ", ".join(sorted(self.states))
        text = f"{'  ' * self.depth}{self.role_name} {self.name!r} [{states}]"
        if self.actions:
            text += f" actions: {', '.join(self.actions)}"
        return text


def wait_for(what, probe, timeout):
    """Polls probe until it returns something true; raises TimeoutError naming what was awaited."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except GLib.Error:
            found = None  # the application is still setting up its objects
        if found:
            return found
        if time.monotonic() >= deadline:
            raise TimeoutError(f"{what}: not there after {timeout} s")
        time.sleep(0.1)


def application(pid):
    """The application object of process pid on the AT-SPI desktop, or None."""
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            # Every read goes to the application: a cached name would hide a change.
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def _actions(accessible):
    if "Action" not in accessible.get_interfaces():
        return ()
    return tuple(accessible.get_action_name(i) for i in range(accessible.get_n_actions()))


def walk(root):
    """Every object under root, depth first, as Nodes. Objects that vanish mid-walk are skipped."""
    nodes = []

    def visit(accessible, depth):
        try:
            node = Node(
                depth,
                accessible.get_role(),
                accessible.get_role_name(),
                accessible.get_name() or "",
                frozenset(s.value_nick for s in accessible.get_state_set().get_states()),
                _actions(accessible),
                accessible,
            )
            count = accessible.get_child_count()
        except GLib.Error:
            return
        nodes.append(node)
        for index in range(count):
            try:
                child = accessible.get_child_at_index(index)
            except GLib.Error:
                continue
            if child is not None:
                visit(child, depth + 1)

    visit(root, 0)
    return nodes


def dump(nodes):
    return "".join(node.line() + "\n" for node in nodes)


def press(node):
    """Runs the object's press action, whichever name the toolkit gives it."""
    for index, name in enumerate(node.actions):
        if name.lower() in _PRESS_ACTIONS:
            return node.accessible.do_action(index)
    raise LookupError(f"{node.role_name} {node.name!r} has no press action: {node.actions}")
