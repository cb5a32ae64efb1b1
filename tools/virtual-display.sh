#!/usr/bin/env bash
# start N PIDFILE: starts a virtual X server (Xvfb) on display :N unless one answers there
# already, and waits until it takes connections; its process id goes to PIDFILE.
# stop PIDFILE: ends the server that start began.
# The progress icon's tests need it: Wine shows a notification area only on an X display.
set -euo pipefail
case "${1:-}" in
  start)
    display=$2 pidfile=$3
    socket=/tmp/.X11-unix/X$display
    command -v Xvfb >/dev/null || { echo "virtual-display: no Xvfb (tools/setup.sh installs it)" >&2; exit 1; }
    if [ -S "$socket" ] && [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then exit 0; fi
    rm -f "/tmp/.X$display-lock" "$socket"
    setsid Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
    echo $! > "$pidfile"
    for _ in $(seq 1 200); do
      [ -S "$socket" ] && exit 0
      kill -0 "$(cat "$pidfile")" 2>/dev/null || { echo "virtual-display: Xvfb :$display ended at once" >&2; exit 1; }
      sleep 0.05
    done
    echo "virtual-display: Xvfb :$display takes no connections after 10 s" >&2; exit 1 ;;
  stop)
    pidfile=$2
    [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null || true
    rm -f "$pidfile" ;;
  *) echo "usage: $0 start N PIDFILE | stop PIDFILE" >&2; exit 2 ;;
esac
