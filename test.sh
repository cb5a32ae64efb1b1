#!/usr/bin/env bash
# Builds packer.exe and every test program, then runs all tests under Wine, each once: a
# test that fails fails the run, however rarely it does, and so does a run that selects no
# test (the preset's noTestsAction), so a mistyped -R cannot pass.
# Installs what a fresh Debian 12 machine lacks first (needs root).
set -euo pipefail
cd "$(dirname "$0")"

bash tools/setup.sh
# The build, the one Wine server for the whole run and the count of programs started again.
source tools/test-session.sh
ctest --preset windows "$@"
