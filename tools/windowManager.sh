#!/usr/bin/env bash
# Starts or stops a small window manager on the current X display, for tests and
# scripts that open real windows under Xvfb: JUCE 7.0.5 fails with BadAtom on a
# display without one (it asks for window-manager atoms that only a window manager
# creates).
#
#   windowManager.sh start PIDFILE   start one in the background, remember its id
#   windowManager.sh stop PIDFILE    stop the one started with that file
#   windowManager.sh run COMMAND...  run a command with one running, then stop it
#
# Without a display it does nothing (the tests that need a window then fail on
# their own, telling why).
set -euo pipefail

wm=evilwm

start() {
    [ -n "${DISPLAY:-}" ] || { echo "windowManager.sh: no DISPLAY, nothing started"; return 0; }
    command -v "$wm" >/dev/null || { echo "windowManager.sh: $wm is not installed (tools/installDependencies.sh)" >&2; return 1; }
    # "fixed" is the one core font every X server has.
    "$wm" -fn fixed >/dev/null 2>&1 &
    echo $! > "$1"
    # It has interned its atoms once it is up; give it a moment.
    sleep 0.5
}

stop() {
    [ -f "$1" ] || return 0
    kill "$(cat "$1")" 2>/dev/null || true
    rm -f "$1"
}

case "${1:-}" in
    start) start "$2" ;;
    stop) stop "$2" ;;
    run)
        shift
        pidfile="$(mktemp)"
        start "$pidfile"
        trap 'stop "$pidfile"' EXIT
        "$@"
        ;;
    *) echo "usage: $0 start PIDFILE | stop PIDFILE | run COMMAND..." >&2; exit 2 ;;
esac
