#!/usr/bin/env bash
# Installs what is missing, builds Trivola with the project's own resource packs and starts it against
# the local stand-in server (127.0.0.1, with the demo account of the README), which stops with it.
# TRIVOLA_SERVER_URL set beforehand points the program at another server instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRIVOLA_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIVOLA_BUILD_TESTS=OFF
cmake --build "$build"
if [[ -n "${TRIVOLA_SERVER_URL:-}" ]]; then
    exec "$build/bin/trivola" "$@"
fi
server_output=$(mktemp)
"$build/bin/trivola-devserver" --port "${TRIVOLA_DEVSERVER_PORT:-0}" >"$server_output" &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$server_output"' EXIT
for _ in $(seq 100); do
    grep -q '^Listening on ' "$server_output" && break
    kill -0 $server 2>/dev/null || { echo "The stand-in server did not start" >&2; exit 1; }
    sleep 0.1
done
TRIVOLA_SERVER_URL=$(sed -n 's/^Listening on //p' "$server_output")
[[ -n "$TRIVOLA_SERVER_URL" ]] || { echo "The stand-in server did not start" >&2; exit 1; }
export TRIVOLA_SERVER_URL
cat "$server_output"
"$build/bin/trivola" "$@"
