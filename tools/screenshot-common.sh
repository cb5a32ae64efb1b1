# What the screenshot scripts share, sourced by them from the repository's root (with
# `set -euo pipefail` already set).
# screenshot_prepare: installs what they need (the test machine's packages, then Xvfb,
# ImageMagick, xdotool and a font with Chinese and Latin letters; needs root), sets the
# project's Wine environment and builds packer.exe.
# screenshot_workspace: a work folder in `work`, removed at the script's end together with
# the virtual X server and the Wine server it used (a script with more to undo sets its own
# EXIT trap and calls screenshot_cleanup from it).
# screenshot_display WORK: starts a virtual X server with a display number of its own (the
# tests' display is left alone), its pid in xvfb_pid, DISPLAY set to it.
# screenshot_copy: a copy of the built packer.exe in "$work/packer", with its data folder
# (where the script writes its settings file).
# screenshot_windows_path PATH: Wine's name for a Unix path, as packer.exe must be given it
# (needs the Wine server: call it after tools/wine-prefix.sh start).
screenshot_prepare() {
  bash tools/setup.sh
  local missing=() tool
  for tool in Xvfb import xdotool; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  fc-list 2>/dev/null | grep -qi 'wqy' || missing+=(font)
  if [ ${#missing[@]} -ne 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      xvfb imagemagick xdotool fonts-wqy-microhei >/dev/null
  fi
  export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all
  export WINEPREFIX="$PWD/build/windows/wineprefix"
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target packer >/dev/null
}

screenshot_display() {
  exec 3> "$1/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 1 100); do [ -s "$1/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$1/display")"
}

screenshot_cleanup() {
  bash "$repo/tools/wine-prefix.sh" stop
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}

screenshot_workspace() {
  work=$(mktemp -d)
  xvfb_pid=
  trap screenshot_cleanup EXIT
}

screenshot_copy() {
  mkdir -p "$work/packer/data"
  cp build/windows/packer.exe "$work/packer/"
}

screenshot_windows_path() {
  /usr/lib/wine/wine64 winepath -w "$1" 2>/dev/null | tr -d '\r'
}
