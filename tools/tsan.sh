#!/usr/bin/env bash
# Builds the tests that drive the audio thread and the message thread at the same
# time with ThreadSanitizer in build-tsan/ and runs them. The tree compiles the
# layers these tests link and, of the test sources, only those that define tests
# of the suites named below.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flags="-fsanitize=thread"
# Line tables and inlined frames are all a report shows; full debug information
# made the compiles about a third slower.
optimise="-O2 -g1 -DNDEBUG"
processorTests='UserTableConcurrency.*:UserTable.*:ProcessorFactoryTables.*:ProcessorBlock.*:ProcessorMidiScan.*:HostView.*'
editorTests='WaveEditConcurrency.*'
suites="$(sed 's/\.[^:]*//g; s/:/;/g' <<< "$processorTests:$editorTests")"
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="$optimise" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimise" \
    -DCANTAVEL_BUILD_BENCHMARKS=OFF -DCANTAVEL_BUILD_HOST_TESTS=OFF -DCANTAVEL_TEST_SUITES="$suites"
cmake --build "$root/build-tsan" --parallel "$(nproc)" --target CantavelProcessorTests CantavelEditorTests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    "$root/build-tsan/tests/CantavelProcessorTests" --gtest_filter="$processorTests"
# The editor test opens alert windows, which need a window manager (bare Xvfb
# makes JUCE fail with BadAtom and exit under the running audio thread).
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    xvfb-run -a "$root/tools/windowManager.sh" run \
    "$root/build-tsan/tests/CantavelEditorTests" --gtest_filter="$editorTests"
