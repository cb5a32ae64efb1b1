#!/usr/bin/env bash
# Makes a release zip: a release build of packer.exe and the user guide.
#   ./package.sh                   ->  build/release/packer-<version>-win64.zip (+ .sha256)
#       packer.exe carries no archiver: it packs with the Rar.exe of the user's installed WinRAR
#       (or a Rar.exe the user puts into its data folder). This one the project can publish.
#   ./package.sh /path/to/Rar.exe  ->  build/release/packer-<version>-win64-rar.zip (+ .sha256)
#       packer.exe carries that licensed Windows archiver and writes it into its data folder.
# The Wine bridge a development build embeds runs nowhere but under Wine: no release carries
# it, and cpack refuses a build that does. Two runs on one commit (with one archiver) give the
# same zip: its entry times come from the last commit (or SOURCE_DATE_EPOCH when it is set).
set -euo pipefail
if [ $# -gt 1 ]; then
  echo "package.sh: at most one argument, the Windows archiver: ./package.sh [/path/to/Rar.exe]" >&2
  exit 2
fi
archiver=""
if [ $# -eq 1 ]; then
  if [ -z "$1" ]; then
    echo "package.sh: an empty archiver path: name the Windows Rar.exe to embed, or give no argument" >&2
    echo "package.sh: for the release without an archiver (never the Wine bridge, which works only under Wine)" >&2
    exit 2
  fi
  if [ ! -f "$1" ]; then
    echo "package.sh: no such file: $1" >&2
    exit 2
  fi
  archiver=$(realpath -- "$1")
fi
cd "$(dirname "$0")"

bash tools/setup.sh
build=build/release
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || stat -c %Y CMakeLists.txt)
fi
# Zip entries hold local times: one zone for every packager. cpack reads the guide's
# Chinese file name through the locale, and fails on it under the C locale.
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8

if [ -n "$archiver" ]; then embed=(-DPACKER_EMBED_ARCHIVER=ON -DPACKER_ARCHIVER="$archiver")
else embed=(-DPACKER_EMBED_ARCHIVER=OFF -DPACKER_ARCHIVER=); fi
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF "${embed[@]}" >/dev/null
cmake --build "$build" -j2 --target packer
(cd "$build" && cpack --config CPackConfig.cmake)
