#!/usr/bin/env bash
# Builds the runner's processor-share benchmark and runs it under Wine, each case three
# times with the runner's idle wait ("built") and three times polling without any wait
# ("0"): the test child writing nothing for 5 s, then the child writing 200 bursts of
# 3,000 bytes 3 ms apart. Prints the machine and every figure, with the wineserver's
# processor time for each run (under Wine each poll is also work for the server).
# Usage: bench/runner-cpu/run.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$root/build/bench-runner-cpu
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all
export WINEPREFIX=${WINEPREFIX:-$out/wineprefix}

cmake -S "$here" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out" -j2 >/dev/null
bash "$root/tools/wine-prefix.sh" start
trap 'bash "$root/tools/wine-prefix.sh" stop' EXIT

# The wineserver of this prefix, found by its environment (other prefixes may be running).
server=""
for pid in $(pgrep -x wineserver64 || true); do
  if (tr '\0' '\n' < "/proc/$pid/environ") 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
    server=$pid
  fi
done
server_ticks() {
  if [ -n "$server" ]; then awk '{print $14 + $15}' "/proc/$server/stat" 2>/dev/null || echo 0; else echo 0; fi
}
hz=$(getconf CLK_TCK)

memory=$(awk '/^MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo)
echo "machine: $(nproc) processors, $memory memory, $(uname -sr)," \
  "$(/usr/lib/wine/wine64 --version)"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
bursts=$(for _ in $(seq 200); do printf 'fill:3000 sleep:3 '; done)
for child in "sleep:5000" "$bursts"; do
  for wait in built 0; do
    for _ in 1 2 3; do
      t0=$(server_ticks)
      # shellcheck disable=SC2086  # the child's arguments are meant to split
      line=$("$root/tools/wine-run.sh" "$out/runner-cpu.exe" "$wait" $child | tr -d '\r')
      t1=$(server_ticks)
      echo "$line; wineserver $(awk -v t="$((t1 - t0))" -v hz="$hz" 'BEGIN {printf "%.2f", t / hz}') s"
    done
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
