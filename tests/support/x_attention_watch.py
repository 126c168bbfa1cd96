"""Writes down every request for attention that reaches the X server of $DISPLAY: the
_NET_WM_STATE client messages that add or remove _NET_WM_STATE_DEMANDS_ATTENTION, as a window
sends them to the root window for the window manager (Qt's QWindow::alert does, and so does
Wine's FlashWindowEx). Nothing else needs to run: no window manager has to act on them.

    x_attention_watch.py LOG

LOG gets "ready" once the watch is in place, then one line per message: "add 0x<window>" or
"remove 0x<window>". Runs until it is ended by a signal. Only the C library of X (libX11), through
ctypes, so it runs under any Python.
"""
import ctypes
import ctypes.util
import signal
import sys

_STRUCTURE_NOTIFY = 1 << 17
_SUBSTRUCTURE_NOTIFY = 1 << 19
_CLIENT_MESSAGE = 33
_REMOVE, _ADD, _TOGGLE = 0, 1, 2


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


def main():
    # Ended by the signal itself: a Python handler would run only once XNextEvent returns, and
    # libX11 waits again when its poll is interrupted, so with no further event the watch never
    # ended. Every line is already written (line buffering).
    signal.signal(signal.SIGTERM, signal.SIG_DFL)
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]

    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("x_attention_watch: cannot open the display")
    state = x.XInternAtom(display, b"_NET_WM_STATE", 0)
    attention = x.XInternAtom(display, b"_NET_WM_STATE_DEMANDS_ATTENTION", 0)
    x.XSelectInput(display, x.XDefaultRootWindow(display), _STRUCTURE_NOTIFY | _SUBSTRUCTURE_NOTIFY)
    x.XSync(display, 0)
    with open(sys.argv[1], "w", buffering=1) as log:
        log.write("ready\n")
        event = _Event()
        while True:
            x.XNextEvent(display, ctypes.byref(event))
            message = event.client
            if event.type != _CLIENT_MESSAGE or message.message_type != state:
                continue
            if attention not in (message.l[1] & 0xFFFFFFFF, message.l[2] & 0xFFFFFFFF):
                continue
            action = {_ADD: "add", _REMOVE: "remove", _TOGGLE: "toggle"}.get(message.l[0], "?")
            log.write(f"{action} 0x{message.window:x}\n")


if __name__ == "__main__":
    main()
