#!/usr/bin/env bash
# Configures and builds everything (plug-ins, standalone, tests, benchmarks) in
# build/, Release, with all cores and ccache.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$root/build" --parallel "$(nproc)"
