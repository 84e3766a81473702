#!/usr/bin/env bash
# Installs what is missing, builds Trivola with AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs every test (GUI tests under a private Xvfb display).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRIVOLA_TEST_BUILD_DIR:-$root/build-test}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRIVOLA_SANITIZE=ON
cmake --build "$build"

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
