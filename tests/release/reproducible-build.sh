#!/usr/bin/env bash
# Two release builds of the same sources and the same archiver, in two build folders of
# different names, must give byte-identical packer.exe files, with no link timestamp and no
# debug directory (which would carry one).
# Usage: reproducible-build.sh <cmake> <generator> <source folder> <absolute toolchain file>
set -euo pipefail
cmake=$1 generator=$2 source=$3 toolchain=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/packer-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Both builds read one copy of the sources: the working tree may change while they run.
mkdir "$work/source"
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/source" -xf -
case $toolchain in "$source"/*) toolchain=$work/source/${toolchain#"$source"/} ;; esac
source=$work/source

# A stand-in for Rar.exe: the build embeds its bytes and never runs it.
printf 'MZ stand-in for the archiver, embedded by the reproducibility check\n' > "$work/Rar.exe"

build() {
  local dir=$work/$1
  if ! { "$cmake" -S "$source" -B "$dir" -G "$generator" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
           -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPACKER_ARCHIVER="$work/Rar.exe" &&
         "$cmake" --build "$dir" --target packer -j2; } >"$dir.log" 2>&1; then
    echo "FAIL: build in $dir"; tail -40 "$dir.log"; exit 1
  fi
}
build one
build second-build-folder

# <file> <offset>: the little-endian 32-bit value there.
u32() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }

failed=0
for exe in "$work/one/packer.exe" "$work/second-build-folder/packer.exe"; do
  pe=$(u32 "$exe" 60)
  # COFF header: TimeDateStamp 8 bytes after the PE signature.
  if [ "$(u32 "$exe" $((pe + 8)))" != 0 ]; then echo "FAIL: $exe has a link timestamp"; failed=1; fi
  # PE32+ optional header (24 bytes in), data directory 6 (debug) at offset 112 + 6 * 8.
  if [ "$(u32 "$exe" $((pe + 24 + 112 + 48 + 4)))" != 0 ]; then echo "FAIL: $exe has a debug directory"; failed=1; fi
done
if ! cmp "$work/one/packer.exe" "$work/second-build-folder/packer.exe"; then
  echo "FAIL: the two builds differ (first differing bytes, offset and octal values):"
  cmp -l "$work/one/packer.exe" "$work/second-build-folder/packer.exe" | head -20
  failed=1
fi
[ "$failed" -eq 0 ] && echo "packer.exe: $(stat -c %s "$work/one/packer.exe") bytes, identical in both builds"
exit $failed
