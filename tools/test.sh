#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite,
# headless (anything that needs a display runs under Xvfb).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/installDependencies.sh"
"$root/tools/build.sh"
(cd "$root/build" && xvfb-run -a ctest --output-on-failure --parallel "$(nproc)" --timeout 900)
"$root/tools/tsan.sh"
FUZZ_JOBS="$(nproc)" "$root/tools/fuzz.sh" 60
