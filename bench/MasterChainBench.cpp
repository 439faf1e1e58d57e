// The master chain with every stage on, at 48 kHz in 512-sample blocks, per
// chorus mode. "realtimeFactor" is seconds of audio rendered per second of CPU.
#include "engine/MasterChain.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
void masterChainFull (benchmark::State& state)
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;

    t617::MasterChain chain;
    chain.prepare (sampleRate, blockSize);

    t617::MasterChainSettings settings;
    settings.chorusMix = 0.5f;
    // The benchmark argument picks the chorus mode, so each of the three registrations times the
    // same chain with only this setting changed.
    settings.chorusMode = (int) state.range (0);
    settings.chorusRate = 0.7f;
    settings.chorusDepth = 0.6f;
    settings.delayMix = 0.4f;
    settings.delaySeconds = 0.375f;
    settings.delayFeedback = 0.6f;
    settings.delayDamping = 0.3f;
    settings.pingPong = true;
    settings.reverbMix = 0.3f;
    settings.reverbSize = 0.7f;
    settings.reverbDamping = 0.4f;
    settings.masterGain = 0.5f;

    // A fresh block of noise each time, as voices would deliver.
    std::vector<float> source (blockSize * 64);
    // A fixed seed gives every run the same noise, so results stay comparable between runs.
    std::mt19937 random (1);
    std::uniform_real_distribution<float> dist (-1.0f, 1.0f);
    for (auto& x : source)
        x = dist (random);

    std::vector<float> left (blockSize), right (blockSize);
    size_t offset = 0;
    for (auto _ : state)
    {
        // The left channel copies a forward slice; the right copies the same span read backwards
        // from the end, so the channels differ. Because the source holds exactly 64 blocks, a
        // slice never runs past its end: at offset 32256 the next offset is 32768 % 32768 = 0.
        std::copy (source.begin() + (long) offset, source.begin() + (long) (offset + blockSize), left.begin());
        std::copy (source.rbegin() + (long) offset, source.rbegin() + (long) (offset + blockSize), right.begin());
        offset = (offset + blockSize) % source.size();

        chain.process (left.data(), right.data(), blockSize, 2, settings, 0.5f, true);
        benchmark::DoNotOptimize (left.data());
        benchmark::DoNotOptimize (right.data());
    }

    // Each iteration renders 512 / 48000 s of audio, so 9375 iterations make 100 s; kIsRate
    // divides that by the measured time.
    state.counters["realtimeFactor"] = benchmark::Counter ((double) state.iterations() * blockSize / sampleRate,
                                                     benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK (masterChainFull)->ArgName ("chorusMode")->Arg (0)->Arg (1)->Arg (2);
BENCHMARK_MAIN();
