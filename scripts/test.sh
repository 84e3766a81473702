#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds Trivola with AddressSanitizer and UndefinedBehaviorSanitizer (and every
# header of the layers on its own), and runs every test (GUI tests under a private Xvfb display); then runs the fuzz targets briefly over their
# seeds, from a clang build tree of their own that builds nothing else.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRIVOLA_TEST_BUILD_DIR:-$root/build-test}
fuzz_build=${TRIVOLA_FUZZ_BUILD_DIR:-$root/build-fuzz}
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
# Some 380 test executables with their debug information: compressed, they take half the disk.
compressed=-Wl,--compress-debug-sections=zlib
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRIVOLA_SANITIZE=ON \
    -DCMAKE_EXE_LINKER_FLAGS="$compressed" -DCMAKE_SHARED_LINKER_FLAGS="$compressed"
cmake --build "$build" --target all all_verify_interface_header_sets
cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DTRIVOLA_BUILD_FUZZERS=ON -DTRIVOLA_BUILD_TESTS=OFF -DTRIVOLA_BUILD_BENCHMARKS=OFF
cmake --build "$fuzz_build" --target fuzzers

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
ctest --test-dir "$fuzz_build" --output-on-failure -j "$(nproc)"
