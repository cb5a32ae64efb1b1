#!/usr/bin/env bash
# Builds the runner's benchmark and runs it under Wine, each case three times:
#   quiet    the test child writing nothing for 10 s: voluntary context switches of the
#            runner's process per second while it waits (goal: at most 2)
#   trickle  the child writing a 100-byte line every 5 ms for 10 s, as an archiver writes
#            a line per small file: the runner's processor time as a share of the wall time
#            (goal: at most 1 %)
#   trickle-no-pause  the same, reading again at once after a read that emptied the pipe
#   quiet-watched, trickle-watched  the quiet child and the trickle run as the item packing
#            runs the archiver, with the disk watched (the benchmark's folder as the archive's):
#            the wake-ups while the archiver is silent (goal: at most 2 a second) and the
#            processor share of a trickle with the watch on
#   once     the child writing one 100-byte line: the fixed cost of a run (starting the
#            interpreter and the child, the pipe), to set the other cases' processor time against
#   flood    the child writing 300,000 lines of 100 bytes at once, the output not kept: the
#            peak resident memory of the runner's process (goal: at most 32 MiB), and the
#            processor time of reading 30 MB as fast as the child writes it
#   bursts   200 bursts of 3,000 bytes 3 ms apart, gathered: a command that writes a lot is
#            not slowed down
# The processor share is the benchmark's own figure (GetProcessTimes around the call). The
# context switches (voluntary_ctxt_switches of every thread) and the peak memory (VmHWM)
# are read from /proc of the runner's Linux process while it runs: under Wine the Windows
# process is that Linux process. The switches are counted from 2 s after the start to 1.5 s
# before the last look, so starting the interpreter and ending are left out. The last column
# is the wineserver's processor time during the run (under Wine every request a process
# makes is also work for the server).
# Usage: bench/runner-cpu/run.sh [case...]   (all cases when none is named)
# RUNNER_PAUSE_MS=N sets the runner's pause after a short read in place of its own
# (kRunnerReadPauseMs), to compare values; RUNNER_LOOK_MS=N makes the watched cases look at
# the disk every N ms instead of as often as its free space asks (50: the looks of before).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$root/build/bench-runner-cpu
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all
export WINEPREFIX=${WINEPREFIX:-$out/wineprefix}

. "$root/bench/build-target.sh"
bench_build "$out" runner-cpu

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

# One look at a running process: seconds since the start, voluntary context switches of
# all its threads, VmHWM in KiB. Empty once the process has gone.
look() {
  local pid=$1 start=$2 switches hwm
  # The process may end between the looks: a missing file is no error (pipefail is on).
  switches=$({ cat /proc/"$pid"/task/*/status 2>/dev/null || true; } | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s + 0}')
  hwm=$(awk '/^VmHWM/ {print $2}' /proc/"$pid"/status 2>/dev/null || true)
  [ -n "$hwm" ] || return 0
  echo "$(awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN {printf "%.2f", n - s}') $switches $hwm"
}

# Runs runner-cpu.exe with the given arguments, looking at it every 0.25 s, and prints its
# line with the switches per second, the peak memory and the wineserver's time.
measure() {
  local looks=$out/looks.txt line t0 t1 start pid
  : > "$looks"
  t0=$(server_ticks)
  start=$(date +%s.%N)
  "$root/tools/wine-run.sh" "$out/bench/runner-cpu/runner-cpu.exe" "$@" > "$out/line.txt" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    look "$pid" "$start" >> "$looks"
    sleep 0.25
  done
  wait "$pid"
  t1=$(server_ticks)
  line=$(tr -d '\r' < "$out/line.txt")
  # shellcheck disable=SC2016  # awk's own variables
  awk -v line="$line" -v server="$(awk -v t="$((t1 - t0))" -v hz="$hz" 'BEGIN {printf "%.2f", t / hz}')" '
    { t[NR] = $1; s[NR] = $2; if ($3 > hwm) hwm = $3 }
    END {
      first = 0; last = 0
      for (i = 1; i <= NR; i++) if (!first && t[i] >= 2) first = i
      for (i = NR; i >= 1; i--) if (!last && t[i] <= t[NR] - 1.5) last = i
      rate = (first && last > first) ? sprintf("%.1f/s over %.1f s", (s[last] - s[first]) / (t[last] - t[first]), t[last] - t[first]) : "n/a"
      printf "%s; switches %s; VmHWM %.1f MiB; wineserver %s s\n", line, rate, hwm / 1024, server
    }' "$looks"
}

memory=$(awk '/^MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo)
echo "machine: $(nproc) processors, $memory memory, $(uname -sr)," \
  "$(/usr/lib/wine/wine64 --version)"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
bursts=()
for _ in $(seq 200); do bursts+=(fill:3000 sleep:3); done
pause=${RUNNER_PAUSE_MS:-built}
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(quiet quiet-watched trickle trickle-watched trickle-no-pause once flood bursts)
for case in "${cases[@]}"; do
  case $case in
    quiet) args=("$pause" discard sleep:10000) ;;
    quiet-watched) args=("$pause" watched sleep:10000) ;;
    trickle) args=("$pause" discard lines:2000:100:5) ;;
    trickle-watched) args=("$pause" watched lines:2000:100:5) ;;
    trickle-no-pause) args=(0 discard lines:2000:100:5) ;;
    once) args=("$pause" discard lines:1:100:0) ;;
    flood) args=("$pause" discard lines:300000:100:0) ;;
    bursts) args=("$pause" gather "${bursts[@]}") ;;
    *) echo "unknown case $case" >&2; exit 2 ;;
  esac
  echo "$case:"
  for _ in 1 2 3; do measure "${args[@]}"; done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
