# Sourced by test.sh and tools/repeat-test.sh, from the repository root: builds packer.exe and
# every test program, then starts the one Wine server (with Wine's services) the tests share
# and stops it when the calling script exits, printing how many test programs
# tools/wine-run.sh started once more (their main never ran) and the command line of each.
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all
export WINEPREFIX="$PWD/build/windows/wineprefix"

cmake --preset windows >/dev/null
cmake --build --preset windows
# tools/wine-run.sh writes each start it makes again beside the prefix.
restarts="$PWD/build/windows/wine-run-restarts.log"
rm -f "$restarts"
bash tools/wine-prefix.sh start
trap 'bash tools/wine-prefix.sh stop; echo "test programs started again by tools/wine-run.sh: $(cat "$restarts" 2>/dev/null | wc -l)"; cat "$restarts" 2>/dev/null || true' EXIT
