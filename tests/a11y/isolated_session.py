"""Runs a command inside a private D-Bus session and collects every process the session leaves.

The accessibility bus launcher and the registry are started by D-Bus activation, so they are not
our children. As a child subreaper we inherit them once their parents end: then we can wait for
them, and name and end any that keep running, instead of leaving buses behind.
"""

import ctypes
import os
import signal
import subprocess
import sys
import time

_PR_SET_CHILD_SUBREAPER = 36


def _become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")


def _running_children():
    """Our live children as (pid, command name); zombies are left to the reaping loop."""
    me = os.getpid()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as stat_file:
                stat = stat_file.read()
        except OSError:
            continue
        # The command name may hold spaces and parentheses; the fields after the last ")" do not.
        name = stat[stat.index("(") + 1 : stat.rindex(")")]
        state, parent = stat[stat.rindex(")") + 2 :].split()[:2]
        if int(parent) == me and state != "Z":
            found.append((int(entry), name))
    return found


def _reap_until(deadline):
    """Reaps children until none is left or the deadline passes; returns those still running."""
    while True:
        try:
            while os.waitpid(-1, os.WNOHANG)[0] != 0:
                pass
        except ChildProcessError:
            return []
        if time.monotonic() >= deadline:
            return _running_children()
        time.sleep(0.05)


def run_in_session(command, environment, timeout):
    """Runs command under dbus-run-session.

    Returns (exit code or None on timeout, [(pid, name)] of processes that outlived the session
    by more than a few seconds; those have been killed).
    """
    _become_subreaper()
    # Ended like an interrupt, so that the session is taken down on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    # A session of its own: an interrupt of ours is not sent to it, we end it ourselves.
    session = subprocess.Popen(
        ["dbus-run-session", "--", *command], env=environment, start_new_session=True
    )
    code = None
    try:
        code = session.wait(timeout)
    except subprocess.TimeoutExpired:
        pass
    finally:
        if code is None:
            try:
                os.killpg(session.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            session.wait()
        # The launcher notices the session bus is gone and takes its bus down with it.
        leftovers = _reap_until(time.monotonic() + 5)
        for pid, _ in leftovers:
            os.kill(pid, signal.SIGKILL)
        _reap_until(time.monotonic() + 2)
    return code, leftovers
