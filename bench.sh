#!/usr/bin/env bash
# The benchmarks; not part of the tests. Goals, commands and results: docs/benchmarks.md.
#   ./bench.sh packing [options]  packer.exe against the same archiver line run without it,
#                                 and its own processor time and peak memory, on a ~200 MB
#                                 corpus, 200,000 small files and a 1-byte file. About 45
#                                 minutes with the defaults. Options (bench/packing/measure.py):
#                                 --rounds N (5)  --tiny-rounds N (10)  --files N (200000)
#                                 --corpus-mb N (200)  --quiet-wait MINUTES (15)
#                                 --quiet-below LOAD (1.0)
#                                 Then the storing benchmark below, with its defaults.
#   ./bench.sh storing [options]  storing what cannot shrink against compressing everything,
#                                 on a folder such as users share (~275 MB), a folder of text
#                                 (~160 MB) and 200,000 small files; the decision's own cost.
#                                 About 25 minutes. Options (bench/packing/storing.py):
#                                 --rounds N (3)  --files N (200000)  --shared-mb N  --text-mb N
#   ./bench.sh runner [options]   the runner's processor share, wake-ups and memory with
#                                 stand-in archivers (bench/runner-cpu/run.sh and its options).
#   ./bench.sh check [options]    the check that an archive is whole, on 200,000 files of
#                                 2 GiB in all, in one piece and as volumes, against the
#                                 archiver's own time (bench/archive-check/run.sh and its options).
#   ./bench.sh all [options]      packing and runner, the options going to the packing benchmark.
# Installs what is missing first (tools/setup.sh, needs root). The packing benchmark builds
# into build/bench (PACKER_BENCH_BUILD) with a Wine prefix of its own there.
set -euo pipefail
cd "$(dirname "$0")"

usage() { sed -n '2,/^# Installs/p' "$0" | sed 's/^# \{0,1\}//' | sed '$d' >&2; }

# Builds packer.exe, the bridge and the benchmark's programs into the benchmark's build
# folder and keeps a wineserver of its prefix up until the calling subshell ends.
prepare() {
  local toolchain
  toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"
  export WINEPREFIX="$PWD/$build/wineprefix"

  echo "bench: building packer.exe, the bridge and the benchmark's programs in $build"
  # An empty PACKER_ARCHIVER embeds the Wine bridge, the only archiver that runs here.
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DPACKER_ARCHIVER= >/dev/null
  cmake --build "$build" -j2 --target packer rarbridge measure-run wmi-cost sampling-cost >/dev/null

  # The server wine-prefix.sh starts stays until stop, so every run finds it and its
  # processor time can be read.
  bash tools/wine-prefix.sh start
  trap 'bash tools/wine-prefix.sh stop' EXIT
}

build=${PACKER_BENCH_BUILD:-build/bench}

packing() {
  local start_load
  start_load=$(cut -d' ' -f1-3 /proc/loadavg)
  prepare
  # -B: no bytecode caches in the source tree.
  python3 -B bench/packing/measure.py --build "$build" --start-load "$start_load" "$@"
  python3 -B bench/packing/storing.py --build "$build"
}

storing() {
  prepare
  python3 -B bench/packing/storing.py --build "$build" "$@"
}

runner() {
  bash bench/runner-cpu/run.sh "$@"
}

check() {
  bash bench/archive-check/run.sh "$@"
}

which=${1:-}
[ $# -gt 0 ] && shift
case "$which" in
  packing|storing|runner|check|all) ;;
  *) usage; exit 2 ;;
esac

bash tools/setup.sh
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all
# Each benchmark in a subshell of its own, so its Wine prefix is stopped before the next.
case "$which" in
  packing) (packing "$@") ;;
  storing) (storing "$@") ;;
  runner) (runner "$@") ;;
  check) (check "$@") ;;
  all) (packing "$@") && (runner) ;;
esac
