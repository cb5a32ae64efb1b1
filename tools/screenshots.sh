#!/usr/bin/env bash
# What a user sees with 进度提示=真: packs a 60 MB folder under Wine on a Wine desktop on a
# virtual X display and takes screenshots of its notification area, one while the archiver
# works (the pointer on the icon shows the tooltip with the percentage), one after (the
# notification), and one while another 60 MB folder packs with three more runs waiting for
# their turn (the tooltip counts them). Writes docs/screenshots/packing.png, done.png and
# waiting.png.
# Installs what it needs first (Xvfb, ImageMagick, xdotool, a font with Chinese and Latin
# letters; needs root). It ends the Wine server of build/windows/wineprefix when done, so
# do not run it while the tests run.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

. tools/screenshot-common.sh
screenshot_prepare

screenshot_workspace

screenshot_copy
mkdir -p "$work/items/报告"
printf '[初始化]\r\n密码=38wf\r\n文件名带密码=假\r\n进度提示=真\r\n' | iconv -f UTF-8 -t GBK > "$work/packer/data/压缩配置.ini"
# Text the archiver compresses, so that packing takes long enough to be seen: random bytes
# (a video, a photo) are stored without compressing, in a moment.
head -c 45000000 /dev/urandom | base64 > "$work/items/报告/记录.log"
mkdir -p "$work/items/照片"
head -c 45000000 /dev/urandom | base64 > "$work/items/照片/说明.log"
for name in 一 二 三; do head -c 300000 /dev/urandom > "$work/items/$name.txt"; done

screenshot_display "$work"

bash tools/wine-prefix.sh start
# The desktop is 800x600: its notification area's first icon sits at its bottom right.
program=$(screenshot_windows_path "$work/packer/packer.exe")
# Starts packer.exe on an item of the work folder, on the desktop (the first start makes it).
pack() {
  local item
  item=$(screenshot_windows_path "$work/items/$1")
  (cd "$work/items" && /usr/lib/wine/wine64 explorer /desktop=packer-screenshots,800x600 "$program" "$item" &)
}
pack 报告

shot() { import -window root -crop 420x140+380+460 "docs/screenshots/$1.png"; }
mkdir -p docs/screenshots
for _ in $(seq 1 600); do ls "$work/items" | grep -q '^~packer-' && break; sleep 0.1; done
sleep 4
xdotool mousemove 600 300 sleep 0.2 mousemove 789 589
sleep 2
shot packing
xdotool mousemove 400 200
for _ in $(seq 1 1200); do [ -f "$work/items/报告.rar" ] && break; sleep 0.1; done
# Wine shows a notification 2 s after it is asked for.
sleep 3.5
shot done

# The notice stays 6 s; once the first run has gone, its icon with it, the next one's icon
# is the first again.
sleep 4
pack 照片
for _ in $(seq 1 600); do ls "$work/items" | grep -q '^~packer-' && break; sleep 0.1; done
for name in 一.txt 二.txt 三.txt; do pack "$name"; done
# The tooltip counts the waiting runs anew with each percentage the archiver tells.
sleep 5
xdotool mousemove 600 300 sleep 0.2 mousemove 789 589
sleep 2
shot waiting
xdotool mousemove 400 200
echo "screenshots: docs/screenshots/packing.png, docs/screenshots/done.png, docs/screenshots/waiting.png"
