#!/usr/bin/env bash
# Runs a Windows program under the 64-bit Wine loader with the project's environment:
# its own prefix, code page 936 (zh_CN.UTF-8) and no Wine diagnostics.
# The `wine` wrapper may choose the 32-bit loader, which cannot start on these machines.
# The program's output goes to a file and is passed on once it has ended: the first program
# of a Wine server starts Wine's services, which inherit its output and keep it open as long
# as that server lives, so a caller reading a pipe (ctest) would wait for them, not for it.
# Output to a file or a terminal goes there directly, and the loader takes this process's place.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build/windows/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export LC_ALL=${PACKER_LC_ALL:-zh_CN.UTF-8}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
[ -p /dev/stdout ] || exec /usr/lib/wine/wine64 "$@"
output=$(mktemp)
trap 'rm -f "$output"' EXIT
/usr/lib/wine/wine64 "$@" >"$output" 2>&1
status=$?
# A test program (test_*.exe, the GoogleTest programs ctest runs and lists its tests with)
# that failed in one of these ways did not fail a test, Wine or the display failed it, so it
# is started once more. What the first start printed goes to standard error, where a test's
# log still shows it and a listing of the program's tests is not mixed up with it:
# - its main never ran (no "Running main()" line): Wine failed to start it, as when it reached
#   a wineserver that was just ending after its last client, or it ended before writing a byte;
# - a Wine process of the run lost its wineserver ("wine client error"), was ended by an X
#   protocol error ("X Error of failed request", seen as a program made its first window) or
#   by the Linux loader as it exited ("Inconsistency detected by ld.so").
program=$(basename -- "${1:-}")
if [ "$status" -ne 0 ] && [[ "$program" == test_*.exe ]] &&
   { ! grep -aq '^Running main() from' "$output" ||
     grep -aq -e '^wine client error' -e '^X Error of failed request' -e '^Inconsistency detected by ld.so' \
       "$output"; }; then
  cat "$output" >&2
  echo "wine-run: Wine or the display failed the program (exit $status); starting it again" >&2
  # Every restart is counted where test.sh reads them, so a run shows how many it took.
  echo "$(date '+%F %T') exit $status: $*" >> "$(dirname "$WINEPREFIX")/wine-run-restarts.log" || true
  /usr/lib/wine/wine64 "$@" >"$output" 2>&1
  status=$?
fi
cat "$output"
exit "$status"
