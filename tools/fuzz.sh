#!/usr/bin/env bash
# Fuzzes everything that reads outside data (host state, preset files, bank
# files) with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer.
# Configures its own build (build-fuzz: clang, the library and the fuzz targets
# only), writes a seed corpus of valid states and files with the current code,
# then runs each target for a bounded time. Exits non-zero when a target finds a
# crash, a sanitizer report, a hang or a broken invariant; the input that did it
# is left in build-fuzz/artifacts/. The inputs kept in tests/fuzz/regressions/
# (each once a finding) are part of every run's corpus.
#
#   tools/fuzz.sh [seconds per target, default 60]
#
# A long run, a fixed number of inputs per target spread over the processes,
# optionally of some targets only:
#
#   FUZZ_RUNS=1000000 FUZZ_JOBS=8 tools/fuzz.sh
#   FUZZ_TARGETS="BankFile" FUZZ_RUNS=1000000 FUZZ_JOBS=8 tools/fuzz.sh
#
# Inputs are at most FUZZ_MAX_LEN bytes (default 8192; 0 lets libFuzzer take the
# largest seed's size).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${1:-60}"
# Line tables (with inlined frames) are all a report shows; full debug
# information only made the compiles slower.
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -gline-tables-only"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="$sanitizers" \
    -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCANTAVEL_FUZZ=ON \
    -DCANTAVEL_BUILD_TESTS=OFF \
    -DCANTAVEL_BUILD_BENCHMARKS=OFF \
    -DCANTAVEL_BUILD_HOST_TESTS=OFF

read -r -a targets <<< "${FUZZ_TARGETS:-StateInformation PresetFile BankFile}"
ninja -C "$build" -j "${FUZZ_JOBS:-2}" "${targets[@]/#/CantavelFuzz}"

seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds" "$build/artifacts"
CANTAVEL_FUZZ_SEEDS="$seeds" "$build/tests/fuzz/CantavelFuzz${targets[0]}" # any target writes them

declare -A seedFolder=([StateInformation]=state [PresetFile]=preset [BankFile]=bank)
# A 16 MB quarantine (ASan's default is 256 MB) still catches a use after free
# within an input; with the default, inputs ran about a quarter slower (fresh
# allocations land on pages long untouched: page faults, cache misses). Freed
# memory stays with the process: handing it back to the system (madvise) and
# faulting it in again took a tenth of the preset reader's time.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=16:allocator_release_to_os_interval_ms=-1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Each target runs in FUZZ_JOBS processes at once (default 2, a CI machine's
# cores), sharing one corpus folder and reading each other's finds; each
# process's log is build-fuzz/logs/<target>/fuzz-<n>.log. FUZZ_JOBS=1 runs one
# process, its output on the terminal.
jobs="${FUZZ_JOBS:-2}"
if [[ -n "${FUZZ_RUNS:-}" ]]; then
    limit=(-runs="$(( (FUZZ_RUNS + jobs - 1) / jobs ))")
else
    limit=(-max_total_time="$seconds")
fi
if (( jobs > 1 )); then
    limit+=(-jobs="$jobs" -workers="$jobs")
else
    limit+=(-reload=0) # no other process adds to the corpus folder
fi

# Reading an input costs about its size. Left to itself libFuzzer takes the
# largest seed's size as the limit (a whole state with a user bank: 28 kB) and
# the corpus fills with inputs near it: a 60 s run then covered several times
# fewer inputs and reached less code than under this limit. A seed under it
# carries a one-frame user table (5.5 kB) for every reader; a table of two or
# more frames does not fit (the unit tests read those). The whole-sound seeds
# above the limit are read cut short.
limit+=(-max_len="${FUZZ_MAX_LEN:-8192}")

status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    logs="$build/logs/$target"
    rm -rf "$logs"
    mkdir -p "$corpus" "$logs"
    cd "$logs"
    echo "== CantavelFuzz$target: ${limit[*]}"
    if ! "$build/tests/fuzz/CantavelFuzz$target" \
            "${limit[@]}" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
            -dict="$root/tests/fuzz/xml.dict" \
            -artifact_prefix="$build/artifacts/$target-" \
            "$corpus" "$seeds/${seedFolder[$target]}" "$root/tests/fuzz/regressions/${seedFolder[$target]}"; then
        echo "!! CantavelFuzz$target found a problem; see $build/artifacts/ and $logs/" >&2
        (( jobs > 1 )) && tail -n 40 "$logs"/fuzz-*.log >&2
        status=1
    fi
    if (( jobs > 1 )); then
        inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs"/fuzz-*.log | awk '{ s += $1 } END { print s + 0 }')
        echo "   $inputs inputs in $jobs processes"
    fi
done
exit "$status"
