#!/usr/bin/env bash
# What the plug-in's open editor costs an idle host, in a real window: runs
# build/tools/measureIdleEditor (a small JUCE host; see its source for the
# options) under Xvfb with the tests' window manager, pinned to one core, and
# profiles it with perf (Debian's linux-perf). Each run prints the process's CPU
# over the measured span and the share of it that perf finds in the plug-in's own
# library (our code and the JUCE copy inside it: painting, the window, timers),
# both as a share of one core; the last line gives min and median over the runs.
#
#   tools/idleEditorCost.sh [RUNS] [HOST OPTIONS...]
#   CORE=4 MEASURE_SECONDS=30 tools/idleEditorCost.sh 5 --vst2
#
# Needs a Release build with the host tools (build/tools/measureIdleEditor*).
# Other load on the machine shows in the figures: give the host a quiet core.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
host="$root/build/tools/measureIdleEditor_artefacts/Release/measureIdleEditor"
[ -x "$host" ] || { echo "build the host first: cmake --build build --target measureIdleEditor" >&2; exit 1; }
command -v perf >/dev/null || { echo "perf is not installed (apt-get install linux-perf)" >&2; exit 1; }

if [ -z "${CANTAVEL_IDLE_DISPLAY:-}" ]; then
    export CANTAVEL_IDLE_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 2600x1900x24" "$root/tools/windowManager.sh" run "$0" "$@"
fi

runs=1
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then runs=$1; shift; fi
core="${CORE:-3}"
seconds="${MEASURE_SECONDS:-30}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The plug-in's library as perf names it.
library="Cantavel.so"
for arg in "$@"; do [ "$arg" = "--vst2" ] && library="libCantavel.so"; done
for ((i = 0; i < $#; ++i)); do
    args=("$@")
    [ "${args[$i]}" = "--plugin" ] && [ -f "${args[$((i + 1))]}" ] && library="$(basename "${args[$((i + 1))]}")"
done

processShares=() pluginShares=()
for ((run = 1; run <= runs; ++run)); do
    taskset -c "$core" "$host" --seconds "$seconds" "$@" > "$work/host.txt" 2>&1 &
    pid=$!
    sleep 2.5 # the host settles for two seconds before it measures
    perf record -q -F 999 -p "$pid" -o "$work/perf.data" -- sleep "$((seconds - 1))" >/dev/null 2>&1 || true
    wait "$pid"
    line="$(grep "of a core" "$work/host.txt")"
    process="$(sed -E 's/.*= ([0-9.]+) % of a core.*/\1/' <<< "$line")"
    inPlugin="$(perf report -i "$work/perf.data" --no-children --sort dso -g none --stdio 2>/dev/null \
        | awk -v lib="$library" '$2 == lib { sub("%", "", $1); print $1 }')"
    inPlugin="${inPlugin:-0}"
    plugin="$(awk -v p="$process" -v s="$inPlugin" 'BEGIN { printf "%.3f", p * s / 100 }')"
    echo "$line; in $library: $inPlugin % of the samples = $plugin % of a core"
    processShares+=("$process") pluginShares+=("$plugin")
done

stats() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "min %.3f, median %.3f", v[1], m }'; }
echo "over $runs runs: process $(stats "${processShares[@]}") % of a core; plug-in $(stats "${pluginShares[@]}") % of a core"
