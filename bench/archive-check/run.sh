#!/usr/bin/env bash
# The cost of the check that an archive is whole, which packer.exe makes on every archive
# before it gets its name: archive-check.exe (the product's IsWholeArchive) inside Wine on
# archives of the Linux archiver, against the archiver's own time for the same archive.
#   items    FILES files (default 200,000) of BYTES bytes in all (default 2 GiB), in folders
#            of 1,000, random bytes (the check reads headers only, so content changes nothing
#            but the data areas' sizes); made once into build/bench-archive-check/items
#   one      the item packed as packer.exe packs it (-r -s -hp, solid, encrypted headers), but
#            stored (-m0): the archiver's fastest run on it, so the check's share is its largest
#   volumes  the same as volumes of 200 MiB (-v204800k), checked as a set
# For each archive: the archiver's wall time, then the check's wall and processor time per
# round (ROUNDS, default 3), its blocks and one key derivation alone. The files are in the
# page cache when the check reads them, as they are right after the archiver wrote them.
# Usage: bench/archive-check/run.sh [--files N] [--bytes N] [--rounds N]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$root/build/bench-archive-check
files=200000
bytes=$((2 * 1024 * 1024 * 1024))
rounds=3
while [ $# -gt 0 ]; do
  case "$1" in
    --files) files=$2; shift 2 ;;
    --bytes) bytes=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    *) sed -n '2,/^# Usage/p' "$0" >&2; exit 2 ;;
  esac
done
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all
export WINEPREFIX=${WINEPREFIX:-$out/wineprefix}

. "$root/bench/build-target.sh"
bench_build "$out" archive-check

items=$out/items
made="$files files, $bytes bytes"
if [ "$(cat "$out/items.made" 2>/dev/null)" != "$made" ]; then
  rm -rf "$items" "$out/items.made"
  python3 -B - "$items" "$files" "$bytes" <<'PY'
import os, sys
root, files, total = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
block = os.urandom(1 << 20)
each = total // files
for i in range(files):
    folder = os.path.join(root, "d%04d" % (i // 1000))
    if i % 1000 == 0:
        os.makedirs(folder, exist_ok=True)
    start = (i * 7919) % (len(block) - each) if each < len(block) else 0
    with open(os.path.join(folder, "f%06d.bin" % i), "wb") as f:
        f.write((block * (each // len(block) + 1))[:each] if each >= len(block) else block[start:start + each])
PY
  echo "$made" > "$out/items.made"
fi

unix_to_windows() { echo "Z:${1//\//\\}"; }
pack_and_check() {
  local name=$1; shift
  rm -f "$out/$name".*rar
  local start end
  start=$(date +%s.%N)
  (cd "$out" && rar a -r -s -m0 -ep1 -idq -hp38wf "$@" "$name.rar" items >/dev/null)
  end=$(date +%s.%N)
  echo "$name: archiver $(echo "$end - $start" | bc) s, $(ls "$out/$name".*rar | wc -l) file(s), $(du -cb "$out/$name".*rar | tail -1 | cut -f1) bytes"
  local parts=()
  for part in $(ls "$out/$name".*rar | sort -V); do parts+=("$(unix_to_windows "$part")"); done
  "$root/tools/wine-run.sh" "$out/bench/archive-check/archive-check.exe" 38wf "$rounds" "${parts[@]}" | sed "s/^/$name: /"
}
pack_and_check one
pack_and_check volumes -v204800k
