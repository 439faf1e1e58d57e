#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite,
# headless (anything that needs a display runs under Xvfb).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/installDependencies.sh"
"$root/tools/build.sh"
# A failing test gets one more run: the VST2 host-state test has failed once in
# dozens of runs (see the note in tests/host/HostStateTests.cpp).
(cd "$root/build" && xvfb-run -a ctest --output-on-failure --parallel "$(nproc)" --timeout 900 --repeat until-pass:2)
"$root/tools/tsan.sh"
FUZZ_JOBS="$(nproc)" "$root/tools/fuzz.sh" 60
