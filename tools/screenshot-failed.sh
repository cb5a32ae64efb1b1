#!/usr/bin/env bash
# What a user sees of a drop that gets no archive with the default settings, no 进度提示:
# packs an item whose output folder lies on a drive that is not there, under Wine on a Wine
# desktop on a virtual X display, and takes a screenshot of the notification it shows.
# Writes docs/screenshots/failed.png.
# Installs what it needs first (as tools/screenshots.sh; needs root). It ends the Wine server
# of build/windows/wineprefix when done, so do not run it while the tests run.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

. tools/screenshot-common.sh
screenshot_prepare

screenshot_workspace

screenshot_copy
mkdir -p "$work/items/报告"
printf '[初始化]\r\n密码=38wf\r\n文件名带密码=真\r\n输出文件夹=Q:\\压缩包\r\n' | iconv -f UTF-8 -t GBK > "$work/packer/data/压缩配置.ini"
printf 'readme' > "$work/items/报告/说明.txt"

screenshot_display "$work"

bash tools/wine-prefix.sh start
program=$(screenshot_windows_path "$work/packer/packer.exe")
item=$(screenshot_windows_path "$work/items/报告")
(cd "$work/items" && /usr/lib/wine/wine64 explorer /desktop=packer-screenshots,800x600 "$program" "$item" &)
# The desktop is 800x600: its notification area sits at its bottom right. Wine shows a
# notification 2 s after it is asked for, and the desktop takes a moment to come up first.
sleep 6
mkdir -p docs/screenshots
import -window root -crop 420x140+380+460 docs/screenshots/failed.png
echo "screenshot: docs/screenshots/failed.png"
