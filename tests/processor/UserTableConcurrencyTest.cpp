// The user wavetable across threads: an audio thread renders blocks that play
// the user table (both oscillators, all three engines, held notes) while this
// thread draws into it, rebuilds it, replaces it, copies factory tables into it
// and runs the retirement timer.
//
// In an ordinary build this checks that the output stays finite and that every
// replaced table is freed in the end. Its real purpose is the ThreadSanitizer
// build, which reports any read of a frame while it is written and any use of a
// freed table. From the repository root:
//
//   cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
//         -DCMAKE_C_FLAGS=-fsanitize=thread -DCMAKE_CXX_FLAGS=-fsanitize=thread
//         -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
//         -DCANTAVEL_BUILD_BENCHMARKS=OFF -DCANTAVEL_BUILD_HOST_TESTS=OFF
//   ninja -C build-tsan CantavelProcessorTests
//   TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/CantavelProcessorTests
//         --gtest_filter='UserTableConcurrency.*'
#include "ProcessorTestRig.h"
#include "tests/processor/ProcessorTestAccess.h"

#include <atomic>
#include <cmath>
#include <thread>

namespace
{
using namespace t617::test;
using t617::Wavetable;

constexpr int concurrencyBlockSize = 128;

void waitForBlocks (const std::atomic<int>& blocks, int count)
{
    const int target = blocks.load() + count;
    while (blocks.load() < target)
        std::this_thread::yield();
}

TEST (UserTableConcurrency, editsAndReplacementsWhileBlocksRender)
{
    T617Processor processor;
    T617ProcessorTestAccess::setMillisecondClock (processor, &FakeClock::read);
    FakeClock::now = 50000;
    processor.prepareToPlay (rigSampleRate, concurrencyBlockSize);

    setPlainNotifying (processor, "waTable", 48.0f);
    setPlainNotifying (processor, "wbTable", 48.0f);
    setPlainNotifying (processor, "wbLevel", 0.5f);
    setPlainNotifying (processor, "waEnvPos", 0.8f); // sweep through the frames

    std::atomic<bool> stop { false };
    std::atomic<int> blocks { 0 };
    std::atomic<bool> nonFinite { false };

    std::thread audio ([&] {
        juce::AudioBuffer<float> buffer (2, concurrencyBlockSize);
        for (int n = 0; ! stop.load(); ++n)
        {
            juce::MidiBuffer midi;
            if (n % 40 == 0)
                for (int note : { 48, 55, 60, 67 })
                    midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
            if (n % 40 == 30)
                for (int note : { 48, 55, 60, 67 })
                    midi.addEvent (juce::MidiMessage::noteOff (1, note), 0);

            processor.processBlock (buffer, midi);
            if (! allFinite (buffer))
                nonFinite = true;
            blocks = n + 1;
        }
    });

    constexpr int rounds = 240;
    for (int i = 0; i < rounds; ++i)
    {
        switch (i % 8)
        {
            case 0:
            case 1:
            case 2: // drawing: the frame is rewritten in place, then rebuilt
            {
                auto* user = processor.getTable (48);
                const int frame = i % user->numFrames;
                for (int k = 0; k < Wavetable::frameSize; ++k)
                    user->frameData (frame)[k] = 0.9f * std::sin (0.003f * (float) ((i + 1) * k));
                processor.rebuildUserTableFrame (frame);
                break;
            }
            case 3: // a generated shape over the whole table
            {
                auto* user = processor.getTable (48);
                for (int f = 0; f < user->numFrames; ++f)
                    user->normaliseFrame (f, 0.5f);
                processor.rebuildUserTable();
                break;
            }
            case 4: // an import: a new table with another frame count
            {
                auto table = std::make_unique<Wavetable> ("User", 1 + (i / 8) % 12);
                for (int f = 0; f < table->numFrames; ++f)
                    for (int k = 0; k < Wavetable::frameSize; ++k)
                        table->frameData (f)[k] = (k < 1024 ? 0.6f : -0.6f) / (float) (f + 1);
                table->rebuildAll();
                processor.installUserTable (table);
                break;
            }
            case 5: // an edit that starts on a factory table
                setPlainNotifying (processor, "waTable", (float) (i % 48));
                processor.copyTableToUser (0);
                break;
            case 6:
                setPlainNotifying (processor, "engine", (float) ((i / 8) % 3));
                break;
            default:
                FakeClock::now += 1500;
                processor.timerCallback();
                break;
        }

        if (i % 16 == 15)
            waitForBlocks (blocks, 2);
    }

    waitForBlocks (blocks, 2);
    stop = true;
    audio.join();

    EXPECT_FALSE (nonFinite.load());
    EXPECT_GT (blocks.load(), 30);

    FakeClock::now += 5000;
    processor.timerCallback();
    EXPECT_EQ (T617ProcessorTestAccess::numRetiredTables (processor), 0u) << "with the audio stopped every replaced table goes";
}
} // namespace
