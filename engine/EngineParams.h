// The per-block records that the processor hands to the engine.
//
// The processor fills one TransportInfo and one EngineParams on the audio thread
// before every engine render; SynthEngine, the voices and the RomEngine read them
// for the whole block and never change them (SynthEngine works on its own copy of
// the "T617" section, in which it sets bend and wheel vibrato). The records own
// nothing: the table and wave pointers are valid for the block they were filled
// in. The member initialisers are the values of a freshly initialised record,
// which is what the fill starts from; they are not the parameter defaults.
// Choice fields hold the indices that ParameterChoices.h names.
#pragma once

#include "engine/ParameterChoices.h"

#include <cstdint>

namespace t617
{
class Wavetable;

// The host's transport for one block.
struct TransportInfo
{
    double bpm = 120.0;        // 120 when the host reports no tempo
    double ppqPosition = 0.0;  // quarter notes at the block's first sample
    bool isPlaying = false;
};

// The "T617" section: what the RomEngine reads. Filled only while "engine" is
// "T617"; otherwise it keeps these initial values.
struct RomEngineParams
{
    const int16_t* waveA = nullptr;  // 512 samples in -1023..1023; null renders nothing
    bool unison = false;
    double unisonRatio = 1.008;      // increment factor of the unison copies
    int tune = -5;                   // added to every pitch index, 1/16 semitone
    int pitchA = 0;                  // 1/16 semitone
    float bendSemitones = 0.0f;      // set by SynthEngine in its copy
    float ampA = 0.001f;
    float ampD = 0.4f;
    float ampS = 1.0f;
    float ampR = 0.9125f;
    float ampVel = 0.0f;
    int filterStart = 0;             // filter-envelope bytes, 0..255
    int filterStep = 1;
    int filterEnd = 0;
    int filterSustain = 128;
    int filterFlags = 0;             // cutoff offset 0..3: lifts the low end of the cutoff range
    int resonance = 0;               // 0..3
    bool analogFilter = false;       // saturate the filter's first stage
    float levelA = 1.0f;
    const int16_t* waveB = nullptr;  // null while Wave B is off
    float levelB = 0.0f;
    int pitchB = 0;                  // 1/16 semitone
    float anLevel = 0.0f;
    float subLevel = 0.0f;
    float noiseLevel = 0.0f;
    int anWave = 0;                  // AnalogWave
    int subWave = 0;                 // SubWave
    float anPW = 0.5f;
    float anPwm = 0.0f;
    bool anPwmFromEnv = false;       // pulse width follows the filter envelope, not the PWM LFO
    bool anRouteDirect = false;      // analog, sub and noise bypass the filter
    double analogRatio = 1.0;
    float drift = 0.0f;
    float l2Rate = 0.5f;             // PWM LFO in Hz, never tempo-synchronised
    float bassBoost = 0.0f;          // above 0, unison copies of a starting voice start in phase
    int l1Wave = 0;                  // LfoShape
    float l1RateHz = 5.0f;
    float l1Delay = 0.0f;
    float l1Fade = 0.0f;
    float l1Pitch = 0.0f;            // semitones
    float l1Amp = 0.0f;
    float vibratoDepth = 0.0f;       // semitones from wheel and pressure; set by SynthEngine
};

// The voice parameters as plain values plus the derived values the voices need.
// Choices and integers hold the parameter rounded to the nearest integer, switches
// hold "above 0.5".
struct EngineParams
{
    bool waRev = false;
    bool waFlip = false;
    bool waInv = false;
    const Wavetable* tableA = nullptr;
    float waPos = 0.0f;
    float waLevel = 0.0f;
    float waEnvPos = 0.0f;
    float waLfoPos = 0.0f;
    float ratioA = 1.0f;             // 2^(oct + semi / 12 + fine / 1200)

    bool wbRev = false;
    bool wbFlip = false;
    bool wbInv = false;
    const Wavetable* tableB = nullptr;
    float wbPos = 0.0f;
    float wbLevel = 0.0f;
    float wbEnvPos = 0.0f;
    float wbLfoPos = 0.0f;
    float ratioB = 1.0f;

    int wtMode = 0;                  // WaveMode

    int anWave = 0;                  // AnalogWave
    float anPW = 0.5f;
    float anPwm = 0.0f;
    float analogRatio = 1.0f;
    float anLevel = 0.0f;
    bool anRouteDirect = false;
    bool anPwmFromEnv = false;

    float modPitch = 0.0f;
    float bassBoost = 0.0f;
    float pitchWheel = 0.0f;         // the parameter, not the MIDI wheel
    float modWheel = 0.0f;           // the parameter, not controller 1
    float mwCut = 0.5f;
    int anHpf = 1;
    float subLevel = 0.0f;
    int subWave = 0;                 // SubWave
    float noiseLevel = 0.0f;
    float drift = 0.0f;

    bool hybrid = true;
    int engine = 0;                  // EngineChoice

    RomEngineParams rom;

    bool fltAnalog = true;
    int fltType = 0;                 // FilterType
    float fltCutoff = 12000.0f;
    float fltReso = 0.0f;
    float fltDrive = 0.0f;
    float fltEnv = 0.0f;
    float fltKey = 0.0f;
    float fltVel = 0.0f;
    float fltLfo = 0.0f;

    float ampAdsr[4] = { 0.0f, 0.0f, 0.0f, 0.0f };     // seconds, seconds, level, seconds
    float filterAdsr[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    float modAdsr[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    float ampVel = 0.5f;

    int l1Wave = 0;                  // LfoShape
    float l1RateHz = 5.0f;           // already resolved against the tempo
    float l1Delay = 0.0f;
    float l1Fade = 0.0f;
    float l1Pitch = 0.0f;
    float l1Cut = 0.0f;
    float l1Amp = 0.0f;
    float l1Wheel = 0.0f;

    int l2Wave = 0;                  // LfoShape
    float l2RateHz = 1.0f;           // already resolved against the tempo
    bool l2Sync = false;
    double l2Beats = 4.0;            // length of the chosen division in quarter notes

    int voiceMode = 0;               // VoiceMode
    bool legato = true;
    bool keySync = true;
    float glide = 0.0f;
    float stackDetune = 0.0f;
    float stackSpread = 0.0f;
    int stackInterval = 0;
    int bendRange = 2;
};
} // namespace t617
