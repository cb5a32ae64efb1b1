#!/usr/bin/env bash
# A build that embeds the Wine bridge must never become a release: cpack run on such a build,
# and the packaging command given an empty archiver path (which would otherwise leave the
# bridge's build to package), both stop with a message that names the cause, exit non-zero and
# leave no zip behind. (Given no argument at all, package.sh makes the release without an
# archiver: tests/release/release-zips.sh.)
# Usage: refuses-bridge.sh <cpack> <bridge build folder> <source folder>
set -uo pipefail
cpack=$1 build=$2 source=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/packer-refusal.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0

# <what> <command...>: the command must fail, say why, and make no zip.
expect_refusal() {
  local what=$1; shift
  local code=0
  (cd "$work" && "$@") >"$work/output" 2>&1 || code=$?
  if [ "$code" -eq 0 ]; then
    echo "FAIL: $what: exit code 0"; failed=1
  fi
  if ! grep -q "Wine bridge" "$work/output"; then
    echo "FAIL: $what: the message does not name the Wine bridge"; failed=1
  fi
  if [ -n "$(find "$work" "$build" -maxdepth 3 -name 'packer-*.zip' -print -quit)" ]; then
    echo "FAIL: $what: a zip was made"; failed=1
  fi
  echo "--- $what (exit $code):"; cat "$work/output"
}

expect_refusal "cpack on the bridge build" "$cpack" --config "$build/CPackConfig.cmake" -B "$work/package"
expect_refusal "package.sh with an empty archiver path" bash "$source/package.sh" ""
exit $failed
