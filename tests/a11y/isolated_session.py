"""Runs a command inside a private D-Bus session and collects every process the session leaves.

The accessibility bus launcher and the registry are started by D-Bus activation, so they are not
our children. A process belongs to the run when it is in the session (setsid) the run starts, or
when its environment carries the run's mark (it left the session). After the run we wait until
none is left, and name and end any that keep running, instead of leaving buses behind. As a child
subreaper we get the orphans and reap them, so not even a zombie stays.
"""

import ctypes
import os
import signal
import subprocess
import sys
import time

_PR_SET_CHILD_SUBREAPER = 36
_MARK = "PROCTYL_A11Y_SESSION"


def _become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")


def _members(session, mark):
    """Processes of the run, zombies too, as (pid, command name, state)."""
    wanted = mark.encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as stat_file:
                stat = stat_file.read()
            # The command name may hold spaces and parentheses; the fields after the last ")"
            # do not: state, parent, process group, session.
            name = stat[stat.index("(") + 1 : stat.rindex(")")]
            fields = stat[stat.rindex(")") + 2 :].split()
            ours = int(fields[3]) == session
            if not ours:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    ours = wanted in environ.read().split(b"\0")
        except OSError:
            continue  # ended meanwhile, or not ours to read
        if ours:
            found.append((int(entry), name, fields[0]))
    return found


def _reap():
    try:
        while os.waitpid(-1, os.WNOHANG)[0] != 0:
            pass
    except ChildProcessError:
        pass


def _wait_for_end(session, mark, seconds):
    """Reaps until no process of the run is left; returns those still running after seconds."""
    deadline = time.monotonic() + seconds
    while True:
        _reap()
        left = _members(session, mark)
        if not left or time.monotonic() >= deadline:
            return [(pid, name) for pid, name, state in left if state != "Z"]
        time.sleep(0.05)


def run_in_session(command, environment, timeout):
    """Runs command under dbus-run-session.

    Returns (exit code or None on timeout, [(pid, name)] of processes that outlived the session
    by more than a few seconds; those have been killed).
    """
    _become_subreaper()
    token = f"{os.getpid()}-{time.time_ns()}"
    environment = {**environment, _MARK: token}
    mark = f"{_MARK}={token}"
    # Ended like an interrupt, so that the session is taken down on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    # A session of its own: it tells the run's processes apart, and an interrupt of ours is not
    # sent to it: we end it ourselves.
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
        leftovers = _wait_for_end(session.pid, mark, 5)
        for pid, _ in leftovers:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        _wait_for_end(session.pid, mark, 2)
    return code, leftovers
