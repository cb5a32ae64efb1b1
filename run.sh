#!/usr/bin/env bash
# The main job: builds packer.exe and runs it under Wine on one file or folder, handed over
# as a Windows path, as Explorer hands over an item dropped on the program. The data folder
# is build/windows/data; the archive appears beside the item.
set -euo pipefail
if [ $# -ne 1 ]; then echo "usage: $0 <file-or-folder>" >&2; exit 2; fi
item=$(realpath -- "$1")
cd "$(dirname "$0")"

bash tools/setup.sh
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all
export WINEPREFIX="$PWD/build/windows/wineprefix"
cmake --preset windows >/dev/null
cmake --build --preset windows --target packer >/dev/null
bash tools/wine-prefix.sh start
trap 'bash tools/wine-prefix.sh stop' EXIT

windows_item=$(/usr/lib/wine/wine64 winepath -w "$item" 2>/dev/null | tr -d '\r')
set +e
# Without address space randomisation, as the tests run it (tools/wine-run.sh says why).
setarch "$(uname -m)" -R /usr/lib/wine/wine64 build/windows/packer.exe "$windows_item"
code=$?
set -e
echo "packer.exe exited with $code"
ls -1 "$(dirname "$item")" | grep -F -- "$(basename "$item")" || true
exit $code
