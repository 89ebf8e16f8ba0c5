#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (the sanitize preset)
# and runs every test under them, leaks included. The package's lintian check is left out:
# it packs what the build installs, which under the sanitizers takes minutes and checks
# nothing of our code.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs" -E '^Package\.PassesLintian$'
