#!/usr/bin/env bash
# Hunts an intermittent fault: runs one test (a ctest name or regular expression) again and
# again until it fails, at most N times (100 by default), in the build test.sh makes and
# under one Wine server, as test.sh runs it. Test programs that tools/wine-run.sh started
# once more (their main never ran) are counted at the end, as test.sh counts them.
# Usage: tools/repeat-test.sh <test name or regex> [N]
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then echo "usage: $0 <test name or regex> [N]" >&2; exit 2; fi
cd "$(dirname "$0")/.."
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all
export WINEPREFIX="$PWD/build/windows/wineprefix"
cmake --preset windows >/dev/null
cmake --build --preset windows
restarts="$PWD/build/windows/wine-run-restarts.log"
rm -f "$restarts"
bash tools/wine-prefix.sh start
trap 'bash tools/wine-prefix.sh stop; echo "test programs started again by tools/wine-run.sh: $(cat "$restarts" 2>/dev/null | wc -l)"; cat "$restarts" 2>/dev/null || true' EXIT
ctest --preset windows -R "$1" --repeat "until-fail:${2:-100}" --output-on-failure
