#!/usr/bin/env bash
# Runs a Windows program under the 64-bit Wine loader with the project's environment:
# its own prefix, code page 936 (zh_CN.UTF-8) and no Wine diagnostics.
# The `wine` wrapper may choose the 32-bit loader, which cannot start on these machines.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build/windows/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export LC_ALL=${PACKER_LC_ALL:-zh_CN.UTF-8}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec /usr/lib/wine/wine64 "$@"
