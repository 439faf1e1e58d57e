// One block through the processor: MIDI bank select and program change, the
// on-screen keyboard, the delay time and master gain, the engine's render, the
// published status and the oscilloscope ring.
#include "ProcessorTestRig.h"
#include "tests/processor/ProcessorTestAccess.h"

#include "processor/BlockSettings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
using namespace t617::test;

// Controller 0 is MIDI bank select (MSB); these two helpers build the events the scan test feeds
// in.
juce::MidiMessage bank (int channel, int value) { return juce::MidiMessage::controllerEvent (channel, 0, value); }
juce::MidiMessage program (int channel, int number) { return juce::MidiMessage::programChange (channel, number); }

// This counts the events whose raw bytes equal wanted byte for byte. The tests use it to check
// that processBlock leaves incoming events in the buffer and adds keyboard events exactly once.
int countEvents (const juce::MidiBuffer& midi, const juce::MidiMessage& wanted)
{
    int n = 0;
    for (const auto event : midi)
        if (event.numBytes == wanted.getRawDataSize()
            && std::memcmp (event.data, wanted.getRawData(), (size_t) event.numBytes) == 0)
            ++n;
    return n;
}

// Renders `blocks` blocks of `size` samples, a note-on of `note` at the start.
// Returns the largest magnitude seen on any channel.
float renderNote (T617Processor& processor, int numChannels, int blocks, int size = rigBlockSize, int note = 60,
                  bool* finite = nullptr)
{
    // One buffer is reused for all blocks. processBlock overwrites it, so the peak is taken after
    // every block rather than at the end.
    juce::AudioBuffer<float> buffer (numChannels, size);
    float peak = 0.0f;
    bool allOk = true;
    for (int b = 0; b < blocks; ++b)
    {
        juce::MidiBuffer midi;
        if (b == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
        processor.processBlock (buffer, midi);
        // Once any block holds a NaN or an infinity, allOk stays false for the rest of the run.
        allOk = allOk && allFinite (buffer);
        for (int ch = 0; ch < numChannels; ++ch)
            peak = std::max (peak, buffer.getMagnitude (ch, 0, size));
    }
    if (finite != nullptr)
        *finite = allOk;
    return peak;
}

//==============================================================================
struct ScanCase
{
    const char* label;
    // Each inner vector is one processBlock call, and its events get consecutive sample positions
    // 0, 1, 2 and so on.
    std::vector<std::vector<juce::MidiMessage>> blocks; // events of consecutive blocks
    // pending is bank times 128 plus program, or -1 when no program change arrived;
    // updateRequested says whether the block asked for an asynchronous update.
    int pending;
    bool updateRequested;
};

TEST (ProcessorMidiScan, bankSelectAndProgramChangeOnAnyChannel)
{
    // For example, bank 1 then program 5 gives 1*128+5 = 133 even though the two arrive on
    // different channels. A bank that arrives after the program only counts for later programs, so
    // that row gives 7. Bank 2 kept over an empty block gives 2*128+5 = 261, and 127/127 gives
    // 16383.
    const ScanCase cases[] = {
        { "bank 1 then program 5", { { bank (3, 1), program (9, 5) } }, 133, true },
        { "program without a bank", { { program (1, 5) } }, 5, true },
        { "two programs: the last wins", { { program (1, 3), program (2, 7) } }, 7, true },
        { "bank after the program applies later", { { program (16, 7), bank (16, 1) } }, 7, true },
        { "controller 32 plays no part", { { juce::MidiMessage::controllerEvent (1, 32, 4), program (1, 2) } }, 2,
          true },
        { "bank alone requests nothing", { { bank (1, 2) } }, -1, false },
        { "bank persists into later blocks", { { bank (1, 2) }, {}, { program (4, 5) } }, 261, true },
        { "bank 127 program 127", { { bank (1, 127), program (1, 127) } }, 127 * 128 + 127, true },
    };

    for (const auto& c : cases)
    {
        T617Processor processor;
        processor.prepareToPlay (rigSampleRate, rigBlockSize);
        juce::AudioBuffer<float> buffer (2, 64);

        for (const auto& events : c.blocks)
        {
            juce::MidiBuffer midi;
            int pos = 0;
            for (const auto& e : events)
                midi.addEvent (e, pos++);

            processor.processBlock (buffer, midi);

            for (const auto& e : events)
                EXPECT_EQ (countEvents (midi, e), 1) << c.label << ": the engine receives every event";
        }

        EXPECT_EQ (T617ProcessorTestAccess::pendingProgram (processor).load(), c.pending) << c.label;
        EXPECT_EQ (processor.isUpdatePending(), c.updateRequested) << c.label;
        // This clears the update request the block made before the processor is destroyed at the
        // end of the iteration.
        processor.cancelPendingUpdate();
    }
}

//==============================================================================
TEST (ProcessorBlock, masterGainFromDecibels)
{
    struct Case
    {
        float db, gain, tolerance;
    };
    // The expected gains follow 10^(dB/20): -6 dB gives 0.501187, +6 dB gives 1.995262 and -47.8
    // dB gives 0.004074. At -47.9 dB and below, and for NaN, the factor is exactly 0.
    const Case cases[] = {
        { -6.0f, 0.501187f, 1.0e-5f }, { 0.0f, 1.0f, 0.0f },        { 6.0f, 1.995262f, 1.0e-5f },
        { -47.8f, 0.004074f, 1.0e-6f }, { -47.9f, 0.0f, 0.0f },     { -48.0f, 0.0f, 0.0f },
        { std::nanf (""), 0.0f, 0.0f },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (t617::masterGainFactor (c.db), c.gain, c.tolerance) << c.db;
}

TEST (ProcessorBlock, delayTimeFromTheDivisionOrTheFreeTime)
{
    struct Case
    {
        bool sync;
        float division, freeTime;
        double bpm;
        float seconds;
    };
    // While synchronised, the division picks a row of the division table, rounded with halves to
    // even and clamped at both ends. At 120 bpm a beat lasts 0.5 s, so "1/4" gives 0.5 s, while at
    // 90 bpm it gives 60/90 = 0.6667 s. Row 0 gives 8 s, which is 16 beats, and "1/64" gives
    // 0.03125 s. While not synchronised, the free time comes back unchanged and the tempo is
    // ignored, even 0.
    const Case cases[] = {
        { true, 7.0f, 0.35f, 90.0, 0.6666667f },  // "1/4" at 90 bpm
        { true, 7.0f, 0.35f, 120.0, 0.5f },
        { true, 0.0f, 0.35f, 120.0, 8.0f },       // "4 bars": the engine limits it
        { true, -3.0f, 0.35f, 120.0, 8.0f },      // below the table: the first row
        { true, 40.0f, 0.35f, 120.0, 0.03125f },  // above: "1/64"
        { true, 6.5f, 0.35f, 120.0, 0.75f },      // halves to even: row 6, "1/4."
        { false, 7.0f, 0.35f, 90.0, 0.35f },
        { false, 7.0f, 1.99f, 0.0, 1.99f },
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (t617::delayTimeSeconds (c.sync, c.division, c.freeTime, c.bpm), c.seconds)
            << c.sync << " " << c.division << " " << c.bpm;
}

TEST (ProcessorBlock, tempoAndPositionAreTakenOnlyWhenUsable)
{
    // A positive finite tempo passes through unchanged. Zero, negative, NaN and infinite tempos
    // become 120, and a huge finite tempo is clamped to 1e6. A negative position is kept, and only
    // NaN becomes 0.
    EXPECT_EQ (t617::usableTempo (90.0), 90.0);
    EXPECT_EQ (t617::usableTempo (0.0), 120.0);
    EXPECT_EQ (t617::usableTempo (-1.0), 120.0);
    EXPECT_EQ (t617::usableTempo (std::nan ("")), 120.0);
    EXPECT_EQ (t617::usableTempo (HUGE_VAL), 120.0);
    EXPECT_EQ (t617::usableTempo (1.0e300), 1.0e6);
    EXPECT_EQ (t617::usablePosition (-4.5), -4.5);
    EXPECT_EQ (t617::usablePosition (std::nan ("")), 0.0);
}

//==============================================================================
TEST (ProcessorBlock, aNoteSoundsInEveryEngineAndOutputLayout)
{
    // The three engine values are combined with both stereo and mono output, on a fresh processor
    // each time.
    for (float engine : { 0.0f, 1.0f, 2.0f })
    {
        for (int channels : { 2, 1 })
        {
            T617Processor processor;
            processor.prepareToPlay (rigSampleRate, rigBlockSize);
            setPlainNotifying (processor, "engine", engine);

            bool finite = false;
            const float peak = renderNote (processor, channels, 20, rigBlockSize, 60, &finite);
            EXPECT_TRUE (finite) << "engine " << engine << " channels " << channels;
            EXPECT_GT (peak, 0.01f) << "engine " << engine << " channels " << channels;
            // The upper bound of 4 catches gain that runs away, and the lower bound of 0.01
            // catches silence.
            EXPECT_LT (peak, 4.0f);
            // The voice status atomics are published by the blocks, so after 20 blocks a held note
            // must show as sounding.
            EXPECT_TRUE (processor.voiceSounding.load());
            EXPECT_GE (processor.activeVoiceCount.load(), 1);
        }
    }
}

TEST (ProcessorBlock, stereoChannelsAreBothWritten)
{
    T617Processor processor;
    processor.prepareToPlay (rigSampleRate, rigBlockSize);
    juce::AudioBuffer<float> buffer (2, rigBlockSize);
    float left = 0.0f, right = 0.0f;
    for (int b = 0; b < 20; ++b)
    {
        juce::MidiBuffer midi;
        if (b == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100), 0);
        processor.processBlock (buffer, midi);
        left = std::max (left, buffer.getMagnitude (0, 0, rigBlockSize));
        right = std::max (right, buffer.getMagnitude (1, 0, rigBlockSize));
    }
    EXPECT_GT (left, 0.01f);
    EXPECT_GT (right, 0.01f);
}

// Renders a note through the chain for a fifth of a second; returns every sample.
std::vector<float> renderThroughChain (const std::vector<std::pair<const char*, float>>& settings)
{
    T617Processor processor;
    processor.prepareToPlay (rigSampleRate, rigBlockSize);
    // The baseline sets the chorus, delay and reverb mixes to half and uses a free 0.05 s delay.
    // With every effect audible, each single change in the table below can move the output.
    for (const auto& [id, value] : std::vector<std::pair<const char*, float>> {
             { "chMix", 0.5f }, { "dlMix", 0.5f }, { "dlSync", 0.0f }, { "dlTime", 0.05f }, { "rvMix", 0.5f } })
        setRaw (processor, id, value);
    // The settings are applied after the baseline, so they override it.
    for (const auto& [id, value] : settings)
        setRaw (processor, id, value);

    std::vector<float> out;
    juce::AudioBuffer<float> buffer (2, rigBlockSize);
    for (int b = 0; b < 40; ++b)
    {
        juce::MidiBuffer midi;
        // The note is released at block 10, so the release and the effect tails also fall inside
        // the 40 blocks.
        if (b == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
        if (b == 10)
            midi.addEvent (juce::MidiMessage::noteOff (1, 60), 0);
        processor.processBlock (buffer, midi);
        // Samples are appended block by block, left then right, so two renders compare sample for
        // sample with exact equality.
        for (int ch = 0; ch < 2; ++ch)
            out.insert (out.end(), buffer.getReadPointer (ch), buffer.getReadPointer (ch) + rigBlockSize);
    }
    return out;
}

TEST (ProcessorBlock, everyMasterChainSettingReachesTheEngine)
{
    const auto reference = renderThroughChain ({});
    // The reference must not be silent, or else every change could compare equal to it.
    ASSERT_GT (*std::max_element (reference.begin(), reference.end()), 0.01f);

    const std::pair<const char*, float> changes[] = {
        { "chMix", 0.0f },  { "chRate", 4.0f },   { "chDepth", 1.0f }, { "chMode", 0.0f }, { "dlMix", 0.0f },
        { "dlTime", 0.02f }, { "dlSync", 1.0f },  { "dlFb", 0.9f },    { "dlDamp", 1.0f }, { "dlPing", 0.0f },
        { "rvMix", 0.0f },  { "rvSize", 0.1f },   { "rvDamp", 1.0f },  { "master", 0.0f },
    };
    for (const auto& change : changes)
        EXPECT_NE (renderThroughChain ({ change }), reference) << change.first << " = " << change.second;

    // The division only counts while the delay is synchronised.
    EXPECT_EQ (renderThroughChain ({ { "dlDiv", 3.0f } }), reference);
    // Two different divisions while synchronised must differ, which shows that dlDiv reaches the
    // delay.
    EXPECT_NE (renderThroughChain ({ { "dlSync", 1.0f }, { "dlDiv", 3.0f } }),
               renderThroughChain ({ { "dlSync", 1.0f }, { "dlDiv", 15.0f } }));
}

TEST (ProcessorBlock, masterAtItsSilenceThresholdMutesTheOutput)
{
    struct Case
    {
        float db;
        bool silent;
    };
    // These match the gain table above: -47.9 and -48 dB give a factor of 0 and so exact silence,
    // while -47.8 dB still lets signal through.
    for (const auto& c : { Case { -47.9f, true }, Case { -48.0f, true }, Case { -47.8f, false } })
    {
        T617Processor processor;
        processor.prepareToPlay (rigSampleRate, rigBlockSize);
        setRaw (processor, "master", c.db);
        const float peak = renderNote (processor, 2, 20);
        if (c.silent)
            EXPECT_EQ (peak, 0.0f) << c.db;
        else
            EXPECT_GT (peak, 0.0f) << c.db;
    }
}

TEST (ProcessorBlock, theOnScreenKeyboardPlaysIntoTheBlock)
{
    T617Processor processor;
    processor.prepareToPlay (rigSampleRate, rigBlockSize);
    // A note held on the on-screen keyboard state, with no host MIDI at all, must be merged into
    // the next block's buffer.
    processor.keyboardState.noteOn (1, 62, 0.8f);

    juce::AudioBuffer<float> buffer (2, rigBlockSize);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    EXPECT_EQ (countEvents (midi, juce::MidiMessage::noteOn (1, 62, 0.8f)), 1);

    float peak = 0.0f;
    for (int b = 0; b < 10; ++b)
    {
        juce::MidiBuffer none;
        processor.processBlock (buffer, none);
        // This overload of getMagnitude, taking a start sample and a length, measures across all
        // channels.
        peak = std::max (peak, buffer.getMagnitude (0, rigBlockSize));
    }
    EXPECT_GT (peak, 0.01f);

    // And it follows the notes of the block.
    juce::MidiBuffer played;
    played.addEvent (juce::MidiMessage::noteOn (2, 70, (juce::uint8) 90), 0);
    processor.processBlock (buffer, played);
    // Notes from the host are fed back into the keyboard state, here on channel 2, so the
    // on-screen keyboard shows them.
    EXPECT_TRUE (processor.keyboardState.isNoteOn (2, 70));
}

TEST (ProcessorBlock, publishesTheWheelsAndVoiceStatusAfterEveryBlock)
{
    T617Processor processor;
    processor.prepareToPlay (rigSampleRate, rigBlockSize);
    setRaw (processor, "waPos", 0.6f);

    juce::AudioBuffer<float> buffer (2, rigBlockSize);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    midi.addEvent (juce::MidiMessage::noteOn (1, 67, (juce::uint8) 100), 3);
    // The 14-bit wheel is centred at 8192, so 12288 gives (12288-8192)/8192 = 0.5 and 0 gives -1.
    // Controller 1 at 127 sets the mod wheel to 1.0.
    midi.addEvent (juce::MidiMessage::pitchWheel (1, 12288), 5);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 127), 6);
    processor.processBlock (buffer, midi);

    EXPECT_FLOAT_EQ (processor.pitchWheelPosition.load(), 0.5f);
    EXPECT_FLOAT_EQ (processor.modWheelPosition.load(), 1.0f);
    EXPECT_TRUE (processor.voiceSounding.load());
    EXPECT_EQ (processor.activeVoiceCount.load(), T617ProcessorTestAccess::engine (processor).statusVoiceCount);
    // There are two note-ons, so two voices, and the published count equals the engine's own
    // status count.
    EXPECT_EQ (processor.activeVoiceCount.load(), 2);
    EXPECT_EQ (processor.liveWavePosA.load(), T617ProcessorTestAccess::engine (processor).statusWavePosA);
    // The live position must be the engine's reported value and lie within 0.05 of the 0.6 that
    // was set.
    EXPECT_NEAR (processor.liveWavePosA.load(), 0.6f, 0.05f);

    // A block without samples still applies its events and publishes.
    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer bend;
    bend.addEvent (juce::MidiMessage::pitchWheel (1, 0), 0);
    // A zero-length buffer writes no samples, so the scope write position must not move while the
    // pitch-wheel event is still applied.
    const int ringPos = processor.scopeWritePos.load();
    processor.processBlock (empty, bend);
    EXPECT_FLOAT_EQ (processor.pitchWheelPosition.load(), -1.0f);
    EXPECT_EQ (processor.scopeWritePos.load(), ringPos);
}

//==============================================================================
TEST (ProcessorScope, ringHoldsTheMeanOfStereoAndTheMonoSampleItself)
{
    for (int channels : { 2, 1 })
    {
        T617Processor processor;
        processor.prepareToPlay (rigSampleRate, rigBlockSize);
        juce::AudioBuffer<float> buffer (channels, rigBlockSize);

        int start = 0;
        for (int b = 0; b < 6; ++b)
        {
            juce::MidiBuffer midi;
            if (b == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
            // start is taken before each block, so after the loop it marks where the last block
            // began writing.
            start = processor.scopeWritePos.load();
            processor.processBlock (buffer, midi);
        }

        // The ring size is a power of two, so indices wrap with a mask of size minus one, and each
        // block advances the write position by its length.
        EXPECT_EQ (processor.scopeWritePos.load(), (start + rigBlockSize) & (t617::scopeRingSize - 1));
        for (int i = 0; i < rigBlockSize; ++i)
        {
            const float l = buffer.getSample (0, i);
            const float r = buffer.getSample (channels - 1, i);
            // In mono, channels - 1 is 0, so r reads the same channel and the stored value is the
            // sample itself. Because the same float expression is used, the match has to be exact.
            const float expected = channels == 1 ? l : (l + r) * 0.5f;
            ASSERT_EQ (processor.scopeBuffer[(size_t) ((start + i) & (t617::scopeRingSize - 1))].load(), expected)
                << channels << " channels, sample " << i;
        }
    }
}

TEST (ProcessorScope, aLongBlockWrapsTheRingAndKeepsItsLast8192Samples)
{
    constexpr int longBlock = 10000;
    T617Processor processor;
    processor.prepareToPlay (rigSampleRate, longBlock);

    juce::AudioBuffer<float> buffer (2, longBlock);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    const int start = processor.scopeWritePos.load();
    processor.processBlock (buffer, midi);

    const int end = processor.scopeWritePos.load();
    // A block longer than the ring wraps it. From a start of 0 with a ring of 8192, as the test
    // name has it, the end is 10000 mod 8192 = 1808.
    EXPECT_EQ (end, (start + longBlock) % t617::scopeRingSize);
    // k walks back from the newest sample: slot end-k must hold block sample 10000-k. The oldest
    // 10000 minus ring-size samples have been overwritten.
    for (int k = 1; k <= t617::scopeRingSize; ++k)
    {
        const int i = longBlock - k;
        const float expected = (buffer.getSample (0, i) + buffer.getSample (1, i)) * 0.5f;
        ASSERT_EQ (processor.scopeBuffer[(size_t) ((end - k) & (t617::scopeRingSize - 1))].load(), expected) << k;
    }
}
} // namespace
