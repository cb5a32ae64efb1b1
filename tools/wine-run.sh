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
# A test program whose main never ran (no "Running main()" line) did not fail a test: Wine
# failed to start it, as when it reached a wineserver that was just ending after its last
# client ("wine client error: recvmsg") or ended before writing a byte. Such a program is
# started once more; what the first start printed is passed on first.
if [ "$status" -ne 0 ] && [ "${PACKER_TEST_PROGRAM:-}" = 1 ] && ! grep -q '^Running main() from' "$output"; then
  cat "$output"
  echo "wine-run: the program did not start (exit $status); starting it again" >&2
  /usr/lib/wine/wine64 "$@" >"$output" 2>&1
  status=$?
fi
cat "$output"
exit "$status"
