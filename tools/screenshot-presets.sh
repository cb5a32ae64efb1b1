#!/usr/bin/env bash
# The Explorer entries of presets, as far as Wine can show them. Wine 8's Explorer builds its
# context menus from fixed resources (Open, Cut, Copy, ..., Properties for an item; Refresh,
# Paste, Properties for a folder's background) and shows no verb of the registry at all, the
# single 加密压缩 of a copy without presets as little as a cascading one. So this shows what
# packer wrote, in Wine's registry editor on a Wine desktop: the cascading verb 加密压缩 with
# its entries 01 … 04 (docs/screenshots/presets-menu.png), and one entry's command with its
# preset's argument before the item (docs/screenshots/presets-command.png).
# Installs what it needs first (Xvfb, ImageMagick, xdotool, a font with Chinese and Latin
# letters; needs root). It ends the Wine server of build/windows/wineprefix when done, so do
# not run it while the tests run.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

. tools/screenshot-common.sh
screenshot_prepare
wine=/usr/lib/wine/wine64

# A short path, so that the commands fit in the editor's column.
copy="$WINEPREFIX/drive_c/packer"
settings() {
  printf '[初始化]\r\n密码=38wf\r\n文件名带密码=真\r\n右键菜单=%s\r\n[群文件]\r\n密码=qun2024\r\n文件名带密码=假\r\n[百度网盘]\r\n分卷大小=4000m\r\n恢复记录=3\r\n[仅存储]\r\n压缩方式=存储\r\n' "$1" |
    iconv -f UTF-8 -t GBK > "$copy/data/压缩配置.ini"
}
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  # The copy's entries go with it.
  if [ -d "$copy/data" ]; then settings 假; "$wine" 'C:\packer\packer.exe' || true; fi
  rm -rf "$copy"
  screenshot_cleanup
}
trap cleanup EXIT

rm -rf "$copy"
mkdir -p "$copy/data"
cp build/windows/packer.exe "$copy/"
settings 真

screenshot_display "$work"

bash tools/wine-prefix.sh start
"$wine" 'C:\packer\packer.exe'
verb="HKEY_CURRENT_USER\\Software\\Classes\\Directory\\shell\\packer.$(tr -d ' \r\n' < "$copy/data/右键菜单标识.txt")"

mkdir -p docs/screenshots
# The editor opens at the key it was last left at; its window, maximized, fills the desktop.
show() {
  "$wine" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Applets\Regedit' /v LastKey /d "$1" /f >/dev/null
  "$wine" explorer /desktop=packer-presets,900x520 regedit &
  sleep 4
  xdotool mousemove 200 12 click --repeat 2 1
  sleep 1.5
  import -window root -crop 900x520+0+0 "docs/screenshots/$2.png"
  "$wine" taskkill /im regedit.exe >/dev/null 2>&1 || true
  sleep 1
}
show "$verb" presets-menu
show "$verb\\shell\\02\\command" presets-command
echo "screenshots: docs/screenshots/presets-menu.png, docs/screenshots/presets-command.png"
