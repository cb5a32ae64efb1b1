#!/usr/bin/env bash
# Runs a Windows program under the 64-bit Wine loader with the project's environment:
# its own prefix, code page 936 (zh_CN.UTF-8) and no Wine diagnostics.
# The `wine` wrapper may choose the 32-bit loader, which cannot start on these machines.
# A caller reading a pipe (ctest) gets the program's output once it has ended, through a
# file: a Wine process that outlives the program may hold the program's output open (the
# desktop's shell, explorer.exe, which the first program with a window on a desktop starts,
# keeps its standard error), and a reader of a pipe would wait for it, not for the program.
# Output to a file or a terminal goes there directly, and the loader takes this process's place.
# The loader runs without address space randomisation (setarch -R, inherited by every process
# it starts): with it, about one start in seven thousand fails before the program runs, when
# the kernel has put something where Wine maps the shared user data ("failed to map the shared
# user data: c0000018"); a program that cmd.exe starts then fails with 9009 as a missing one.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
loader=(setarch "$(uname -m)" -R /usr/lib/wine/wine64)
export WINEPREFIX=${WINEPREFIX:-$here/build/windows/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export LC_ALL=${PACKER_LC_ALL:-zh_CN.UTF-8}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
[ -p /dev/stdout ] || exec "${loader[@]}" "$@"
output=$(mktemp)
trap 'rm -f "$output"' EXIT
"${loader[@]}" "$@" >"$output" 2>&1
status=$?
# A test program (test_*.exe, the GoogleTest programs ctest runs and lists its tests with)
# that failed before its main ran (no "Running main()" line) ran no test: Wine failed to
# start it. That is the one failure started once more; every other one fails the test.
# Each such start is written down where test.sh counts them at the end of the run, and what
# the first start printed goes to standard error, where a test's log still shows it and a
# listing of the program's tests is not mixed up with it.
program=$(basename -- "${1:-}")
if [ "$status" -ne 0 ] && [[ "$program" == test_*.exe ]] && ! grep -aq '^Running main() from' "$output"; then
  cat "$output" >&2
  echo "wine-run: Wine did not start the program's main (exit $status); starting it once more" >&2
  echo "$(date '+%F %T') exit $status: $*" >> "$(dirname "$WINEPREFIX")/wine-run-restarts.log" || true
  "${loader[@]}" "$@" >"$output" 2>&1
  status=$?
fi
cat "$output"
exit "$status"
