#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs the long
# random-play tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Sanitized compiles take much memory: two jobs at most.
jobs=$(nproc); [ "$jobs" -gt 2 ] && jobs=2
JOBS=$jobs BUILD_DIR=build-asan BUILD_TYPE=Debug scripts/build.sh -DMARQUELL_SANITIZE=ON -DMARQUELL_BUILD_BENCH=OFF -DMARQUELL_BUILD_UI=OFF
build-asan/tests/core_tests
