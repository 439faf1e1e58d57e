// The voice filter, measured with sine tones through a whole voice: the
// magnitude response of each type against its exact digital response (the
// digital mode is linear at low levels), stability at full emphasis and drive,
// the cutoff's ceiling, floor and key tracking, the pre-filter stage and the
// "Direct" route past the filter.
#include "tests/engine/VoiceTestRig.h"

#include <gtest/gtest.h>

#include <complex>
#include <string>

namespace t617
{
namespace
{
using namespace test;
using Complex = std::complex<double>;

// Amplitude of a steady sine of frequency f from the last whole cycles of x.
double sineAmplitude (const std::vector<float>& x, double rate, double f, int cycles)
{
    // Counts the samples in the wanted number of cycles and scales the RMS of that tail by
    // sqrt(2); for 250 Hz, 50 cycles at 44.1 kHz this is the last 8820 samples.
    const auto n = (size_t) std::lround (cycles * rate / f);
    return std::sqrt (2.0) * rms (x, x.size() - n, x.size());
}

// Output amplitude of the voice for a sine of amplitude `level` into a filter
// of response magnitude h: 0.42 output scale, centre pan.
double voiceAmplitude (double level, double h) { return 0.42 * std::cos (voicePi / 4.0) * level * h; }

// Exact magnitude of each digital filter type at f for cutoff fc.
double filterMagnitude (int type, double reso, double bassBoost, double f, double fc, double rate)
{
    // Prewarps both frequencies as the bilinear transform does, so that at f = fc omega is exactly
    // 1 and the analog prototypes below give the digital response.
    const double omega = std::tan (voicePi * f / rate) / std::tan (voicePi * fc / rate); // warped
    const Complex s (0.0, omega);
    switch (type)
    {
        case 0:
        {
            // Ladder feedback; the numerator makes up part of the passband loss. At DC (s = 0) the
            // gain is (1 + k(0.6 + 0.4 bassBoost)) / (1 + k): with reso 0.5, k = 2.05, giving
            // 0.731 without bass boost and exactly 1 with it.
            const double k = 4.1 * reso;
            return (1.0 + k * (0.6 + 0.4 * bassBoost)) / std::abs (std::pow (1.0 + s, 4) + k);
        }
        case 1:
        case 2:
        case 3:
        case 4:
        {
            // Damping goes from 2 at reso 0 to 0.03 at reso 1. At omega = 1, d = jk, so the
            // low-pass gain at cutoff is 1/k: one half at reso 0, about 33 at reso 1.
            const double k = 2.0 - 1.97 * reso;
            const Complex d = s * s + k * s + 1.0;
            if (type == 1) return 1.0 / std::abs (d);
            // The band-pass peak at omega = 1 is (0.5k + 0.5)/k: 0.75 at reso 0 and about 17 at
            // reso 1.
            if (type == 2) return (0.5 * k + 0.5) * std::abs (s / d);
            if (type == 3) return std::abs (s * s / d);
            // The notch numerator is zero at omega = 1, so the cutoff tone is removed entirely.
            return std::abs ((s * s + 1.0) / d);
        }
        default:
        {
            // A two-pole z-domain model built from one-pole coefficient c, with feedback fb taken
            // from reso minus 0.01 (never below 0). At DC (z = 1), a = c and the denominator is
            // c^2, so the gain is 1 at any resonance; at reso 0 it is two plain one-poles in
            // cascade.
            const double c = 1.0 - std::exp (-2.0 * voicePi * fc / rate);
            const double r = std::max (0.0, reso - 0.01);
            const double fb = r + r / (1.0 - c);
            const Complex z = std::polar (1.0, 2.0 * voicePi * f / rate);
            const Complex a = z - 1.0 + c;
            return c * c / std::abs (a * a - a * c * fb + c * c * fb * z);
        }
    }
}

TEST (VoiceFilter, DigitalResponsesMatchTheirDesign)
{
    struct Case
    {
        int type;
        float reso;
        float bassBoost;
        double f;
        float level;
    };
    // Indexed by the type number that each case carries.
    const char* const typeNames[] = { "Ladder 24", "LP 12", "BP 12", "HP 12", "Notch", "T617" };
    // The input level drops where the resonant peak is high (LP 12 at reso 1 reaches about 33
    // times), which keeps the signal small.
    const std::vector<Case> cases {
        { 0, 0.0f, 0.0f, 250.0, 0.1f }, { 0, 0.0f, 0.0f, 1000.0, 0.1f }, { 0, 0.0f, 0.0f, 4000.0, 0.1f },
        { 0, 0.5f, 0.0f, 1000.0, 0.05f }, { 0, 0.5f, 0.0f, 100.0, 0.1f }, { 0, 0.5f, 1.0f, 100.0, 0.1f },
        { 1, 0.0f, 0.0f, 250.0, 0.1f }, { 1, 0.0f, 0.0f, 1000.0, 0.1f }, { 1, 0.0f, 0.0f, 4000.0, 0.1f },
        { 1, 1.0f, 0.0f, 1000.0, 0.005f }, { 1, 0.5f, 0.0f, 2000.0, 0.1f },
        { 2, 0.0f, 0.0f, 250.0, 0.1f }, { 2, 0.0f, 0.0f, 1000.0, 0.1f }, { 2, 1.0f, 0.0f, 1000.0, 0.01f },
        { 3, 0.0f, 0.0f, 250.0, 0.1f }, { 3, 0.0f, 0.0f, 1000.0, 0.1f }, { 3, 0.0f, 0.0f, 4000.0, 0.1f },
        { 4, 0.0f, 0.0f, 250.0, 0.1f }, { 4, 0.0f, 0.0f, 1000.0, 0.1f }, { 4, 0.0f, 0.0f, 4000.0, 0.1f },
        { 5, 0.0f, 0.0f, 250.0, 0.1f }, { 5, 0.0f, 0.0f, 1000.0, 0.1f }, { 5, 0.0f, 0.0f, 4000.0, 0.1f },
        { 5, 0.5f, 0.0f, 1000.0, 0.05f }, { 5, 0.9f, 0.0f, 1500.0, 0.01f },
    };
    // Note 69 with ratioA = f/440 makes oscillator A sound at f, since note 69 maps to 440 Hz in
    // the voice's pitch-to-Hz conversion.
    const double rate = 44100.0, fc = 1000.0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (typeNames[c.type]) + ", reso " + std::to_string (c.reso) + ", bass boost "
                      + std::to_string (c.bassBoost) + ", " + std::to_string (c.f) + " Hz");
        EngineParams p = plainParams();
        p.fltType = c.type;
        p.fltReso = c.reso;
        p.fltCutoff = (float) fc;
        p.bassBoost = c.bassBoost;
        p.waLevel = c.level;
        p.ratioA = (float) (c.f / 440.0);
        VoiceRig rig (rate, p);
        rig.start (69);
        // 0.6 s lets the onset settle; only the last f x 0.2 cycles, that is the last 0.2 s, are
        // measured.
        rig.render (rig.seconds (0.6));
        const double expected = voiceAmplitude (c.level, filterMagnitude (c.type, c.reso, c.bassBoost, c.f, fc, rate));
        // 0.5 % relative, plus a small absolute term for stopband cases whose expected amplitude
        // is tiny.
        EXPECT_NEAR (sineAmplitude (rig.left, rate, c.f, (int) (c.f * 0.2)), expected, 0.005 * expected + 2.0e-6);
    }
}

TEST (VoiceFilter, AnalogModeStaysNearTheDigitalResponseAtLowLevels)
{
    // The saturators are unity-gain for small signals; the per-voice tolerances
    // move the cutoff by at most 3.5 %.
    for (int type = 0; type < FilterType::count; ++type)
    {
        SCOPED_TRACE (type);
        EngineParams p = plainParams();
        p.fltType = type;
        p.fltCutoff = 1000.0f;
        p.waLevel = 0.05f;
        p.ratioA = 250.0f / 440.0f;
        VoiceRig digital (44100.0, p);
        p.fltAnalog = true;
        VoiceRig analog (44100.0, p);
        for (auto* rig : { &digital, &analog })
        {
            rig->start (69);
            rig->render (rig->seconds (0.5));
        }
        const double a = sineAmplitude (analog.left, 44100.0, 250.0, 50);
        const double d = sineAmplitude (digital.left, 44100.0, 250.0, 50);
        // The tone is two octaves below the 1 kHz cutoff; for HP 12 it sits in the stopband, where
        // the gain goes with the square of f/fc, so a 3.5 % cutoff shift moves it by about 7 %,
        // within 0.12.
        EXPECT_NEAR (a / d, 1.0, 0.12);
    }
}

TEST (VoiceFilter, EveryTypeStaysBoundedAtFullEmphasisAndDrive)
{
    for (const bool hybrid : { false, true })
        for (const bool analogMode : { false, true })
            for (int type = 0; type < FilterType::count; ++type)
            {
                SCOPED_TRACE (std::string (hybrid ? "Hybrid" : "Clean") + (analogMode ? " analog" : " digital") + " type "
                              + std::to_string (type));
                EngineParams p = plainParams (&rampTable());
                setEngine (p, hybrid);
                p.fltType = type;
                p.fltAnalog = analogMode;
                p.fltReso = 1.0f;
                p.fltDrive = 1.0f;
                p.fltCutoff = 300.0f;
                p.fltEnv = 1.0f; // sweeps down from seven octaves above
                p.filterAdsr[0] = 0.0005f;
                p.filterAdsr[1] = 0.8f;
                p.filterAdsr[2] = 0.0f;
                p.l1Cut = 1.0f;
                p.l1RateHz = 7.0f;
                p.l1Delay = 0.0f;
                p.waLevel = 1.0f;
                p.anLevel = 1.0f;
                p.anWave = 1;
                p.noiseLevel = 1.0f;
                p.bassBoost = 1.0f;
                VoiceRig rig (44100.0, p);
                rig.start (40);
                rig.render (rig.seconds (1.5));
                rig.params.waLevel = rig.params.anLevel = rig.params.noiseLevel = 0.0f; // free ringing
                rig.render (rig.seconds (0.5));
                for (const float v : rig.left)
                {
                    ASSERT_TRUE (isCleanSample (v));
                    ASSERT_LT (std::abs (v), 2.0f);
                }
                // Requires real output in the driven part, so the bound is not met by silence.
                EXPECT_GT (rms (rig.left, 0, (size_t) rig.seconds (1.5)), 1.0e-3);
            }
}

TEST (VoiceFilter, CutoffStaysBetweenSixteenHertzAndItsCeiling)
{
    // The cutoff pitch stops at 0.45 x the sample rate.
    for (const double rate : { 44100.0, 96000.0 })
    {
        EngineParams p = plainParams();
        p.fltCutoff = 20000.0f;
        p.fltEnv = 1.0f;
        VoiceRig rig (rate, p);
        rig.start (60);
        rig.render (64);
        // Turns the cutoff pitch back into Hz; 0.45 x 44100 = 19845 Hz is below the 20 kHz asked
        // for, so the clamp decides the result.
        EXPECT_NEAR (440.0 * std::pow (2.0, (rig.voice.getCutoffPitch() - 69.0) / 12.0), 0.45 * rate, 0.45 * rate * 1.0e-5);
    }

    // A cutoff modulated far below 16 Hz is raised to 16 Hz: a 16 Hz tone then
    // passes "LP 12" at its cutoff gain of one half.
    EngineParams p = plainParams();
    p.fltCutoff = 20.0f;
    p.fltEnv = -1.0f;
    p.filterAdsr[2] = 1.0f;
    // With note 69 this gives a 16 Hz tone, exactly at the raised cutoff.
    p.ratioA = 16.0f / 440.0f;
    VoiceRig rig (44100.0, p);
    rig.start (69);
    rig.render (rig.seconds (3.0));
    // 69 + 12 log2(1/440) is the pitch of 1 Hz, so the modulated cutoff pitch lies well below the
    // floor while the filter still runs at 16 Hz.
    EXPECT_LT (rig.voice.getCutoffPitch(), 69.0f + 12.0f * std::log2 (1.0f / 440.0f));
    // Level 0.5 times the LP 12 gain at cutoff with reso 0, which is one half; 32 cycles at 16 Hz
    // is the last 2 s of the 3 s rendered.
    EXPECT_NEAR (sineAmplitude (rig.left, 44100.0, 16.0, 32), voiceAmplitude (0.5, 0.5), 0.01 * voiceAmplitude (0.5, 0.5));
}

TEST (VoiceFilter, KeyTrackingFollowsTheGlidedNote)
{
    const float keys[] = { 0.0f, 0.5f, 1.0f };
    for (const float key : keys)
    {
        EngineParams p = plainParams();
        p.fltCutoff = 300.0f;
        p.fltKey = key;
        VoiceRig low (44100.0, p), high (44100.0, p);
        low.start (48);
        high.start (60);
        high.bend = 7.0f; // bend, vibrato and drift do not move the cutoff
        low.render (64);
        high.render (64);
        // Notes 48 and 60 are an octave apart, so the cutoffs should differ by 12 x key semitones.
        EXPECT_NEAR (high.voice.getCutoffPitch() - low.voice.getCutoffPitch(), 12.0f * key, 1.0e-3f);
    }
}

TEST (VoiceFilter, PreFilterStageShapesTheFilterSum)
{
    struct Case
    {
        int mode;
        double f;
    };
    const Case cases[] = { { 0, 10.0 }, { 0, 55.0 }, { 0, 2000.0 }, { 2, 20.0 }, { 2, 225.0 }, { 2, 5000.0 },
                           { 3, 100.0 }, { 3, 700.0 }, { 3, 5000.0 } };
    const double rate = 44100.0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("anHpf " + std::to_string (c.mode) + " at " + std::to_string (c.f) + " Hz");
        EngineParams p = plainParams();
        p.ratioA = (float) (c.f / 440.0);
        VoiceRig reference (rate, p);
        p.anHpf = c.mode;
        VoiceRig shaped (rate, p);
        for (auto* rig : { &reference, &shaped })
        {
            rig->start (69);
            rig->render (rig->seconds (2.5));
        }
        // Mode 0 adds 0.8 of a 110 Hz one-pole low-pass (up to 1.8 times at DC); modes 2 and 3
        // subtract a one-pole low-pass at 225 or 700 Hz, which makes a high-pass.
        const double corner = c.mode == 0 ? 110.0 : (c.mode == 2 ? 225.0 : 700.0);
        const double a = 1.0 - std::exp (-2.0 * voicePi * corner / rate);
        // One-pole low-pass a / (1 - (1 - a) e^{-j omega}); it is 1 at DC, so the expected ratio
        // there is 1.8 for mode 0 and 0 for the high-passes.
        const Complex lowPass = a / (1.0 - (1.0 - a) * std::polar (1.0, -2.0 * voicePi * c.f / rate));
        const double expected = c.mode == 0 ? std::abs (1.0 + 0.8 * lowPass) : std::abs (1.0 - lowPass);
        // At least ten cycles, otherwise the last 0.5 s; at 10 Hz, ten cycles take 1 s of the 2.5
        // s rendered.
        const int cycles = (int) std::max (10.0, c.f * 0.5);
        EXPECT_NEAR (sineAmplitude (shaped.left, rate, c.f, cycles) / sineAmplitude (reference.left, rate, c.f, cycles),
                     expected, 0.005 * expected);
    }
}

TEST (VoiceFilter, DirectRouteBypassesPreFilterStageAndFilter)
{
    EngineParams p = plainParams();
    p.waLevel = 0.0f;
    p.anLevel = 0.5f;
    p.subLevel = 0.5f;
    p.fltCutoff = 20.0f;
    p.anHpf = 3;
    VoiceRig throughFilter (44100.0, p);
    p.anRouteDirect = true;
    VoiceRig direct (44100.0, p);
    p.anHpf = 1;
    VoiceRig directNoHpf (44100.0, p);
    for (auto* rig : { &throughFilter, &direct, &directNoHpf })
    {
        rig->start (57);
        rig->render (8820);
    }
    // A 20 Hz cutoff plus the mode 3 stage leaves little of the note-57 tone through the filter,
    // while the direct route must be at least 50 times louder.
    EXPECT_GT (rms (direct.left, 441, 8820), 50.0 * rms (throughFilter.left, 441, 8820));
    // Whole buffers must be identical, so the anHpf setting has no effect on the direct route.
    EXPECT_EQ (direct.left, directNoHpf.left);
}

TEST (VoiceFilter, PulseWidthFollowsItsSource)
{
    struct Case
    {
        const char* name;
        float pw, pwm;
        bool fromEnv;
        float lfo;
        double expectedDuty;
    };
    // The expected duties match 0.5 + 0.5 x 0.45 = 0.725 for the LFO, and 0.3 + 0.66 and 0.3 +
    // 0.33 for full and half envelope depth; the low case stops at 0.03.
    const Case cases[] = {
        { "narrow", 0.25f, 0.0f, false, 0.0f, 0.25 },
        { "wide", 0.8f, 0.0f, false, 0.0f, 0.8 },
        { "LFO", 0.5f, 0.5f, false, 1.0f, 0.725 },
        { "LFO clamped", 0.05f, 1.0f, false, -1.0f, 0.03 },
        { "envelope", 0.3f, 1.0f, true, 0.0f, 0.96 },
        { "envelope half", 0.3f, 0.5f, true, 0.0f, 0.63 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EngineParams p = plainParams();
        p.waLevel = 0.0f;
        p.anLevel = 0.5f;
        p.anWave = 1;
        p.anPW = c.pw;
        p.anPwm = c.pwm;
        p.anPwmFromEnv = c.fromEnv;
        p.filterAdsr[0] = 0.0005f;
        p.filterAdsr[1] = 0.001f;
        // A 0.5 ms attack, 1 ms decay and sustain at 1 hold the filter envelope at 1 almost from
        // the start.
        p.filterAdsr[2] = 1.0f;
        // The pulse reaches the output unfiltered, so the sign of each sample shows whether it is
        // in the high part of the cycle.
        p.anRouteDirect = true;
        VoiceRig rig (44100.0, p);
        rig.modLfo = c.lfo;
        rig.start (33); // 55 Hz
        rig.render (rig.seconds (0.5));
        size_t high = 0, counted = 0;
        // The first 441 samples (10 ms) are skipped, so the onset does not count.
        for (size_t i = 441; i < rig.left.size(); ++i, ++counted)
            if (rig.left[i] > 0.0f)
                ++high;
        EXPECT_NEAR ((double) high / (double) counted, c.expectedDuty, 0.01);
    }
}
} // namespace
} // namespace t617
