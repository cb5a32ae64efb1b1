#!/usr/bin/env bash
# Hunts an intermittent fault: runs one test (a ctest name or regular expression) again and
# again until it fails, at most N times (100 by default), in the build test.sh makes.
# Usage: tools/repeat-test.sh <test name or regex> [N]
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then echo "usage: $0 <test name or regex> [N]" >&2; exit 2; fi
cd "$(dirname "$0")/.."
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all
export WINEPREFIX="$PWD/build/windows/wineprefix"
cmake --preset windows >/dev/null
cmake --build --preset windows
bash tools/wine-prefix.sh start
trap 'bash tools/wine-prefix.sh stop' EXIT
ctest --preset windows -R "$1" --repeat "until-fail:${2:-100}" --output-on-failure
