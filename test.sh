#!/usr/bin/env bash
# Builds packer.exe and every test program, then runs all tests under Wine, each once: a
# test that fails fails the run, however rarely it does.
# Installs what a fresh Debian 12 machine lacks first (needs root).
set -euo pipefail
cd "$(dirname "$0")"

bash tools/setup.sh
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all
export WINEPREFIX="$PWD/build/windows/wineprefix"

cmake --preset windows >/dev/null
cmake --build --preset windows
# The one start that is made again, a test program whose main never ran (tools/wine-run.sh),
# is written down here and counted at the end, whatever came of the run.
restarts="$PWD/build/windows/wine-run-restarts.log"
rm -f "$restarts"
# One Wine server, with Wine's services, for the whole run (tools/wine-prefix.sh).
bash tools/wine-prefix.sh start
trap 'bash tools/wine-prefix.sh stop; echo "test programs started again by tools/wine-run.sh: $(cat "$restarts" 2>/dev/null | wc -l)"; cat "$restarts" 2>/dev/null || true' EXIT
ctest --preset windows "$@"
