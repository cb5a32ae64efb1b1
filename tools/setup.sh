#!/usr/bin/env bash
# Installs what building and testing need on a Debian 12 machine. Safe to run again:
# each step is skipped when its result is already there.
set -euo pipefail

need_root() { if [ "$(id -u)" -ne 0 ]; then echo "setup: run as root (apt-get, locale-gen)" >&2; exit 1; fi; }

missing=()
for tool in x86_64-w64-mingw32-g++-posix /usr/lib/wine/wine64 rar unrar cmake Xvfb; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
# Code page 936 is the tests' own; English (1252) and Japanese (932) run the end-to-end cases
# that show the program does not depend on the system's code page. Wine takes the display
# language from the locale too: Traditional Chinese (zh_TW) and English runs check the words.
locales=(zh_CN.UTF-8 zh_TW.UTF-8 en_US.UTF-8 ja_JP.UTF-8)
have_locale() { locale -a 2>/dev/null | grep -qi "^${1%%.*}\.utf8$"; }
for name in "${locales[@]}"; do have_locale "$name" || missing+=("$name"); done
[ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
[ -f /usr/x86_64-w64-mingw32/lib/libz.a ] || missing+=(zlib)
# Wine's bcrypt does AES (and so the reading of an archive's encrypted headers before it is
# published) through the system's GnuTLS; Wine only recommends it, which
# --no-install-recommends leaves out.
[ -f /usr/lib/x86_64-linux-gnu/libgnutls.so.30 ] || missing+=(libgnutls30)

if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
need_root
echo "setup: installing (${missing[*]})"

# The archiver lives in Debian's non-free component, which the stock sources do not list.
# Reuse the mirror and keyring of the existing bookworm entry so no host is written here.
nonfree=/etc/apt/sources.list.d/packer-nonfree.sources
if [ ! -f "$nonfree" ]; then
  src=/etc/apt/sources.list.d/debian.sources
  uri=$(awk '/^URIs:/{u=$2} /^Suites:/{ for(i=2;i<=NF;i++) if($i=="bookworm"){print u; exit} }' "$src")
  key=$(awk '/^URIs:/{u=$2} /^Signed-By:/{k=$2} /^Suites:/{ for(i=2;i<=NF;i++) if($i=="bookworm") f=1 } f&&/^Signed-By:/{print $2; exit}' "$src")
  [ -n "$uri" ] || { echo "setup: no bookworm entry in $src" >&2; exit 1; }
  printf 'Types: deb\nURIs: %s\nSuites: bookworm\nComponents: non-free\nSigned-By: %s\n' \
    "$uri" "${key:-/usr/share/keyrings/debian-archive-keyring.gpg}" > "$nonfree"
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends \
  cmake make g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev libz-mingw-w64-dev wine64 rar unrar locales googletest \
  zip unzip xvfb libgnutls30 >/dev/null

generate=0
for name in "${locales[@]}"; do
  have_locale "$name" && continue
  sed -i "s/^# *\(${name} UTF-8\)/\1/" /etc/locale.gen
  grep -q "^${name} UTF-8" /etc/locale.gen || echo "${name} UTF-8" >> /etc/locale.gen
  generate=1
done
if [ "$generate" -eq 1 ]; then locale-gen >/dev/null; fi
echo "setup: done"
