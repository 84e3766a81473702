#!/usr/bin/env bash
# Usage: bench/frame_pacing_table.sh <build dir> <table file>
# Runs the benchmark mode of the program built in <build dir> (one question of every variant, 2 s each)
# twice, a warm-up pass and the timed pass, and writes the timed pass's frame-pacing table to <table file>.
# The variants are those of the stand-in server's demo account: benchmark_home, built in the same tree,
# fetches them from a trivola-devserver on 127.0.0.1 into a home of this run alone, where the program then
# finds them as a user's last fetch leaves them. Without DISPLAY, the program renders on an Xvfb of its own.
set -euo pipefail
build=$(cd "${1:?Usage: $0 <build dir> <table file>}" && pwd)
table=${2:?Usage: $0 <build dir> <table file>}
for program in trivola trivola-devserver benchmark_home; do
    [[ -x "$build/bin/$program" ]] || { echo "$build/bin/$program is not built" >&2; exit 1; }
done

home=$(mktemp -d)
children=()
cleanup() {
    for child in "${children[@]}"; do
        kill "$child" 2>/dev/null || true
        wait "$child" 2>/dev/null || true
    done
    rm -rf "$home"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No credential store: the remembered sign-in stays in this home's settings.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-bus

if [[ -z "${DISPLAY:-}" ]]; then
    for _ in $(seq 20); do
        number=$((500 + RANDOM % 400))
        [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] && continue
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp 2>"$home/xvfb.log" &
        children+=($!)
        for _ in $(seq 50); do
            [[ -e /tmp/.X11-unix/X$number ]] && break
            sleep 0.1
        done
        [[ -e /tmp/.X11-unix/X$number ]] && export DISPLAY=:$number && break
    done
    [[ -n "${DISPLAY:-}" ]] || { echo "No Xvfb could be started" >&2; exit 1; }
fi

"$build/bin/trivola-devserver" --port 0 >"$home/server.out" 2>"$home/server.err" &
children+=($!)
for _ in $(seq 100); do
    grep -q '^Listening on ' "$home/server.out" && break
    sleep 0.1
done
TRIVOLA_SERVER_URL=$(sed -n 's/^Listening on //p' "$home/server.out")
[[ -n "$TRIVOLA_SERVER_URL" ]] || { echo "The stand-in server did not start" >&2; exit 1; }
export TRIVOLA_SERVER_URL

QT_QPA_PLATFORM=offscreen "$build/bin/benchmark_home"
# A warm-up pass first, its table left out: the timed pass then finds what a user's later runs find (the
# libraries and packs in the page cache, the graphics driver's and Qt's shader caches filled), so that a
# part's frames measure the part and not the first start of the machine.
QT_QPA_PLATFORM=xcb "$build/bin/trivola" --benchmark --disable-telemetry >/dev/null
QT_QPA_PLATFORM=xcb "$build/bin/trivola" --benchmark --disable-telemetry >"$home/benchmark.out"
# The table: its heading line and what follows it, blank and table lines.
awk '/^Frame pacing against/ { found = 1 } found && !/^(\||$|Frame pacing against)/ { exit } found' \
    "$home/benchmark.out" >"$table"
[[ -s "$table" ]] || { echo "The benchmark printed no frame-pacing table" >&2; exit 1; }
cat "$table"
