// The per-block parameter snapshot: the parameters as the engine reads them for
// one block, with the values derived from them (tables, pitch ratios, tempo-
// resolved LFO rates, the "T617" engine's waves and filter bytes), and the master
// chain's settings (delay time, master gain).
//
// Audio thread, once per block, without a lock or an allocation. Each parameter
// is one relaxed atomic load; a value the host changes meanwhile may be read
// twice with two results, which only mixes two settings for one block.
//
// Integer values are taken with juce::roundToInt (an exact half goes to the even
// neighbour) except the three filter bytes of the "Panel" setting, whose halves
// go away from zero as the original hardware tables were made.
#include "processor/T617Processor.h"

#include "engine/EngineParams.h"
#include "engine/FactoryTables.h"
#include "engine/MasterChain.h"
#include "engine/RomTables.h"
#include "processor/BlockSettings.h"
#include "processor/TempoDivisions.h"

#include <algorithm>
#include <cmath>

namespace raw = t617::raw;

namespace
{
// Table indices above this one select the user's published table, not a factory one.
constexpr int lastFactoryIndex = t617::FactoryTables::numTables - 1;
// Sample count of one wave fed to the "T617" engine, the same size as the std::array buffers that
// makeRomWave fills.
constexpr int romWaveLength = 512;

int nearest (float v) noexcept { return juce::roundToInt (v); }

// Beat length of the division row nearest the value. Divided into quarters per second, it gives a
// synced LFO rate: at 120 bpm a 1-beat row gives 2 Hz and a 4-beat row gives 0.5 Hz.
double divisionBeats (float divisionValue) noexcept
{
    return t617::getSyncDivisions()[(size_t) t617::syncDivisionRow (divisionValue)].beats;
}

// Example: 1 octave, 0 semitones and 0 cents give a ratio of 2.0. 0 octaves and 7 semitones give
// about 1.498.
float octaveRatio (float octaves, float semitones, float cents) noexcept
{
    return std::exp2 (octaves + semitones / 12.0f + cents / 1200.0f);
}

// 1/16 semitones of an oscillator's octave, semitone and fine settings.
int romPitch (float octaves, float semitones, float cents) noexcept
{
    // Cents over 6.25 turns them into sixteenths of a semitone. Example: octave -1, semitone 2 and
    // 50 cents give (-12 + 2) × 16 + 8 = -152.
    return (nearest (octaves) * 12 + nearest (semitones)) * 16 + nearest (cents / 6.25f);
}

// Nearest integer with halves away from zero, limited to lo..hi (NaN gives lo).
int roundAwayClamped (double v, int lo, int hi) noexcept
{
    // Examples: 2.5 gives 3, and -0.5 gives -1, which the limit then raises to lo.
    const double r = std::round (v);
    if (! (r >= (double) lo))
        return lo;
    if (r > (double) hi)
        return hi;
    return (int) r;
}

// The filter byte of a cutoff: where the one-pole coefficient of that cutoff at
// 44.1 kHz falls on the hardware's 0..255 scale.
int filterByte (float cutoffHz) noexcept
{
    constexpr double twoPi = 6.283185307179586;
    // Example: 1000 Hz gives c ≈ 0.1328, and (0.1328 - 0.052) / 0.99 × 255 ≈ 20.8, so byte 21. Any
    // cutoff below about 375 Hz puts c under 0.052 and gives 0. 20 kHz gives 229.
    const double c = 1.0 - std::exp (-twoPi * (double) cutoffHz / 44100.0);
    return roundAwayClamped ((c - 0.052) / 0.99 * 255.0, 0, 255);
}
} // namespace

// Each load of publishedUserTable is atomic. An index below 0 gives the first factory table, and
// an index between the last factory table and the user range cannot occur, since anything above
// lastFactoryIndex is user.
const t617::Wavetable* T617Processor::audioTable (int index) const noexcept
{
    if (index > lastFactoryIndex)
        return publishedUserTable.load();

    const auto& tables = factoryTables->tables;
    const int last = (int) tables.size() - 1;
    return tables[(size_t) juce::jlimit (0, last, index)].get();
}

// Fills the engine's snapshot for one block. Transport fields the host does not report keep the
// values the caller passed in. Both tempo and position are then made finite before any rate is
// derived from them.
void T617Processor::fillEngineParams (t617::EngineParams& p, t617::TransportInfo& transport)
{
    if (auto* host = getPlayHead())
    {
        if (const auto position = host->getPosition())
        {
            if (const auto bpm = position->getBpm())
                transport.bpm = *bpm;
            if (const auto ppq = position->getPpqPosition())
                transport.ppqPosition = *ppq;
            transport.isPlaying = position->getIsPlaying();
        }
    }

    // A host that reports a tempo of 0 (or garbage) would make every synchronised
    // rate 0 or infinite.
    transport.bpm = t617::usableTempo (transport.bpm);
    transport.ppqPosition = t617::usablePosition (transport.ppqPosition);

    // Switch parameters count as on above 0.5, so a value in between never reads as half on.
    p.waRev = param (raw::waRev) > 0.5f;
    p.waFlip = param (raw::waFlip) > 0.5f;
    p.waInv = param (raw::waInv) > 0.5f;
    p.tableA = audioTable (nearest (param (raw::waTable)));
    p.waPos = param (raw::waPos);
    p.waLevel = param (raw::waLevel);
    p.waEnvPos = param (raw::waEnvPos);
    p.waLfoPos = param (raw::waLfoPos);
    p.ratioA = octaveRatio (param (raw::waOct), param (raw::waSemi), param (raw::waFine));

    p.wbRev = param (raw::wbRev) > 0.5f;
    p.wbFlip = param (raw::wbFlip) > 0.5f;
    p.wbInv = param (raw::wbInv) > 0.5f;
    p.tableB = audioTable (nearest (param (raw::wbTable)));
    p.wbPos = param (raw::wbPos);
    p.wbLevel = param (raw::wbLevel);
    p.wbEnvPos = param (raw::wbEnvPos);
    p.wbLfoPos = param (raw::wbLfoPos);
    p.ratioB = octaveRatio (param (raw::wbOct), param (raw::wbSemi), param (raw::wbFine));

    p.wtMode = nearest (param (raw::wtMode));

    p.anWave = nearest (param (raw::anWave));
    p.anPW = param (raw::anPW);
    p.anPwm = param (raw::anPwm);
    p.analogRatio = octaveRatio (param (raw::anOct), param (raw::anSemi), param (raw::anFine));
    p.anLevel = param (raw::anLevel);
    p.anRouteDirect = nearest (param (raw::anRoute)) == t617::AnalogRoute::direct;
    p.anPwmFromEnv = nearest (param (raw::anPwmSrc)) == t617::PwmSource::envelope;

    p.modPitch = param (raw::modPitch);
    p.bassBoost = param (raw::bassBoost);
    p.pitchWheel = param (raw::pitchWheel);
    p.modWheel = param (raw::modWheel);
    p.mwCut = param (raw::mwCut);
    p.anHpf = nearest (param (raw::anHpf));
    p.subLevel = param (raw::subLevel);
    p.subWave = nearest (param (raw::subWave));
    p.noiseLevel = param (raw::noiseLevel);
    p.drift = param (raw::drift);

    p.engine = nearest (param (raw::engine));
    // Derived from the rounded engine choice, so "hybrid" and the "T617" branch below can never
    // both hold.
    p.hybrid = p.engine == t617::EngineChoice::hybrid;

    p.fltAnalog = param (raw::fltAnalog) > 0.5f;
    p.fltType = nearest (param (raw::fltType));
    p.fltCutoff = param (raw::fltCutoff);
    p.fltReso = param (raw::fltReso);
    p.fltDrive = param (raw::fltDrive);
    p.fltEnv = param (raw::fltEnv);
    p.fltKey = param (raw::fltKey);
    p.fltVel = param (raw::fltVel);
    p.fltLfo = param (raw::fltLfo);

    p.ampAdsr[0] = param (raw::ampA);
    p.ampAdsr[1] = param (raw::ampD);
    p.ampAdsr[2] = param (raw::ampS);
    p.ampAdsr[3] = param (raw::ampR);
    p.filterAdsr[0] = param (raw::fltA);
    p.filterAdsr[1] = param (raw::fltD);
    p.filterAdsr[2] = param (raw::fltS);
    p.filterAdsr[3] = param (raw::fltR);
    p.modAdsr[0] = param (raw::modA);
    p.modAdsr[1] = param (raw::modD);
    p.modAdsr[2] = param (raw::modS);
    p.modAdsr[3] = param (raw::modR);
    p.ampVel = param (raw::ampVel);

    // Example: 120 bpm gives 2 quarter notes per second. usableTempo has already kept this finite
    // and above 0.
    const double quartersPerSecond = transport.bpm / 60.0;

    p.l1Wave = nearest (param (raw::l1Wave));
    p.l1RateHz = param (raw::l1Sync) > 0.5f ? (float) (quartersPerSecond / divisionBeats (param (raw::l1Div)))
                                            : param (raw::l1Rate);
    p.l1Delay = param (raw::l1Delay);
    p.l1Fade = param (raw::l1Fade);
    p.l1Pitch = param (raw::l1Pitch);
    p.l1Cut = param (raw::l1Cut);
    p.l1Amp = param (raw::l1Amp);
    p.l1Wheel = param (raw::l1Wheel);

    p.l2Wave = nearest (param (raw::l2Wave));
    p.l2Sync = param (raw::l2Sync) > 0.5f;
    p.l2Beats = divisionBeats (param (raw::l2Div));
    // Both rate and beats are kept. Beats is filled from the division even when LFO 2 is
    // free-running.
    p.l2RateHz = p.l2Sync ? (float) (quartersPerSecond / p.l2Beats) : param (raw::l2Rate);

    p.voiceMode = nearest (param (raw::voiceMode));
    p.legato = param (raw::legato) > 0.5f;
    p.keySync = param (raw::keySync) > 0.5f;
    p.glide = param (raw::glide);
    p.stackDetune = param (raw::stackDetune);
    p.stackSpread = param (raw::stackSpread);
    p.stackInterval = nearest (param (raw::stackInterval));
    p.bendRange = nearest (param (raw::bendRange));

    // This runs last so fillRomEngineParams can copy the LFO 1 values computed above.
    if (p.engine == t617::EngineChoice::t617)
        fillRomEngineParams (p);
}

// Reads transport.bpm as given. That tempo has been passed through usableTempo only if
// fillEngineParams ran on the same transport first; a raw tempo of 0 would make a synced delay
// time infinite.
void T617Processor::fillMasterChainSettings (t617::MasterChainSettings& chain,
                                             const t617::TransportInfo& transport) noexcept
{
    chain.chorusMix = param (raw::chMix);
    chain.chorusRate = param (raw::chRate);
    chain.chorusDepth = param (raw::chDepth);
    chain.chorusMode = nearest (param (raw::chMode));
    chain.delayMix = param (raw::dlMix);
    chain.delaySeconds = t617::delayTimeSeconds (param (raw::dlSync) > 0.5f, param (raw::dlDiv), param (raw::dlTime),
                                                 transport.bpm);
    chain.delayFeedback = param (raw::dlFb);
    chain.delayDamping = param (raw::dlDamp);
    chain.pingPong = param (raw::dlPing) > 0.5f;
    chain.reverbMix = param (raw::rvMix);
    chain.reverbSize = param (raw::rvSize);
    chain.reverbDamping = param (raw::rvDamp);
    // At -47.9 dB or below, and for NaN, the master chain gets a gain of exactly 0.
    chain.masterGain = t617::masterGainFactor (param (raw::master));
}

// Builds one 512-sample integer wave for the "T617" engine. Table 0 picks one of the eight ROM
// waves by position: 0.5 gives 3.5, which rounds to 4. Any other table takes the frame at that
// position and scales it to ±1023. Reverse mirrors the position, flip reverses the sample order,
// and invert negates every sample.
void T617Processor::makeRomWave (std::array<int16_t, 512>& out, int tableIndex, float position, bool reverse,
                                 bool flip, bool invert) noexcept
{
    const float p = reverse ? 1.0f - position : position;

    if (tableIndex == 0)
    {
        t617::getRomWave (juce::jlimit (0, 7, nearest (p * 7.0f)), out.data());
    }
    else
    {
        const auto& table = *audioTable (tableIndex);
        const int lastFrame = table.numFrames - 1;
        // Position 0 gives the first frame and 1 the last. Example: 256 frames at position 0.5
        // gives frame nearest 127.5, which is 128.
        const int frame = juce::jlimit (0, lastFrame, nearest ((float) lastFrame * p));
        const float* wave = table.frame512Data (frame);
        for (int i = 0; i < romWaveLength; ++i)
            out[(size_t) i] = (int16_t) juce::jlimit (-1023, 1023, nearest (wave[i] * 1023.0f));
    }

    if (flip)
        std::reverse (out.begin(), out.end());

    if (invert)
        for (auto& s : out)
            s = (int16_t) -s;
}

void T617Processor::fillRomEngineParams (t617::EngineParams& p)
{
    auto& rom = p.rom;

    makeRomWave (romWaveBufferA, nearest (param (raw::waTable)), param (raw::waPos), param (raw::waRev) > 0.5f,
                 param (raw::waFlip) > 0.5f, param (raw::waInv) > 0.5f);
    rom.waveA = romWaveBufferA.data();

    // The ROM presets set the wave levels to 0.8, so that setting plays at 1.0 here.
    rom.levelA = param (raw::waLevel) / 0.8f;
    rom.levelB = param (raw::wbLevel) / 0.8f;
    // Wave B is built only when it can be heard. A null waveB tells the engine there is no second
    // wave, and the buffer keeps its last contents unused.
    if (rom.levelB > 0.0001f)
    {
        makeRomWave (romWaveBufferB, nearest (param (raw::wbTable)), param (raw::wbPos), param (raw::wbRev) > 0.5f,
                     param (raw::wbFlip) > 0.5f, param (raw::wbInv) > 0.5f);
        rom.waveB = romWaveBufferB.data();
    }
    else
    {
        rom.waveB = nullptr;
    }

    rom.pitchB = romPitch (param (raw::wbOct), param (raw::wbSemi), param (raw::wbFine));
    rom.anLevel = param (raw::anLevel);
    rom.subLevel = param (raw::subLevel);
    rom.noiseLevel = param (raw::noiseLevel);
    rom.anWave = nearest (param (raw::anWave));
    rom.subWave = nearest (param (raw::subWave));
    rom.anPW = param (raw::anPW);
    rom.anPwm = param (raw::anPwm);
    rom.anPwmFromEnv = nearest (param (raw::anPwmSrc)) == t617::PwmSource::envelope;
    rom.anRouteDirect = nearest (param (raw::anRoute)) == t617::AnalogRoute::direct;
    // Octave and semitone are rounded and combined in double precision, while fine stays
    // continuous. octaveRatio above works in float.
    rom.analogRatio = std::exp2 ((double) (nearest (param (raw::anOct)) * 12 + nearest (param (raw::anSemi))) / 12.0
                                 + (double) param (raw::anFine) / 1200.0);
    rom.drift = param (raw::drift);
    rom.l2Rate = param (raw::l2Rate);

    rom.l1Wave = p.l1Wave;
    rom.l1RateHz = p.l1RateHz;
    rom.l1Delay = p.l1Delay;
    rom.l1Fade = p.l1Fade;
    rom.l1Pitch = p.l1Pitch;
    rom.l1Amp = p.l1Amp;

    rom.tune = nearest (param (raw::hwTune));
    rom.pitchA = romPitch (param (raw::waOct), param (raw::waSemi), param (raw::waFine));
    rom.ampA = param (raw::ampA);
    rom.ampD = param (raw::ampD);
    rom.ampS = param (raw::ampS);
    rom.ampR = param (raw::ampR);
    rom.ampVel = param (raw::ampVel);
    rom.bassBoost = param (raw::bassBoost);
    rom.analogFilter = param (raw::fltAnalog) > 0.5f;

    // Values from firstRom up select a ROM record, indexed from 0 by program - firstRom. Lower
    // values fall through to "Panel".
    const int program = nearest (param (raw::hwProg));
    if (program >= t617::T617Program::firstRom)
    {
        const auto& record = *t617::getRomProgram (program - t617::T617Program::firstRom);
        rom.filterStart = record.filterStart();
        rom.filterStep = record.filterStep();
        rom.filterEnd = record.filterEnd();
        rom.filterSustain = record.filterSustain();
        rom.filterFlags = record.cutoffOffset();
        rom.resonance = record.resonance();
        rom.unison = ! record.noUnison();
        // A fixed detune. The "Panel" formula below gives the same 1.008 when stackDetune is 14,
        // the value the ROM presets set.
        rom.unisonRatio = 1.008;
        return;
    }

    // "Panel": the filter envelope from the panel's filter controls.
    const float cutoff = param (raw::fltCutoff);
    const float envAmount = param (raw::fltEnv);
    const float attack = param (raw::fltA);

    rom.filterStart = filterByte (cutoff);
    // The envelope reaches up to seven octaves above the cutoff: an amount of 1 gives 128 ×
    // cutoff, and 0.5 gives about 11.3 ×. At 0 or below the sequence stays on the start byte.
    rom.filterEnd = envAmount > 0.0f ? filterByte (cutoff * std::exp2 (7.0f * envAmount)) : rom.filterStart;

    // The attack is floored at 1 ms, which is 44.1 samples, so the division below never uses a
    // zero or tiny span.
    const double attackSamples = attack > 0.001f ? (double) attack * 44100.0 : 44100.0 * (double) 0.001f;
    const double step = std::round ((double) (rom.filterEnd - rom.filterStart) * 100.0 / attackSamples);
    // Example: bytes 21 to 200 over 0.1 s (4410 samples) give 179 × 100 / 4410 ≈ 4.06, so a step
    // of 4. A flat sequence gives a step of 0, which is raised to 1.
    rom.filterStep = step > 255.0 ? 255 : (step >= 1.0 ? (int) step : 1);

    rom.filterFlags = 0;
    // Sustain is the share fltS of the way from start to end. Example: 0.5 on 21..200 gives 21 +
    // nearest(89.5) = 21 + 90 = 111.
    rom.filterSustain = juce::jlimit (0, 255, rom.filterStart + nearest ((float) (rom.filterEnd - rom.filterStart)
                                                                         * param (raw::fltS)));
    // Example: a resonance of 0.8 gives 2.4, which rounds to byte 2.
    rom.resonance = juce::jlimit (0, 3, nearest (param (raw::fltReso) * 3.0f));
    rom.unison = t617::VoiceMode::stacks (nearest (param (raw::voiceMode)));
    // Example: stackDetune 14 gives 1.008, and 0 gives 1.0, which is no detune.
    rom.unisonRatio = 1.0 + (double) param (raw::stackDetune) * 0.008 / 14.0;
}
