#!/usr/bin/env bash
# The packing benchmark: how much time packer.exe adds to the archiver's own time.
# Installs what is missing (tools/setup.sh, needs root), builds packer.exe, the archiver
# stand-ins and the benchmark's helpers into build/bench (tests off), writes a fixed
# ~200 MB corpus there, then measures under Wine with a prefix of its own and writes the
# results into docs/benchmarks.md. Not part of the tests; takes 30-60 minutes.
# Usage: ./bench.sh [--runs N] [--tiny-runs N] [--quiet-wait MINUTES] [--quiet-below LOAD]
#   --quiet-wait: how long to wait for the load average to fall below --quiet-below (1.0)
#   before measuring (default 15 min; 0 measures at once).
set -euo pipefail
cd "$(dirname "$0")"
start_load=$(cut -d' ' -f1-3 /proc/loadavg)

bash tools/setup.sh
build=${PACKER_BENCH_BUILD:-build/bench}
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all
export WINEPREFIX="$PWD/$build/wineprefix"
toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"

echo "bench: building packer.exe and the tools in $build"
# An empty PACKER_ARCHIVER embeds the Wine bridge, the only archiver that runs here.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DPACKER_ARCHIVER= >/dev/null
cmake --build "$build" -j2 --target packer rarbridge rarrecorder measure-run wmi-cost >/dev/null

echo "bench: corpus"
corpus=$(python3 bench/packing/make_corpus.py "$build/corpus" "$build/corpus.stamp")
echo "  $corpus"
mkdir -p "$build/tiny"
printf 'x' > "$build/tiny/单字节.txt"

bash tools/wine-prefix.sh start
trap 'bash tools/wine-prefix.sh stop' EXIT
python3 bench/packing/measure.py --build "$build" --helpers "$build/bench/packing" \
  --corpus "$build/corpus" --corpus-description "$corpus" --tiny "$build/tiny/单字节.txt" \
  --doc docs/benchmarks.md --start-load "$start_load" "$@"
