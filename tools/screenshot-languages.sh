#!/usr/bin/env bash
# The notification in each of the tool's languages: one run of two items (a folder that packs,
# a file that is not there) under Wine on a Wine desktop on a virtual X display, once with the
# display language Simplified Chinese (zh_CN.UTF-8), once Traditional Chinese (zh_TW.UTF-8) and
# once English (en_US.UTF-8): Wine takes each program's display language from its locale.
# Writes docs/screenshots/notice-zh-CN.png, notice-zh-TW.png and notice-en.png.
# Installs what it needs first (see tools/screenshot-common.sh; needs root). It ends the Wine
# server of build/windows/wineprefix when done, so do not run it while the tests run.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

. tools/screenshot-common.sh
screenshot_prepare

screenshot_workspace

screenshot_copy
# UTF-8 with a byte-order mark reads the same under every code page (936, 950, 1252).
printf '\xEF\xBB\xBF[初始化]\r\n密码=38wf\r\n文件名带密码=真\r\n进度提示=真\r\n多项分别压缩=真\r\n' \
  > "$work/packer/data/压缩配置.ini"

screenshot_display "$work"
bash tools/wine-prefix.sh start
program=$(screenshot_windows_path "$work/packer/packer.exe")
mkdir -p docs/screenshots
for language in zh_CN:zh-CN zh_TW:zh-TW en_US:en; do
  locale=${language%%:*}.UTF-8
  name=${language##*:}
  items="$work/items-$name"
  mkdir -p "$items/报告"
  printf '内容\r\n' > "$items/报告/记录.txt"
  folder=$(screenshot_windows_path "$items/报告")
  missing=$(screenshot_windows_path "$items/旧报告.docx")
  (cd "$items" && LC_ALL=$locale /usr/lib/wine/wine64 explorer /desktop=packer-languages,800x600 \
    "$program" "$folder" "$missing" &)
  for _ in $(seq 1 600); do [ -f "$items/报告（密码：38wf）.rar" ] && break; sleep 0.1; done
  # Wine shows a notification 2 s after it is asked for.
  sleep 3.5
  import -window root -crop 560x150+240+450 "docs/screenshots/notice-$name.png"
  # The notice stays 6 s; the next run's icon is then the first again.
  sleep 5
done
echo "screenshots: docs/screenshots/notice-zh-CN.png, notice-zh-TW.png, notice-en.png"
