# What the benchmarks under bench/ share, sourced by their run.sh with `root` (the repository)
# and `WINEPREFIX` set and `set -euo pipefail` on.
# bench_build OUT TARGET: builds TARGET, a target of the project (it links the product's
# library), in Release without the tests into the folder OUT, then starts the Wine server of
# WINEPREFIX and keeps it until the script ends (its EXIT trap stops it). A folder that was
# configured as a project of its own before is configured anew.
bench_build() {
  local out=$1 target=$2
  if [ -f "$out/CMakeCache.txt" ] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$out/CMakeCache.txt"; then
    rm -rf "$out/CMakeCache.txt" "$out/CMakeFiles"
  fi
  cmake -S "$root" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPACKER_ARCHIVER= >/dev/null
  cmake --build "$out" -j2 --target "$target" >/dev/null
  bash "$root/tools/wine-prefix.sh" start
  trap 'bash "$root/tools/wine-prefix.sh" stop' EXIT
}
