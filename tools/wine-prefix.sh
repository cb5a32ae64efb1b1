#!/usr/bin/env bash
# start: creates the project's Wine prefix if needed and starts the one wineserver of the
# whole test run, with Wine's services, before any test: the server stays until stop, so
# no test's program is ever a server's first client, nor reaches a server that is ending
# after its last client (a server left to itself ends 3 s after that, and the next program
# then started a new one, or failed to start at all when it came as the old one went).
# The first client of a server starts Wine's services (services.exe and what it runs); they
# inherit that client's output and keep it open as long as the server lives, so here they
# get /dev/null: a pipe that ctest reads would stay open to the end of the run.
# stop: ends that server and its services, so that nothing outlives the run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build/windows/wineprefix}
export WINEDEBUG=-all LC_ALL=zh_CN.UTF-8 WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
server=/usr/lib/wine/wineserver64
[ -x "$server" ] || server=/usr/lib/wine/wineserver
case "${1:-}" in
  start)
    mkdir -p "$WINEPREFIX"
    # The session a new prefix is made in is not one to test in: its RPC service (rpcss, which
    # every out-of-process COM call needs) ends some 10 s after each start there and is started
    # again, so a class a local server registers is forgotten and its caller waits in vain
    # (E_NOINTERFACE after minutes; seen on every fresh prefix under Wine 8.0). A session
    # started on the prefix once it exists starts rpcss with the services, and it stays.
    boots=1
    [ -f "$WINEPREFIX/system.reg" ] || boots=2
    for _ in $(seq 1 "$boots"); do
      # A server of this prefix left by a run that was cut short would keep its own timeout.
      "$server" -k </dev/null >/dev/null 2>&1 || true
      "$server" -w </dev/null >/dev/null 2>&1 || true
      # -p without a number: the server never ends by itself; it is up when this returns.
      "$server" -p </dev/null >/dev/null 2>&1
      # Creates or updates the prefix and starts the services, as the server's first client.
      # Without address space randomisation, as tools/wine-run.sh starts every program: the
      # services live as long as the server.
      setarch "$(uname -m)" -R /usr/lib/wine/wine64 wineboot -i </dev/null >/dev/null 2>&1
    done ;;
  stop)
    "$server" -k </dev/null >/dev/null 2>&1 || true
    "$server" -w </dev/null >/dev/null 2>&1 || true ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
