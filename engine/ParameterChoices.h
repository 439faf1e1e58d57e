// The choice parameters' indices that code tests for, named once for the
// engine, the processor and the editor. A choice parameter's value is the index
// of its text in the parameter layout (processor/Parameters.cpp lists the texts
// in this order); EngineParams carries it rounded to the nearest integer, and
// the editor rounds it the same way. A choice added to a list goes in here at
// its place, before `count`, which tests and tables go by.
//
// Constants, and the few questions about them asked in more than one place;
// any thread.
#pragma once

namespace t617
{
// "engine"
struct EngineChoice
{
    enum : int { hybrid, clean, t617, count };
};

// "wtMode"
struct WaveMode
{
    enum : int { smooth, stepped, vintage, vex, count };
};

// "anWave"
struct AnalogWave
{
    enum : int { saw, pulse, triangle, sine, sawPulse, count };

    // The waves whose pulse width "anPW" and "anPwm" move.
    static constexpr bool hasPulse (int wave) noexcept { return wave == pulse || wave == sawPulse; }
};

// "anRoute"
struct AnalogRoute
{
    enum : int { vcf, direct, count };
};

// "anPwmSrc"
struct PwmSource
{
    enum : int { lfo, envelope, count };
};

// "subWave"
struct SubWave
{
    enum : int { squareDown1, squareDown2, sineDown1, count };
};

// "fltType"
struct FilterType
{
    enum : int { ladder24, lowPass12, bandPass12, highPass12, notch, t617, count };
};

// "l1Wave" and "l2Wave"
struct LfoShape
{
    enum : int { sine, triangle, sawUp, sawDown, square, sampleAndHold, count };
};

// "voiceMode"
struct VoiceMode
{
    enum : int { poly, mono, dual, quad, unison, count };

    // "Dual", "Quad" and "Unison" sound a stack of voices for each note.
    static constexpr bool stacks (int mode) noexcept { return mode >= dual; }
};

// "hwProg": the panel's own settings, then the 32 programs of the program ROM.
struct T617Program
{
    enum : int { panel, firstRom };
};

// "chMode"
struct ChorusMode
{
    enum : int { modeI, modeII, modeIII, count };

    // "I" and "II" are the ensembles with rates of their own.
    static constexpr bool isEnsemble (int mode) noexcept { return mode == modeI || mode == modeII; }
};
} // namespace t617
