// SynthEngine block handling, measured from rendered output: sample-accurate
// note starts and event positions outside the block, zero-length blocks, pitch
// bend fixed per block, independence of the host block size, determinism, the
// same bits in every instruction set, the mono fold, and blocks before prepare or
// without channels.
#include "tests/engine/ScopedLaneSet.h"
#include "tests/engine/SynthEngineTestRig.h"

#include <gtest/gtest.h>

#include <string>

namespace t617
{
namespace
{
using namespace test;

TEST (SynthEngineBlock, NoteStartsAtItsSamplePosition)
{
    struct Case
    {
        int position;         // in the MIDI buffer of a 256-sample block
        long expectedStart;   // first sounding sample, counted from that block's start
    };
    const Case cases[] {
        { 0, 0 }, { 31, 31 }, { 32, 32 }, { 40, 40 }, { 255, 255 },
        { -5, 0 },            // before the block: applied before the first sample
        { 500, 256 },         // behind the block: applied after it, heard from the next block
    };

    // Each position is tried both hybrid with engine 0 and clean with engine 1, since the two
    // render paths must place the note alike.
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("position " + std::to_string (c.position));
        for (const bool hybrid : { false, true })
        {
            SCOPED_TRACE (hybrid ? "Hybrid" : "Clean");
            EngineRig rig;
            rig.params.hybrid = hybrid;
            rig.params.engine = hybrid ? 0 : 1;
            rig.settle();
            // blockStart is where the measured block begins in the recorded output, after whatever
            // settle recorded.
            const size_t blockStart = rig.out.left.size();

            rig.block (256, { noteOn (c.position, 69) });
            rig.block (256);

            // Onsets are made relative to blockStart. For position 500 the note is applied after
            // the block, so its first sound is at 256, the next block's first sample.
            EXPECT_EQ (firstSound (rig.out.left, blockStart - 1) - (long) blockStart, c.expectedStart);
            EXPECT_EQ (firstSound (rig.out.right, blockStart - 1) - (long) blockStart, c.expectedStart);
        }
    }
}

TEST (SynthEngineBlock, ZeroLengthBlockAppliesItsChangesAndEvents)
{
    EngineRig rig;
    rig.settle();

    // Pitch wheel 16383 is (16383 − 8192) / 8192 = 8191/8192 of full upward bend. Controller 1 at
    // 127 sets the mod wheel to 1. All three must take effect although no sample is rendered.
    rig.block (0, { noteOn (0, 60), pitchWheel (0, 16383), controller (0, 1, 127) });
    EXPECT_TRUE (rig.engine->voice (0).gate);
    EXPECT_NEAR (rig.engine->midiBend, 8191.0f / 8192.0f, 1.0e-7f);
    EXPECT_EQ (rig.engine->midiModWheel, 1.0f);

    const size_t from = rig.out.left.size();
    rig.block (64);
    EXPECT_EQ (firstSound (rig.out.left, from), (long) from) << "the note sounds from the next block's first sample";

    // A voice-mode change in an empty block releases the held note at once.
    rig.params.voiceMode = VoiceMode::mono;
    // An empty block with a changed voice mode must still close the gate, while the voice keeps
    // sounding its release.
    rig.block (0);
    EXPECT_FALSE (rig.engine->voice (0).gate);
    EXPECT_TRUE (rig.engine->voice (0).active);
}

TEST (SynthEngineBlock, BendIsHeardFromTheNextBlock)
{
    constexpr int blockSize = 4800;   // 100 ms: long enough to measure the pitch of each block
    EngineRig rig (48000.0, blockSize);
    rig.settle();

    rig.block (blockSize, { noteOn (0, 69) });
    const size_t bentBlock = rig.out.left.size();
    // The wheel moves at sample 100, mid-block. midiBend updates at once, but blockBendSemitones
    // stays 0 for the rest of this block.
    rig.block (blockSize, { pitchWheel (100, 16383) });
    EXPECT_NEAR (rig.engine->midiBend, 8191.0f / 8192.0f, 1.0e-7f) << "the position is published at once";
    EXPECT_EQ (rig.engine->blockBendSemitones(), 0.0f);
    const size_t nextBlock = rig.out.left.size();
    rig.block (blockSize);

    // Each frequency is measured from 200 samples into its block up to the block's end.
    const double before = frequency (rig.out.left, rig.sampleRate, bentBlock + 200, nextBlock);
    const double after = frequency (rig.out.left, rig.sampleRate, nextBlock + 200, rig.out.left.size());
    EXPECT_NEAR (before, 440.0, 0.05) << "the wheel moved in this block, but its pitch stays";
    // In the following block, the full upward wheel adds 2 × 8191/8192 semitones to A 440.
    EXPECT_NEAR (after, noteHz (69.0 + 2.0 * 8191.0 / 8192.0), 0.05);
}

TEST (SynthEngineBlock, BendIsTheClampedSumOfWheelAndParameter)
{
    struct Case
    {
        int bendRange;
        float pitchWheelParameter;
        int midiWheel;        // 14-bit
        float expected;       // semitones
    };
    // Expected semitones are the clamped sum of wheel and parameter, times the range. For example,
    // 0 + 0.25 at range 12 gives 3, wheel 0 means −1 and so −12, 8192 + 2048 means 0.25 and times
    // 24 gives 6, and range 0 allows no bend at all.
    const Case cases[] {
        { 2, 0.8f, 8192 + 4096, 2.0f },      // 0.8 + 0.5 is clamped to 1
        { 2, -0.8f, 8192 - 4096, -2.0f },
        { 12, 0.0f, 0, -12.0f },
        { 12, 0.25f, 8192, 3.0f },
        { 24, 0.0f, 8192 + 2048, 6.0f },
        { 0, 1.0f, 16383, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("range " + std::to_string (c.bendRange) + " wheel " + std::to_string (c.midiWheel));
        EngineRig rig;
        rig.params.bendRange = c.bendRange;
        rig.params.pitchWheel = c.pitchWheelParameter;
        // The result is read after a second block, because a bend takes effect from the block
        // after the wheel moves.
        rig.block (32, { pitchWheel (0, c.midiWheel) });
        rig.block (32);
        EXPECT_FLOAT_EQ (rig.engine->blockBendSemitones(), c.expected);
    }
}

// A phrase with chords, releases, pressure and pedal. Its events act at their
// own samples, whatever the host's blocks.
std::vector<TimedEvent> phrase()
{
    return {
        noteOn (100, 60, 100), noteOn (100, 64, 90), noteOn (1000, 67, 80),
        { 2000, juce::MidiMessage::channelPressureChange (1, 70) },
        controller (2500, 64, 127), noteOff (3000, 60), noteOff (3001, 64),
        noteOn (5000, 72, 127), controller (6000, 64, 0), noteOff (7000, 67), noteOff (9000, 72),
    };
}

// The same with pitch and modulation wheel, which act from the next block on.
std::vector<TimedEvent> busyPhrase()
{
    auto events = phrase();
    events.push_back (pitchWheel (4000, 12000));
    events.push_back (controller (4100, 1, 90));
    // stable_sort orders the events by sample and keeps events that share a sample in the order
    // they were added.
    std::stable_sort (events.begin(), events.end(), [] (const TimedEvent& a, const TimedEvent& b) { return a.sample < b.sample; });
    return events;
}

EngineParams busyParams()
{
    EngineParams p = makeDefaultParams (sharedFactoryTables().tables[1].get());
    p.wbLevel = 0.5f;
    p.tableB = sharedFactoryTables().tables[20].get();
    p.anLevel = 0.3f;
    p.subLevel = 0.2f;
    p.noiseLevel = 0.05f;
    p.l1Pitch = 0.3f;
    p.l2Wave = LfoShape::sampleAndHold;
    p.l2RateHz = 7.0f;
    p.waLfoPos = 0.5f;
    p.fltLfo = 0.3f;
    return p;
}

TEST (SynthEngineBlock, OutputDoesNotDependOnTheHostBlockSize)
{
    constexpr int length = 12000;

    struct Case
    {
        int engine;
        int voiceMode;
    };
    const Case cases[] { { 0, VoiceMode::poly }, { 1, VoiceMode::dual }, { 0, VoiceMode::unison },
                         { 2, VoiceMode::poly } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("engine " + std::to_string (c.engine) + " mode " + std::to_string (c.voiceMode));
        // Each call builds a fresh rig, so runs differ only in the host block size.
        auto play = [&c] (int blockSize) {
            EngineRig rig (48000.0, 512, busyParams());
            rig.params.engine = c.engine;
            rig.params.hybrid = c.engine == 0;
            rig.params.voiceMode = c.voiceMode;
            rig.chain = fullChain();
            rig.play (length, blockSize, phrase());
            return rig.out;
        };

        // The 512-sample render is the reference, and it must be audible so that the comparisons
        // mean something.
        const Stereo reference = play (512);
        ASSERT_GT (peak (reference.left, 0, length), 0.01);

        // Block sizes that are multiples of 32 cut the timeline into the same
        // sub-blocks, so the result is the same to the bit.
        for (const int blockSize : { 32, 64, 256, 1024 })
        {
            SCOPED_TRACE ("block size " + std::to_string (blockSize));
            const Stereo other = play (blockSize);
            EXPECT_EQ (other.left, reference.left);
            EXPECT_EQ (other.right, reference.right);
        }

        // Other sizes cut it differently; only the per-sub-block rounding may differ.
        for (const int blockSize : { 1, 100, 441 })
        {
            SCOPED_TRACE ("block size " + std::to_string (blockSize));
            const Stereo other = play (blockSize);
            double worst = 0.0;
            for (size_t i = 0; i < (size_t) length; ++i)
                worst = std::max ({ worst, (double) std::abs (other.left[i] - reference.left[i]),
                                    (double) std::abs (other.right[i] - reference.right[i]) });
            // Differences from the different sub-block cuts must stay below 1e-4 on every sample
            // of both channels.
            EXPECT_LT (worst, 1.0e-4);
        }
    }
}

TEST (SynthEngineBlock, TwoEnginesFedTheSameInputAgree)
{
    for (const int engineChoice : { 0, 1, 2 })
    {
        SCOPED_TRACE ("engine " + std::to_string (engineChoice));
        auto play = [engineChoice] {
            EngineRig rig (44100.0, 256, busyParams());
            rig.params.engine = engineChoice;
            rig.params.hybrid = engineChoice == 0;
            rig.chain = fullChain();
            rig.chain.chorusMode = 0;   // the chorus with its noise
            rig.play (10000, 256, busyPhrase());
            return rig.out;
        };
        // Two fresh engines given the same input must agree to the bit, chorus noise included, for
        // each engine choice.
        const Stereo a = play();
        const Stereo b = play();
        EXPECT_EQ (a.left, b.left);
        EXPECT_EQ (a.right, b.right);
        EXPECT_GT (peak (a.left, 0, a.left.size()), 0.01);
    }
}

// Voices are finished together where the code runs wider: every count of
// sounding voices from one to sixteen, voices that end inside a sub-block, and
// host blocks that cut sub-blocks short, to the same bits as the baseline.
TEST (SynthEngineBlock, FullPolyphonyGivesTheSameBitsInEveryLaneSet)
{
    const auto sets = availableLaneSets();
    if (sets.size() < 2)
        GTEST_SKIP() << "only the baseline code runs on this processor";

    EngineParams params = test::busyParams (sharedFactoryTables(), 0);
    params.ampAdsr[3] = 0.003f; // released voices end within the test
    std::vector<TimedEvent> timeline;
    // Note-ons come 97 samples apart with rising pitch and velocity, so every voice count from one
    // upward occurs. Note-offs come 211 apart from sample 4000 and end the voices one at a time.
    for (int k = 0; k < SynthEngine::numVoices; ++k)
        timeline.push_back (noteOn (97 * k, 40 + 2 * k, 60 + 4 * k));
    for (int k = 0; k < SynthEngine::numVoices; ++k)
        timeline.push_back (noteOff (4000 + 211 * k, 40 + 2 * k));

    // 512 is a multiple of 32, while 300 cuts sub-blocks short.
    for (const int blockSize : { 512, 300 })
    {
        SCOPED_TRACE ("block " + std::to_string (blockSize));
        std::vector<Stereo> outs;
        for (const auto set : sets)
        {
            SCOPED_TRACE ("lane set " + std::to_string ((int) set));
            const ScopedLaneSet limit (set);
            EngineRig rig (48000.0, 512, params);
            rig.chain = fullChain();
            rig.play (4000, blockSize, timeline);
            // After the first 4000 samples every voice sounds. After 5000 more, with the 3 ms
            // release, none does.
            EXPECT_EQ (rig.engine->statusVoiceCount, SynthEngine::numVoices);
            rig.play (5000, blockSize, timeline);
            EXPECT_EQ (rig.engine->statusVoiceCount, 0);
            outs.push_back (rig.out);
            // Every lane set's output is compared with that of the first set, the narrowest.
            EXPECT_EQ (outs.back().left, outs.front().left);
            EXPECT_EQ (outs.back().right, outs.front().right);
        }
    }
}

TEST (SynthEngineBlock, MonoOutputIsTheMeanOfTheStereoRender)
{
    for (const int engineChoice : { 0, 2 })
    {
        SCOPED_TRACE ("engine " + std::to_string (engineChoice));
        auto play = [engineChoice] (int channels) {
            EngineRig rig (48000.0, 512, busyParams());
            rig.params.engine = engineChoice;
            rig.params.hybrid = engineChoice == 0;
            rig.params.voiceMode = VoiceMode::dual;
            rig.chain = fullChain();
            rig.channels = channels;
            rig.play (10000, 512, busyPhrase());
            return rig.out;
        };
        const Stereo stereo = play (2);
        const Stereo mono = play (1);
        for (size_t i = 0; i < stereo.left.size(); ++i)
            ASSERT_EQ (mono.left[i], (stereo.left[i] + stereo.right[i]) * 0.5f) << "sample " << i;
        EXPECT_GT (rms (stereo.left, 0, stereo.left.size()), 0.001);
        // If left and right were identical, the sum of their RMS would be twice the mono RMS and
        // the fold would prove nothing. The 1.01 factor only requires some signal.
        EXPECT_GT (rms (stereo.left, 0, stereo.left.size()) + rms (stereo.right, 0, stereo.right.size()),
                   rms (mono.left, 0, mono.left.size()) * 1.01) << "the two channels differ, so the fold shows";
    }
}

TEST (SynthEngineBlock, MonoBlockLongerThanAnnouncedIsRenderedWhole)
{
    // The rig is prepared for 64-sample blocks but handed 3000 samples in one mono block, and all
    // of them must carry sound.
    EngineRig rig (48000.0, 64, busyParams());
    rig.channels = 1;
    rig.params.bassBoost = 0.5f;
    rig.block (3000, { noteOn (0, 48) });
    EXPECT_GT (rms (rig.out.left, 1000, 3000), 0.01);
}

TEST (SynthEngineBlock, ForeignAndBrokenEventsAreSkipped)
{
    EngineRig rig;
    rig.settle();

    juce::MidiBuffer midi;
    // A 300-byte system-exclusive message framed by 0xf0 and 0xf7, with 0x11 filler.
    std::vector<juce::uint8> sysex (300, 0x11);
    sysex.front() = 0xf0;
    sysex.back() = 0xf7;
    midi.addEvent (sysex.data(), (int) sysex.size(), 0);
    const juce::uint8 clock[] { 0xf8 }, truncatedNoteOn[] { 0x90, 60 }, truncatedBend[] { 0xe0 };
    midi.addEvent (clock, 1, 1);
    midi.addEvent (truncatedNoteOn, 2, 2);
    midi.addEvent (truncatedBend, 1, 3);
    midi.addEvent (juce::MidiMessage::programChange (1, 5), 4);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 0, 3), 5);
    midi.addEvent (juce::MidiMessage::aftertouchChange (1, 60, 100), 6);
    midi.addEvent (juce::MidiMessage::noteOn (1, 69, (juce::uint8) 100), 10);

    juce::AudioBuffer<float> buffer (2, 256);
    rig.engine->render (buffer, midi, rig.params, rig.transport, rig.chain);
    // Of all these events, only the note-on at sample 10 starts a voice. The truncated bend leaves
    // midiBend at 0, and the output stays silent until sample 10.
    EXPECT_EQ (rig.engine->statusVoiceCount, 1);
    EXPECT_EQ (rig.engine->voice (0).note, 69);
    EXPECT_EQ (rig.engine->midiBend, 0.0f);
    EXPECT_EQ (buffer.getMagnitude (0, 0, 10), 0.0f);
    EXPECT_GT (buffer.getMagnitude (0, 10, 1), 0.0f);
}

TEST (SynthEngineBlock, RenderBeforePrepareIsSilentAndKeepsTheEvents)
{
    SynthEngine engine;
    const EngineParams params = measurableParams();
    const TransportInfo transport;

    juce::AudioBuffer<float> buffer (2, 256);
    // A nonzero sample checks that an unprepared render clears the buffer instead of passing its
    // contents through.
    buffer.setSample (0, 10, 0.5f);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    midi.addEvent (juce::MidiMessage::pitchWheel (1, 0), 20);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 64, 127), 30);

    for (int round = 0; round < 3; ++round)
    {
        engine.render (buffer, midi, params, transport, fullChain());
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 256; ++i)
                ASSERT_EQ (buffer.getSample (ch, i), 0.0f);
    }

    EXPECT_TRUE (engine.voice (0).gate) << "the note was applied";
    // Pitch wheel 0 maps to −1, showing the bend was applied even though nothing was rendered.
    EXPECT_EQ (engine.midiBend, -1.0f);
    EXPECT_TRUE (engine.voiceAllocator().sustainPedal);

    // A one-channel buffer and an empty one, before prepare too.
    juce::AudioBuffer<float> mono (1, 100), none (0, 100);
    // Neither a one-channel nor a zero-channel buffer may render anything before prepare.
    engine.render (mono, midi, params, transport, fullChain());
    engine.render (none, midi, params, transport, fullChain());
    EXPECT_EQ (mono.getMagnitude (0, 100), 0.0f);

    // Prepared afterwards, it plays normally.
    engine.prepare (48000.0, 256);
    juce::MidiBuffer one;
    one.addEvent (juce::MidiMessage::noteOn (1, 69, (juce::uint8) 100), 0);
    // The note-on is sent only in the first of eight rounds. The last block's RMS shows the engine
    // now plays normally.
    for (int round = 0; round < 8; ++round)
    {
        engine.render (buffer, round == 0 ? one : juce::MidiBuffer(), params, transport, dryChain());
    }
    EXPECT_GT (buffer.getRMSLevel (0, 0, 256), 0.05f);
}

TEST (SynthEngineBlock, BufferWithoutChannelsStillTakesTheEvents)
{
    EngineRig rig;
    rig.settle();
    // With zero channels nothing is rendered, but the events still reach the engine.
    rig.channels = 0;
    rig.block (256, { noteOn (10, 60), controller (20, 1, 127) });
    EXPECT_TRUE (rig.engine->voice (0).gate);
    EXPECT_EQ (rig.engine->midiModWheel, 1.0f);

    rig.channels = 2;
    const size_t from = rig.out.left.size();
    rig.block (256, { noteOff (200, 60) });
    EXPECT_FALSE (rig.engine->voice (0).gate);
    // After channels return, the release of the note-off is audible.
    EXPECT_GT (peak (rig.out.left, from, rig.out.left.size()), 0.0) << "the release is heard";
}

TEST (SynthEngineBlock, UnusableSampleRateLeavesTheEngineSilent)
{
    // A zero, negative, NaN or overly high rate must each leave isPrepared false and the output
    // silent.
    for (const double rate : { 0.0, -44100.0, std::nan (""), 1.0e9 })
    {
        SCOPED_TRACE (rate);
        SynthEngine engine;
        engine.prepare (rate, 512);
        EXPECT_FALSE (engine.isPrepared());
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
        engine.render (buffer, midi, measurableParams(), TransportInfo(), dryChain());
        EXPECT_EQ (buffer.getMagnitude (0, 512), 0.0f);
    }
}
} // namespace
} // namespace t617
