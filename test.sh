#!/usr/bin/env bash
# Builds packer.exe and every test program, then runs all tests under Wine.
# Installs what a fresh Debian 12 machine lacks first (needs root).
set -euo pipefail
cd "$(dirname "$0")"

bash tools/setup.sh
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all
export WINEPREFIX="$PWD/build/windows/wineprefix"

cmake --preset windows >/dev/null
cmake --build --preset windows
# Every test program that tools/wine-run.sh started again is written down here and counted
# at the end, whatever came of the run.
restarts="$PWD/build/windows/wine-run-restarts.log"
rm -f "$restarts"
bash tools/wine-prefix.sh start
trap 'bash tools/wine-prefix.sh stop; echo "test programs started again by tools/wine-run.sh: $(cat "$restarts" 2>/dev/null | wc -l)"; cat "$restarts" 2>/dev/null || true' EXIT
# Wine on these machines now and then fails to start a program (a test program, packer.exe,
# or the interpreter a test runs): most full runs saw one such start among their thousands.
# A test that fails is run once more, and ctest's output keeps the first failure for reading.
ctest --preset windows --repeat until-pass:2 "$@"
