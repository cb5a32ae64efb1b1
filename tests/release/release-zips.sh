#!/usr/bin/env bash
# The two releases package.sh makes, from a copy of the sources: without an argument the zip
# anyone may download, packer-<version>-win64.zip, whose packer.exe holds none of an
# archiver's bytes (checked against the archiver file the other release embeds) and whose
# guide says it needs WinRAR; with an archiver packer-<version>-win64-rar.zip, whose packer.exe
# holds that file whole. Each zip comes with its .sha256, and packaging again gives the same zip.
# Usage: release-zips.sh <source folder> <version>
set -euo pipefail
source=$1 version=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/packer-zips.XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir "$work/source"
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/source" -xf -
# A stand-in for Rar.exe: random bytes, so that any piece of it found in a program is its.
{ printf 'MZ'; head -c 200000 /dev/urandom; } > "$work/Rar.exe"
export SOURCE_DATE_EPOCH=1700000000
release=$work/source/build/release
failed=0
fail() { echo "FAIL: $*"; failed=1; }

package() {
  if ! bash "$work/source/package.sh" "$@" >"$work/package.log" 2>&1; then
    echo "FAIL: package.sh $*"; tail -40 "$work/package.log"; exit 1
  fi
}
hex() { od -An -v -tx1 "$1" | tr -d ' \n'; }
# <zip> <folder>: unpacks the zip there.
unpack() { mkdir -p "$2" && (cd "$2" && cmake -E tar xf "$1"); }
# <zip> <name>: checks the zip's .sha256 and that it holds exactly the program and the guide.
check_zip() {
  local zip=$release/$1.zip
  [ -f "$zip" ] || { fail "$1.zip was not made"; return; }
  (cd "$release" && sha256sum -c --quiet "$1.zip.sha256") || fail "$1.zip.sha256 does not match"
  unpack "$zip" "$work/$1"
  local listed
  listed=$(cd "$work/$1" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
  [ "$listed" = "./$1/packer.exe ./$1/使用说明.txt " ] || fail "$1.zip holds: $listed"
  # Notepad's line ends, also in the part on the archiver that each release has its own.
  if grep -q -v $'\r$' "$work/$1/$1/使用说明.txt"; then fail "$1: the guide has lines without CR LF"; fi
}

package
without=packer-$version-win64
check_zip "$without"
first=$(sha256sum < "$release/$without.zip")
exe_hex=$(hex "$work/$without/$without/packer.exe")
archiver_hex=$(hex "$work/Rar.exe")
# 32 bytes from every 4 KB of the archiver: none of them may be in the program.
for ((at = 0; at + 64 <= ${#archiver_hex}; at += 8192)); do
  piece=${archiver_hex:at:64}
  if [[ $exe_hex == *"$piece"* ]]; then fail "$without: packer.exe holds the archiver's bytes at $((at / 2))"; break; fi
done
grep -q '需要 WinRAR' "$work/$without/$without/使用说明.txt" || fail "$without: the guide does not say it needs WinRAR"
grep -q '找不到压缩程序：请安装 WinRAR，或把 Rar.exe 放进 data 文件夹' "$work/$without/$without/使用说明.txt" ||
  fail "$without: the guide does not give the reason a user without WinRAR sees"

package "$work/Rar.exe"
with=packer-$version-win64-rar
check_zip "$with"
[[ $(hex "$work/$with/$with/packer.exe") == *"$archiver_hex"* ]] || fail "$with: packer.exe does not hold the archiver"
grep -q '自带 RAR 命令行程序' "$work/$with/$with/使用说明.txt" || fail "$with: the guide does not say it carries the archiver"
grep -q '需要 WinRAR' "$work/$with/$with/使用说明.txt" && fail "$with: the guide says it needs WinRAR"
[ -f "$release/$without.zip" ] || fail "the release without an archiver is gone after the other was made"

# Again, from the build folder the other release left: the same zip, to the byte.
package
[ "$(sha256sum < "$release/$without.zip")" = "$first" ] || fail "$without: packaging again gave another zip"

[ "$failed" -eq 0 ] && echo "$without.zip and $with.zip: as they should be"
exit $failed
