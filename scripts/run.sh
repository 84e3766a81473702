#!/usr/bin/env bash
# Installs what is missing, builds Trivola with the project's own resource packs and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRIVOLA_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIVOLA_BUILD_TESTS=OFF
cmake --build "$build"
exec "$build/bin/trivola" "$@"
