// Sample hygiene under hostile settings: every parameter at the ends of its
// range, in both engines, every filter type, wave mode and oscillator shape, at
// low and high sample rates. The output must never be NaN, infinite or
// subnormal, and the phases must stay in range.
#include "tests/engine/VoiceTestRig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace t617
{
namespace
{
using namespace test;

// One hostile setting. Its function edits the parameters, the rig's controllers and the start
// together, so a row can push pitch from every source at once.
struct Extreme
{
    const char* name;
    std::function<void (EngineParams&, VoiceRig&, VoiceStart&)> apply;
};

void setEnvelopes (EngineParams& p, float a, float d, float s, float r)
{
    // Each of the three envelopes gets the same values, in the order attack, decay, sustain,
    // release.
    for (float* adsr : { p.ampAdsr, p.filterAdsr, p.modAdsr })
    {
        adsr[0] = a;
        adsr[1] = d;
        adsr[2] = s;
        adsr[3] = r;
    }
}

const std::vector<Extreme>& extremes()
{
    // A function-local static, built on first use and shared by every iteration of the test loop.
    static const std::vector<Extreme> rows {
        { "everything at its top",
          [] (EngineParams& p, VoiceRig& rig, VoiceStart& s) {
              // 2^(4 + 100/1200) is four octaves plus 100 cents, the top oscillator ratio used
              // here. The note, pitch offset, bend, "modPitch" and a 5 s glide from note 0 all add
              // on top of it.
              const float top = std::pow (2.0f, 4.0f + 100.0f / 1200.0f);
              p.ratioA = p.ratioB = p.analogRatio = top;
              p.waLevel = p.wbLevel = p.anLevel = p.subLevel = p.noiseLevel = 1.0f;
              p.waPos = p.wbPos = p.waEnvPos = p.wbEnvPos = p.waLfoPos = p.wbLfoPos = 1.0f;
              p.modPitch = 48.0f;
              p.fltCutoff = 20000.0f;
              p.fltReso = p.fltDrive = p.fltEnv = p.fltKey = p.fltVel = p.fltLfo = p.mwCut = 1.0f;
              p.l1Pitch = 24.0f;
              p.l1RateHz = 30.0f;
              p.l1Cut = p.l1Amp = 1.0f;
              p.l1Wheel = 2.0f;
              p.l1Delay = 0.0f;
              p.bassBoost = p.drift = p.anPwm = 1.0f;
              p.anPW = 0.95f;
              p.glide = 5.0f;
              s.note = 127;
              s.glideFrom = 0.0f;
              s.pitchOffset = 24.5f;
              rig.bend = 24.0f;
              rig.modAmount = rig.pressure = rig.modLfo = 1.0f;
          } },
        { "everything at its bottom",
          [] (EngineParams& p, VoiceRig& rig, VoiceStart& s) {
              // This mirrors the top row: four octaves and 100 cents down, note 0, the lowest
              // velocity above 0, and every bipolar amount at -1.
              const float bottom = std::pow (2.0f, -4.0f - 100.0f / 1200.0f);
              p.ratioA = p.ratioB = p.analogRatio = bottom;
              p.waLevel = p.wbLevel = p.anLevel = p.subLevel = p.noiseLevel = 1.0f;
              p.waPos = p.wbPos = 0.0f;
              p.waEnvPos = p.wbEnvPos = p.waLfoPos = p.wbLfoPos = -1.0f;
              p.modPitch = -48.0f;
              p.fltCutoff = 20.0f;
              p.fltEnv = p.fltLfo = p.mwCut = p.l1Cut = -1.0f;
              p.fltReso = p.fltDrive = 0.0f;
              p.anPW = 0.05f;
              p.anPwm = 1.0f;
              p.l1RateHz = 0.05f;
              s.note = 0;
              s.velocity = 1.0f / 127.0f;
              s.pitchOffset = -0.5f;
              rig.bend = -24.0f;
              rig.modLfo = -1.0f;
              rig.modAmount = 1.0f;
          } },
        { "shortest envelopes",
          [] (EngineParams& p, VoiceRig&, VoiceStart&) {
              setEnvelopes (p, 0.0005f, 0.001f, 0.0f, 0.001f);
              p.anLevel = p.subLevel = 1.0f;
              p.fltEnv = 1.0f;
          } },
        { "longest envelopes",
          [] (EngineParams& p, VoiceRig&, VoiceStart&) {
              setEnvelopes (p, 10.0f, 10.0f, 1.0f, 15.0f);
              p.glide = 5.0f;
              p.l1Delay = 5.0f;
              p.l1Fade = 5.0f;
          } },
        { "silent sources",
          [] (EngineParams& p, VoiceRig&, VoiceStart&) {
              p.waLevel = p.wbLevel = p.anLevel = p.subLevel = p.noiseLevel = 0.0f;
              p.fltReso = 1.0f;
          } },
        { "velocity 0 at full velocity sense",
          [] (EngineParams& p, VoiceRig&, VoiceStart& s) {
              s.velocity = 0.0f;
              p.ampVel = p.fltVel = 1.0f;
              p.noiseLevel = 1.0f;
          } },
    };
    return rows;
}

TEST (VoiceStress, OutputStaysCleanAtTheRangeEnds)
{
    // The loop covers 6 rows × 2 engines × 3 rates × every filter type.
    for (size_t row = 0; row < extremes().size(); ++row)
        for (const bool hybrid : { false, true })
            for (const double rate : { 8000.0, 44100.0, 192000.0 })
                for (int type = 0; type < FilterType::count; ++type)
                {
                    const auto& extreme = extremes()[row];
                    SCOPED_TRACE (std::string (extreme.name) + (hybrid ? ", Hybrid, " : ", Clean, ") + std::to_string (rate)
                                  + " Hz, filter type " + std::to_string (type));
                    EngineParams p = makeDefaultParams (&harmonicTable());
                    setEngine (p, hybrid);
                    p.tableB = &rampTable();
                    p.wbLevel = 0.5f;
                    p.fltType = type;
                    // The switches are derived from the filter type and row, so the loop varies
                    // them across combinations without nesting more loops.
                    p.fltAnalog = type % 2 == 0;
                    p.wtMode = (int) (row + (size_t) type) % 4;
                    p.anWave = type % 5;
                    p.subWave = type % 3;
                    p.anHpf = type % 4;
                    p.l1Wave = type;
                    p.waFlip = type % 2 == 1;
                    p.waInv = type % 3 == 0;
                    p.waRev = row % 2 == 1;
                    p.wbFlip = ! p.waFlip;
                    p.anPwmFromEnv = type >= 3;
                    p.anRouteDirect = type == 4;

                    VoiceRig rig (rate, p);
                    VoiceStart s = noteStart (60);
                    // The row edits "rig.params", the rig's own copy; the local "p" has already
                    // been handed to the rig.
                    extreme.apply (rig.params, rig, s);
                    rig.start (s);
                    // The sequence is 0.25 s held, a release, 0.1 s of release tail, then a second
                    // start while still sounding, so the keep path also runs under the extreme
                    // settings.
                    rig.render (rig.seconds (0.25));
                    rig.voice.release();
                    rig.render (rig.seconds (0.1));
                    s.note = 127 - s.note; // a start while sounding: the keep path
                    rig.start (s);
                    rig.render (rig.seconds (0.05));

                    for (size_t i = 0; i < rig.left.size(); ++i)
                    {
                        ASSERT_TRUE (isCleanSample (rig.left[i])) << "left " << i << ": " << rig.left[i];
                        ASSERT_TRUE (isCleanSample (rig.right[i])) << "right " << i << ": " << rig.right[i];
                    }
                    EXPECT_GE (rig.voice.getPhaseA(), 0.0);
                    EXPECT_LT (rig.voice.getPhaseA(), 1.0);
                    EXPECT_GE (rig.voice.getAnalogPhase(), 0.0f);
                    EXPECT_LT (rig.voice.getAnalogPhase(), 1.0f);
                }
}

TEST (VoiceStress, DecayingStatesReachExactZero)
{
    // With the sources gone and the voice held, the digital filter and the
    // pre-filter stage decay; they must end at 0, not in the subnormal range.
    for (int type = 0; type < FilterType::count; ++type)
    {
        SCOPED_TRACE (type);
        EngineParams p = plainParams (&rampTable());
        p.fltType = type;
        p.fltReso = 0.5f;
        p.anHpf = 0;
        p.anLevel = 0.5f;
        p.anWave = 2; // the triangle's integrator decays too
        VoiceRig rig (44100.0, p);
        rig.start (50);
        rig.render (4410);
        rig.params.waLevel = 0.0f;
        rig.params.anLevel = 0.0f;
        // 4 s of silence-in is rendered; the last 1000 samples must be exactly 0.
        rig.render (rig.seconds (4.0));
        for (const float v : rig.left)
            ASSERT_TRUE (isCleanSample (v));
        EXPECT_EQ (peak (rig.left, rig.left.size() - 1000, rig.left.size()), 0.0);
    }
}

TEST (VoiceStress, OddSampleRatesFallBackSafely)
{
    // Zero, negative and NaN rates must still give a voice that sounds and stays clean.
    for (const double rate : { 0.0, -44100.0, std::nan ("") })
    {
        Voice voice;
        voice.prepare (rate);
        EngineParams p = makeDefaultParams (&harmonicTable());
        voice.start (noteStart (60), p, 1);
        std::vector<float> left (256, 0.0f), right (256, 0.0f);
        float lfo[32] {};
        for (int i = 0; i < 256; i += 32)
            voice.render (left.data() + i, right.data() + i, 32, p, lfo, 0.0f, 0.0f, 0.0f);
        for (const float v : left)
            ASSERT_TRUE (isCleanSample (v));
        EXPECT_GT (peak (left, 0, 256), 0.0);
    }
}

// The voice renders a call in chunks and passes; none of that may show: the
// same note rendered in calls of 32, of random sizes from 1 to 32, and in one
// long call gives the same samples, bit for bit, in every engine, filter type
// and wave mode, up to and past the end of the voice.
TEST (VoiceStress, RenderingDoesNotDependOnTheCallSizes)
{
    const auto& table = harmonicTable();
    for (const bool hybrid : { true, false })
        for (int filterType = 0; filterType < FilterType::count; ++filterType)
            for (int mode = 0; mode < WaveMode::count; ++mode)
            {
                SCOPED_TRACE ("hybrid " + std::to_string (hybrid) + " filter " + std::to_string (filterType)
                              + " mode " + std::to_string (mode));
                EngineParams p = plainParams (&table);
                setEngine (p, hybrid);
                p.fltType = filterType;
                p.fltAnalog = (filterType + mode) % 2 == 0;
                p.fltReso = 0.5f;
                p.fltDrive = 0.2f;
                p.fltEnv = 0.4f;
                p.fltLfo = 0.3f;
                p.wtMode = mode;
                p.tableB = &rampTable();
                p.wbLevel = 0.4f;
                p.ratioB = 0.5f;
                p.waEnvPos = 0.5f;
                p.waLfoPos = 0.6f;
                p.anLevel = 0.4f;
                p.anWave = mode % 5;
                p.subLevel = 0.3f;
                p.subWave = mode % 3;
                p.noiseLevel = 0.05f;
                p.anHpf = mode;
                p.drift = 0.3f;
                p.l1Wave = (filterType + mode) % 6;
                p.l1Pitch = 0.5f;
                p.l1Cut = 0.2f;
                p.l1Amp = 0.2f;
                p.modPitch = 0.5f;
                p.glide = 0.05f;
                for (float* adsr : { p.ampAdsr, p.filterAdsr, p.modAdsr })
                {
                    adsr[0] = 0.01f;
                    adsr[1] = 0.05f;
                    adsr[2] = 0.6f;
                    adsr[3] = 0.02f;
                }

                constexpr int length = 6000, releaseAt = 3000;
                // Each call builds a fresh rig, so all three variants start from identical state.
                // Sizes are clipped at "releaseAt", so release happens exactly at sample 3000
                // however the calls are cut.
                const auto renderWith = [&] (const std::function<int (int)>& callSize) {
                    VoiceRig rig (48000.0, p);
                    rig.modLfo = 0.25f;
                    rig.start (noteStart (57, 0.8f));
                    std::vector<float> left ((size_t) length, 0.0f), right ((size_t) length, 0.0f);
                    std::vector<float> lfo ((size_t) length);
                    for (int i = 0; i < length; ++i)
                        lfo[(size_t) i] = std::sin (0.003f * (float) i);
                    for (int done = 0; done < length;)
                    {
                        if (done == releaseAt)
                            rig.voice.release();
                        const int until = done < releaseAt ? releaseAt : length;
                        const int n = std::min (callSize (done), until - done);
                        rig.voice.render (left.data() + done, right.data() + done, n, rig.params, lfo.data() + done,
                                          0.3f, 0.2f, 0.0f);
                        done += n;
                    }
                    EXPECT_FALSE (rig.voice.active); // the release has ended the voice on the way
                    // Right is appended after left, so one vector comparison covers both channels.
                    left.insert (left.end(), right.begin(), right.end());
                    return left;
                };

                const auto inThirtyTwos = renderWith ([] (int) { return 32; });
                uint32_t seed = 99;
                const auto inRandomSizes = renderWith ([&seed] (int) {
                    seed = seed * 1664525u + 1013904223u;
                    // The linear congruential step is followed by its top 5 bits (0..31), plus 1,
                    // giving call sizes from 1 to 32.
                    return 1 + (int) (seed >> 27);
                });
                // Asking for the whole length still splits into two calls, 3000 and 3000, because
                // of the clip at "releaseAt".
                const auto inOneCall = renderWith ([] (int) { return length; });
                // Comparing raw bit patterns makes the check exact: 0 and -0 differ, and NaN never
                // compares equal to itself as a float.
                const auto bits = [] (float x) {
                    uint32_t b;
                    std::memcpy (&b, &x, sizeof b);
                    return b;
                };
                ASSERT_EQ (inThirtyTwos.size(), inRandomSizes.size());
                for (size_t i = 0; i < inThirtyTwos.size(); ++i)
                {
                    ASSERT_EQ (bits (inThirtyTwos[i]), bits (inRandomSizes[i])) << "sample " << i;
                    ASSERT_EQ (bits (inThirtyTwos[i]), bits (inOneCall[i])) << "sample " << i;
                }
            }
}
} // namespace
} // namespace t617
