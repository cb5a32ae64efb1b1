#!/usr/bin/env bash
# Makes the release zip: a release build of packer.exe with the given Windows archiver
# embedded, and the user guide.
#   ./package.sh /path/to/Rar.exe   ->   build/release/packer-<version>-win64.zip (+ .sha256)
# A release must carry a real Rar.exe. Without one the build would embed the Wine bridge,
# which runs nowhere but under Wine, so this script refuses, and so does cpack itself.
# Two runs on one commit with one archiver give the same zip: its entry times come from the
# last commit (or SOURCE_DATE_EPOCH when it is set).
set -euo pipefail
if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "package.sh: a release needs the Windows archiver: ./package.sh /path/to/Rar.exe" >&2
  echo "package.sh: refusing to embed the Wine bridge, which works only under Wine" >&2
  exit 2
fi
if [ ! -f "$1" ]; then
  echo "package.sh: no such file: $1" >&2
  exit 2
fi
archiver=$(realpath -- "$1")
cd "$(dirname "$0")"

bash tools/setup.sh
build=build/release
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || stat -c %Y CMakeLists.txt)
fi
# Zip entries hold local times: one zone for every packager. cpack reads the guide's
# Chinese file name through the locale, and fails on it under the C locale.
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DPACKER_ARCHIVER="$archiver" >/dev/null
cmake --build "$build" -j2 --target packer
(cd "$build" && cpack --config CPackConfig.cmake)
