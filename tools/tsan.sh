#!/usr/bin/env bash
# Builds the processor and editor tests with ThreadSanitizer in build-tsan/ and
# runs the tests that drive the audio thread and the message thread at the same
# time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flags="-fsanitize=thread"
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DCANTAVEL_BUILD_BENCHMARKS=OFF -DCANTAVEL_BUILD_HOST_TESTS=OFF
cmake --build "$root/build-tsan" --parallel "$(nproc)" --target CantavelProcessorTests CantavelEditorTests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    "$root/build-tsan/tests/CantavelProcessorTests" \
    --gtest_filter='UserTableConcurrency.*:UserTable.*:ProcessorFactoryTables.*:ProcessorBlock.*:ProcessorMidiScan.*:HostView.*'
# The editor test opens alert windows, which need a window manager (bare Xvfb
# makes JUCE fail with BadAtom and exit under the running audio thread).
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    xvfb-run -a "$root/tools/windowManager.sh" run \
    "$root/build-tsan/tests/CantavelEditorTests" --gtest_filter='WaveEditConcurrency.*'
