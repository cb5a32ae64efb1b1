#!/usr/bin/env bash
# Hunts an intermittent fault: runs one test (a ctest name or regular expression) again and
# again until it fails, at most N times (100 by default), in the build test.sh makes and
# under one Wine server, as test.sh runs it (tools/test-session.sh), with the same count of
# test programs started once more at the end.
# Usage: tools/repeat-test.sh <test name or regex> [N]
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then echo "usage: $0 <test name or regex> [N]" >&2; exit 2; fi
cd "$(dirname "$0")/.."
source tools/test-session.sh
ctest --preset windows -R "$1" --repeat "until-fail:${2:-100}" --output-on-failure
