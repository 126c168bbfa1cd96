#!/usr/bin/env bash
# The Wine session the Windows tests run in: Xvfb, a private prefix and one warm wineserver kept
# alive by a hidden keeper window, so each test starts its programs in a fraction of a second.
#
#   wine_session.sh start KEEPER_EXE [URL_RECORDER_EXE [POWERSHELL_FOLDER]]
#                                      starts Xvfb, prepares the prefix, starts the keeper; makes
#                                      the recorder the prefix's handler of web and mail addresses
#                                      and of folders; puts the stand-in powershell.exe (and the
#                                      DLLs beside it) where Windows keeps its PowerShell
#   wine_session.sh run PROGRAM [ARG...]   runs a Windows program in the session
#   wine_session.sh run-then-restart PROGRAM [ARG...]
#                                      as run, then starts the wineserver and the keeper anew:
#                                      for a program that changes what the wineserver keeps for
#                                      every later program (a virtual desktop's monitors)
#   wine_session.sh env                the session's variables, as shell exports (for eval)
#   wine_session.sh stop               ends the keeper, the wineserver and Xvfb
#
# PROCTYL_WINE_DIR names the session's folder (prefix, display number, logs); PROCTYL_WINE_XVFB,
# when set, gives the X server's screens in place of the one large screen.
set -euo pipefail

dir=${PROCTYL_WINE_DIR:?PROCTYL_WINE_DIR names the session folder}
wine_bin=/usr/lib/wine
# Wine without address randomisation, and so every program it starts: this Wine has no preloader
# to hold the fixed addresses a Windows process needs, and about one start in three thousand
# found the shared user data's address already taken ("failed to map the shared user data:
# c0000018"); CreateProcessW then failed with error 1359 (internal error).
wine64=(setarch "$(uname -m)" --addr-no-randomize "$wine_bin/wine64")
mkdir -p "$dir"

export WINEPREFIX="$dir/prefix"
export WINEDEBUG=-all
# No .NET or HTML installers in the prefix, and no debugger dialog that would hang a test.
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
# Without it, Wine mangles non-ASCII command lines.
export LANG=C.UTF-8
unset WINELOADER WINESERVER

use_display() {
    [ -s "$dir/display" ] || { echo "wine_session: no session; run 'start' first" >&2; exit 1; }
    export DISPLAY=":$(cat "$dir/display")"
}

stop_session() {
    if [ -s "$dir/display" ]; then
        DISPLAY=":$(cat "$dir/display")" "$wine_bin/wineserver" -k 2>/dev/null || true
        "$wine_bin/wineserver" -w 2>/dev/null || true
    fi
    if [ -s "$dir/xvfb.pid" ]; then
        kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
    fi
    rm -f "$dir/display" "$dir/xvfb.pid"
}

case "${1:-}" in
start)
    keeper=${2:?the keeper program}
    stop_session
    # Larger than the largest window (1330 x 1435 at 17, 17); -displayfd picks a free display.
    # -noreset: a server that resets when its last client leaves turns away a program that
    # connects meanwhile, such as the next test's.
    exec 3>"$dir/display"
    # shellcheck disable=SC2086  # the options are words for Xvfb
    setsid Xvfb -displayfd 3 ${PROCTYL_WINE_XVFB:--screen 0 2560x1600x24} -nolisten tcp -noreset \
        </dev/null >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.1
    done
    use_display
    if [ ! -d "$WINEPREFIX/drive_c" ]; then
        "${wine64[@]}" wineboot --init >"$dir/wineboot.log" 2>&1
    fi
    # No window manager: Wine places and frames the windows itself, exactly where asked.
    cat >"$dir/settings.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Decorated"="N"
"Managed"="N"

[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:00000060

[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize]
"AppsUseLightTheme"=-
REG
    "${wine64[@]}" regedit /S "$dir/settings.reg" \
        >>"$dir/wineboot.log" 2>&1
    recorder=${3:-}
    if [ -n "$recorder" ]; then
        # The recorder's command as a .reg string: its Windows path on drive Z:, then "%1".
        command=$(printf '"Z:%s" "%%1"' "${recorder//\//\\}")
        value=$(printf '%s' "$command" | sed 's/\\/\\\\/g; s/"/\\"/g')
        {
            printf 'Windows Registry Editor Version 5.00\n\n'
            for class in http https mailto Folder; do
                printf '[HKEY_CLASSES_ROOT\\%s\\shell\\open\\command]\n@="%s"\n\n' "$class" "$value"
            done
            # Wine would also ask the folder window over DDE, which the recorder does not answer.
            printf '[-HKEY_CLASSES_ROOT\\Folder\\shell\\open\\ddeexec]\n'
        } >"$dir/handlers.reg"
        "${wine64[@]}" regedit /S "$dir/handlers.reg" >>"$dir/wineboot.log" 2>&1
    fi
    printf '%s' "$keeper" >"$dir/keeper.path"
    powershell=${4:-}
    if [ -n "$powershell" ]; then
        # The panel starts PowerShell by this path only, as it starts Windows' own; Wine's stub
        # there makes way for the stand-in.
        system_powershell="$WINEPREFIX/drive_c/windows/system32/WindowsPowerShell/v1.0"
        mkdir -p "$system_powershell"
        cp -f "$powershell"/*.exe "$powershell"/*.dll "$system_powershell/"
    fi
    setsid "${wine64[@]}" "$keeper" </dev/null >"$dir/keeper.log" 2>&1 &
    echo "wine_session: display $DISPLAY, prefix $WINEPREFIX"
    ;;
run)
    shift
    use_display
    # Wine's console server for the console programs that a test starts (the host tool) keeps
    # the standard streams it inherited open after the test ends; through a file, the caller
    # (ctest) waits only for the test itself.
    output=$(mktemp "$dir/run.XXXXXX")
    status=0
    "${wine64[@]}" "$@" >"$output" 2>&1 </dev/null || status=$?
    cat "$output"
    rm -f "$output"
    exit "$status"
    ;;
run-then-restart)
    # A virtual desktop that a program makes leaves its monitor in the wineserver's display
    # settings: every later program would see its size and its taskbar. A new wineserver reads
    # the X screen's own again. The registry is saved when the wineserver ends.
    shift
    use_display
    output=$(mktemp "$dir/run.XXXXXX")
    status=0
    "${wine64[@]}" "$@" >"$output" 2>&1 </dev/null || status=$?
    cat "$output"
    rm -f "$output"
    "$wine_bin/wineserver" -k 2>/dev/null || true
    "$wine_bin/wineserver" -w 2>/dev/null || true
    setsid "${wine64[@]}" "$(cat "$dir/keeper.path")" </dev/null >>"$dir/keeper.log" 2>&1 &
    exit "$status"
    ;;
run-watching-attention)
    # run-watching-attention WATCH_SCRIPT LOG PROGRAM [ARG...]: as run, with the X server's
    # requests for attention written to LOG (PROCTYL_ATTENTION_LOG for the program).
    watch_script=$2 log=$3
    shift 3
    use_display
    rm -f "$log"
    python3 "$watch_script" "$log" &
    watch=$!
    for _ in $(seq 100); do
        [ -s "$log" ] && break
        sleep 0.1
    done
    output=$(mktemp "$dir/run.XXXXXX")
    status=0
    PROCTYL_ATTENTION_LOG="$log" "${wine64[@]}" "$@" >"$output" 2>&1 </dev/null || status=$?
    kill "$watch" 2>/dev/null || true
    wait "$watch" 2>/dev/null || true
    cat "$output"
    rm -f "$output"
    exit "$status"
    ;;
env)
    use_display
    for name in WINEPREFIX WINEDEBUG WINEDLLOVERRIDES LANG DISPLAY; do
        printf 'export %s=%q\n' "$name" "${!name}"
    done
    ;;
stop)
    stop_session
    ;;
*)
    echo "usage: wine_session.sh start KEEPER_EXE [URL_RECORDER_EXE [POWERSHELL_FOLDER]] | run PROGRAM [ARG...] | run-then-restart PROGRAM [ARG...] | run-watching-attention WATCH LOG PROGRAM [ARG...] | env | stop" >&2
    exit 2
    ;;
esac
