// The parameter layout as hosts see it: order, IDs, names, kinds, ranges, skews,
// defaults, choice lists, and the value texts in both directions.
#include "engine/ParameterChoices.h"
#include "presets/ParameterLayoutProbe.h"
#include "processor/ParameterText.h"
#include "processor/Parameters.h"
#include "processor/TempoDivisions.h"
#include "processor/WavetableNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{
using LayoutHost = presettest::ParameterLayoutProbe;

// The order gives each kind its index into the count array below: Float 0, Bool 1, Int 2, Choice
// 3.
enum class Kind
{
    Float,
    Bool,
    Int,
    Choice
};

// One row of the expected layout, in plain units; skew is the range's skew factor and is checked
// for Float parameters only.
struct Expected
{
    const char* id;
    const char* name;
    Kind kind;
    float minimum; // a choice's first index, a bool's 0
    float maximum; // a choice's last index, a bool's 1
    float defaultValue;
    float skew;
};

// One-letter aliases keep each row of the table on a single line.
constexpr auto F = Kind::Float;
constexpr auto B = Kind::Bool;
constexpr auto I = Kind::Int;
constexpr auto C = Kind::Choice;

// Rows are in host order, so row i must describe parameter i. A skew below 1 gives the low end
// more travel: fltCutoff's 0.22990 puts normalised 0.5 at 20 + 19980 × 0.5^(1/0.22990) ≈ 1000 Hz.
// A skew above 1 does the reverse: master's 1.70951 puts 0.5 at -48 + 54 × 0.5^(1/1.70951) ≈ -12
// dB.
const Expected expectedLayout[] = {
    { "waTable", "Wave A Table", C, 0, 48, 0, 1 },
    { "waPos", "Wave A Position", F, 0, 1, 0, 1 },
    { "waOct", "Wave A Octave", I, -3, 3, 0, 1 },
    { "waSemi", "Wave A Semi", I, -12, 12, 0, 1 },
    { "waFine", "Wave A Fine", F, -100, 100, 0, 0.98571f },
    { "waLevel", "Wave A Level", F, 0, 1, 0.8f, 1 },
    { "waEnvPos", "Wave A Env>Pos", F, -1, 1, 0, 1 },
    { "waLfoPos", "Wave A LFO>Pos", F, -1, 1, 0, 1 },
    { "wbTable", "Wave B Table", C, 0, 48, 0, 1 },
    { "wbPos", "Wave B Position", F, 0, 1, 0, 1 },
    { "wbOct", "Wave B Octave", I, -3, 3, -1, 1 },
    { "wbSemi", "Wave B Semi", I, -12, 12, 0, 1 },
    { "wbFine", "Wave B Fine", F, -100, 100, 0, 0.98571f },
    { "wbLevel", "Wave B Level", F, 0, 1, 0, 1 },
    { "wbEnvPos", "Wave B Env>Pos", F, -1, 1, 0, 1 },
    { "wbLfoPos", "Wave B LFO>Pos", F, -1, 1, 0, 1 },
    { "wtMode", "Wave Mode", C, 0, 3, 0, 1 },
    { "waRev", "Wave A Reverse", B, 0, 1, 0, 1 },
    { "wbRev", "Wave B Reverse", B, 0, 1, 0, 1 },
    { "waFlip", "Wave A Flip", B, 0, 1, 0, 1 },
    { "wbFlip", "Wave B Flip", B, 0, 1, 0, 1 },
    { "waInv", "Wave A Invert", B, 0, 1, 0, 1 },
    { "wbInv", "Wave B Invert", B, 0, 1, 0, 1 },
    { "anWave", "Analog Wave", C, 0, 4, 0, 1 },
    { "anPW", "Analog PW", F, 0.05f, 0.95f, 0.5f, 1 },
    { "anPwm", "Analog PWM", F, 0, 1, 0, 1 },
    { "anOct", "Analog Octave", I, -3, 3, 0, 1 },
    { "anSemi", "Analog Semi", I, -12, 12, 0, 1 },
    { "anFine", "Analog Fine", F, -100, 100, 0, 0.98571f },
    { "anLevel", "Analog Level", F, 0, 1, 0, 1 },
    { "anRoute", "Analog Route", C, 0, 1, 0, 1 },
    { "anPwmSrc", "PWM Source", C, 0, 1, 0, 1 },
    { "anHpf", "HPF", C, 0, 3, 1, 1 },
    { "subLevel", "Sub Level", F, 0, 1, 0, 1 },
    { "subWave", "Sub Wave", C, 0, 2, 0, 1 },
    { "noiseLevel", "Noise Level", F, 0, 1, 0, 1 },
    { "drift", "Analog Drift", F, 0, 1, 0.2f, 1 },
    { "fltType", "Filter Type", C, 0, 5, 0, 1 },
    { "fltAnalog", "Analog Filter", B, 0, 1, 1, 1 },
    { "fltCutoff", "Cutoff", F, 20, 20000, 12000, 0.22990f },
    { "fltReso", "Emphasis", F, 0, 1, 0.15f, 1 },
    { "fltDrive", "Drive", F, 0, 1, 0.1f, 1 },
    { "fltEnv", "Filter Env Amount", F, -1, 1, 0, 1 },
    { "fltKey", "Filter Key Track", F, 0, 1, 0.5f, 1 },
    { "fltVel", "Filter Velocity", F, 0, 1, 0.2f, 1 },
    { "fltLfo", "Filter LFO2", F, -1, 1, 0, 1 },
    { "ampA", "Amp Attack", F, 0.0005f, 10, 0.004f, 0.21526f },
    { "ampD", "Amp Decay", F, 0.001f, 10, 0.4f, 0.24624f },
    { "ampS", "Amp Sustain", F, 0, 1, 0.8f, 1 },
    { "ampR", "Amp Release", F, 0.001f, 15, 0.3f, 0.23638f },
    { "ampVel", "Amp Velocity", F, 0, 1, 0.5f, 1 },
    { "fltA", "Filter Attack", F, 0.0005f, 10, 0.004f, 0.21526f },
    { "fltD", "Filter Decay", F, 0.001f, 10, 0.6f, 0.24624f },
    { "fltS", "Filter Sustain", F, 0, 1, 0.3f, 1 },
    { "fltR", "Filter Release", F, 0.001f, 15, 0.4f, 0.23638f },
    { "modPitch", "Mod Env > Pitch", F, -48, 48, 0, 0.97052f },
    { "pitchWheel", "Pitch Wheel", F, -1, 1, 0, 1 },
    { "modWheel", "Mod Wheel", F, 0, 1, 0, 1 },
    { "mwCut", "Mod Wheel > Cutoff", F, -1, 1, 0.5f, 1 },
    { "modA", "Wave Env Attack", F, 0.0005f, 10, 0.002f, 0.21526f },
    { "modD", "Wave Env Decay", F, 0.001f, 10, 2, 0.24624f },
    { "modS", "Wave Env Sustain", F, 0, 1, 0, 1 },
    { "modR", "Wave Env Release", F, 0.001f, 15, 1, 0.23638f },
    { "l1Wave", "Vibrato Wave", C, 0, 5, 0, 1 },
    { "l1Sync", "Vibrato Sync", B, 0, 1, 0, 1 },
    { "l1Rate", "Vibrato Rate", F, 0.05f, 30, 5.5f, 0.34216f },
    { "l1Div", "Vibrato Division", C, 0, 17, 13, 1 },
    { "l1Delay", "Vibrato Delay", F, 0, 5, 0.35f, 0.37824f },
    { "l1Fade", "Vibrato Fade", F, 0, 5, 0.5f, 0.37824f },
    { "l1Pitch", "Vibrato Depth", F, 0, 24, 0, 0.14478f },
    { "l1Cut", "Vibrato > Cutoff", F, -1, 1, 0, 1 },
    { "l1Amp", "Vibrato > Amp", F, 0, 1, 0, 1 },
    { "l1Wheel", "Mod Wheel > Vibrato", F, 0, 2, 0.5f, 0.36537f },
    { "l2Wave", "Mod LFO Wave", C, 0, 5, 1, 1 },
    { "l2Sync", "Mod LFO Sync", B, 0, 1, 0, 1 },
    { "l2Rate", "Mod LFO Rate", F, 0.01f, 20, 0.4f, 0.23064f },
    { "l2Div", "Mod LFO Division", C, 0, 17, 2, 1 },
    { "voiceMode", "Voice Mode", C, 0, 4, 0, 1 },
    { "legato", "Legato", B, 0, 1, 1, 1 },
    { "glide", "Glide", F, 0, 5, 0, 0.24637f },
    { "stackDetune", "Stack Detune", F, 0, 100, 12, 0.43068f },
    { "stackSpread", "Stereo Spread", F, 0, 1, 0.6f, 1 },
    { "stackInterval", "Stack Interval", I, 0, 24, 0, 1 },
    { "bendRange", "Bend Range", I, 0, 24, 2, 1 },
    { "keySync", "Key Sync", B, 0, 1, 1, 1 },
    { "engine", "Engine", C, 0, 2, 0, 1 },
    { "hwProg", "T617 Program", C, 0, 32, 0, 1 },
    { "hwTune", "T617 Tune", I, -256, 256, -5, 1 },
    { "chMix", "Chorus Mix", F, 0, 1, 0, 1 },
    { "chMode", "Chorus Mode", C, 0, 2, 2, 1 },
    { "chRate", "Chorus Rate", F, 0.05f, 5, 0.5f, 0.36731f },
    { "chDepth", "Chorus Depth", F, 0, 1, 0.5f, 1 },
    { "dlMix", "Delay Mix", F, 0, 1, 0, 1 },
    { "dlSync", "Delay Sync", B, 0, 1, 1, 1 },
    { "dlDiv", "Delay Division", C, 0, 17, 9, 1 },
    { "dlTime", "Delay Time", F, 0.01f, 2, 0.35f, 0.42531f },
    { "dlFb", "Delay Feedback", F, 0, 0.95f, 0.35f, 1 },
    { "dlDamp", "Delay Damping", F, 0, 1, 0.3f, 1 },
    { "dlPing", "Delay Ping-Pong", B, 0, 1, 1, 1 },
    { "rvMix", "Reverb Mix", F, 0, 1, 0, 1 },
    { "rvSize", "Reverb Size", F, 0, 1, 0.6f, 1 },
    { "rvDamp", "Reverb Damping", F, 0, 1, 0.4f, 1 },
    { "bassBoost", "Bass Boost", F, 0, 1, 0, 1 },
    { "master", "Master Volume", F, -48, 6, -6, 1.70951f },
};

// Tries each parameter class in turn and throws on any other, so an unknown kind fails the test
// instead of being miscounted.
Kind kindOf (juce::AudioProcessorParameter& p)
{
    if (dynamic_cast<juce::AudioParameterFloat*> (&p) != nullptr)
        return Kind::Float;
    if (dynamic_cast<juce::AudioParameterBool*> (&p) != nullptr)
        return Kind::Bool;
    if (dynamic_cast<juce::AudioParameterInt*> (&p) != nullptr)
        return Kind::Int;
    if (dynamic_cast<juce::AudioParameterChoice*> (&p) != nullptr)
        return Kind::Choice;
    throw std::runtime_error ("unknown parameter kind");
}

// The plain value for a normalised one, through the parameter's own range.
float plainOf (juce::RangedAudioParameter& p, float normalised)
{
    return p.convertFrom0to1 (normalised);
}

// Text read by the parameter into a normalised value and then into a plain one, as a host typing a
// value would see it.
float plainForText (juce::RangedAudioParameter& p, const juce::String& text)
{
    return p.convertFrom0to1 (p.getValueForText (text));
}

// The text the parameter shows for a plain value.
juce::String textOfPlain (juce::RangedAudioParameter& p, float plain)
{
    return p.getText (p.convertTo0to1 (plain), 0);
}

// The dynamic_cast on a reference throws std::bad_cast if id names no choice parameter.
juce::StringArray choiceTexts (LayoutHost& host, const char* id)
{
    return dynamic_cast<juce::AudioParameterChoice&> (host.param (id)).choices;
}

TEST (ParameterLayout, OrderIdsNamesKindsRangesDefaultsAndSkews)
{
    LayoutHost host;
    const auto& params = host.getParameters();
    // Adding or removing a parameter anywhere fails here, before the rows fall out of step.
    ASSERT_EQ (params.size(), (int) std::size (expectedLayout));

    for (int i = 0; i < params.size(); ++i)
    {
        const auto& e = expectedLayout[i];
        SCOPED_TRACE (e.id);
        // Every parameter must be a ranged one, or its row cannot be checked.
        auto* p = dynamic_cast<juce::RangedAudioParameter*> (params[i]);
        ASSERT_NE (p, nullptr);

        EXPECT_EQ (p->getParameterID(), e.id);
        // getName(100) allows names of up to 100 characters, so no name is shortened.
        EXPECT_EQ (p->getName (100), e.name);
        EXPECT_EQ (kindOf (*p), e.kind);
        // Every parameter carries version hint 1, is automatable, is not a meta parameter and has
        // an empty label, since units are part of the value text.
        EXPECT_EQ (p->getVersionHint(), 1);
        EXPECT_TRUE (p->isAutomatable());
        EXPECT_FALSE (p->isMetaParameter());
        EXPECT_EQ (p->getLabel(), "");

        // Choice and bool ranges are their index ranges, for example 0 to 48 for the 49 tables.
        const auto& range = p->getNormalisableRange();
        EXPECT_EQ (range.start, e.minimum);
        EXPECT_EQ (range.end, e.maximum);
        // The tolerance scales with the range: 0.2 Hz for fltCutoff's 19980 Hz span.
        EXPECT_NEAR (plainOf (*p, p->getDefaultValue()), e.defaultValue, 1e-5f * (e.maximum - e.minimum));

        if (e.kind == Kind::Float)
        {
            // Float parameters are continuous and use the plain skew, not the centre-symmetric
            // one.
            EXPECT_EQ (range.interval, 0.0f);
            EXPECT_FALSE (range.symmetricSkew);
            if (e.skew == 1.0f)
                EXPECT_EQ (range.skew, 1.0f); // exactly linear, not merely close
            else
                EXPECT_NEAR (range.skew, e.skew, 5e-6f);
        }
    }
}

TEST (ParameterLayout, CountsByKindAndUniqueIds)
{
    LayoutHost host;
    int counts[4] = {};
    std::set<juce::String> ids;

    for (auto* p : host.getParameters())
    {
        // The kind indexes the count array through the enum order.
        ++counts[(int) kindOf (*p)];
        ids.insert (dynamic_cast<juce::RangedAudioParameter&> (*p).getParameterID());
    }

    // 64 + 13 + 9 + 18 = 104 parameters, and 104 distinct IDs show that no ID repeats.
    EXPECT_EQ (counts[(int) Kind::Float], 64);
    EXPECT_EQ (counts[(int) Kind::Bool], 13);
    EXPECT_EQ (counts[(int) Kind::Int], 9);
    EXPECT_EQ (counts[(int) Kind::Choice], 18);
    EXPECT_EQ (ids.size(), 104u);
}

TEST (ParameterLayout, ChoiceLists)
{
    LayoutHost host;
    const auto choicesOf = [&host] (const char* id) { return choiceTexts (host, id); };

    // The wavetable names are checked at both ends and where families meet, and as a set of 49
    // distinct names; both table parameters must list them in this same order.
    const auto tables = t617::getWavetableNames();
    ASSERT_EQ (tables.size(), 49);
    EXPECT_EQ (tables[0], "T617 ROM");
    EXPECT_EQ (tables[17], "FM Bass");
    EXPECT_EQ (tables[18], "Vex Resonant");
    EXPECT_EQ (tables[30], "Vex HighHArm");
    EXPECT_EQ (tables[47], "Vex PWM");
    EXPECT_EQ (tables[48], "User");
    EXPECT_EQ (std::set<juce::String> (tables.begin(), tables.end()).size(), 49u);
    EXPECT_EQ (choicesOf ("waTable"), tables);
    EXPECT_EQ (choicesOf ("wbTable"), tables);

    // The three division parameters share one list of names.
    for (auto* id : { "l1Div", "l2Div", "dlDiv" })
        EXPECT_EQ (choicesOf (id), t617::getSyncDivisionNames()) << id;

    const juce::StringArray lfoShapes { "Sine", "Triangle", "Saw Up", "Saw Down", "Square", "S&H" };
    const struct
    {
        const char* id;
        juce::StringArray choices;
    } lists[] = {
        { "wtMode", { "Smooth", "Stepped", "Vintage", "Vex" } },
        { "anWave", { "Saw", "Pulse", "Triangle", "Sine", "Saw+Pulse" } },
        { "anRoute", { "VCF", "Direct" } },
        { "anPwmSrc", { "LFO", "Env" } },
        { "anHpf", { "0", "1", "2", "3" } },
        { "subWave", { "Square -1", "Square -2", "Sine -1" } },
        { "fltType", { "Ladder 24", "LP 12", "BP 12", "HP 12", "Notch", "T617" } },
        { "l1Wave", lfoShapes },
        { "l2Wave", lfoShapes },
        { "voiceMode", { "Poly", "Mono", "Dual", "Quad", "Unison" } },
        { "engine", { "Hybrid", "Clean", "T617" } },
        { "chMode", { "I", "II", "III" } },
    };
    for (const auto& list : lists)
        EXPECT_EQ (choicesOf (list.id), list.choices) << list.id;

    // The program list is "Panel" followed by ROM 01 to ROM 32, always with two digits.
    const auto programs = choicesOf ("hwProg");
    ASSERT_EQ (programs.size(), 33);
    EXPECT_EQ (programs[0], "Panel");
    EXPECT_EQ (programs[1], "ROM 01");
    EXPECT_EQ (programs[5], "ROM 05");
    EXPECT_EQ (programs[32], "ROM 32");

    // The layout defaults 13, 2 and 9 show as these division texts.
    EXPECT_EQ (host.param ("l1Div").getCurrentValueAsText(), "1/16");
    EXPECT_EQ (host.param ("l2Div").getCurrentValueAsText(), "1 bar");
    EXPECT_EQ (host.param ("dlDiv").getCurrentValueAsText(), "1/8.");
}

// The engine, the fill and the editor test choice values against the indices
// that ParameterChoices.h names: each must index the text it stands for, and
// each list's count must be its number of texts.
TEST (ParameterLayout, NamedChoicesIndexTheirTexts)
{
    LayoutHost host;
    const auto choicesOf = [&host] (const char* id) { return choiceTexts (host, id); };

    using namespace t617;
    const struct
    {
        const char* id;
        int index;
        const char* text;
    } named[] = {
        { "engine", EngineChoice::hybrid, "Hybrid" },
        { "engine", EngineChoice::clean, "Clean" },
        { "engine", EngineChoice::t617, "T617" },
        { "wtMode", WaveMode::smooth, "Smooth" },
        { "wtMode", WaveMode::stepped, "Stepped" },
        { "wtMode", WaveMode::vintage, "Vintage" },
        { "wtMode", WaveMode::vex, "Vex" },
        { "anWave", AnalogWave::saw, "Saw" },
        { "anWave", AnalogWave::pulse, "Pulse" },
        { "anWave", AnalogWave::triangle, "Triangle" },
        { "anWave", AnalogWave::sine, "Sine" },
        { "anWave", AnalogWave::sawPulse, "Saw+Pulse" },
        { "anRoute", AnalogRoute::vcf, "VCF" },
        { "anRoute", AnalogRoute::direct, "Direct" },
        { "anPwmSrc", PwmSource::lfo, "LFO" },
        { "anPwmSrc", PwmSource::envelope, "Env" },
        { "subWave", SubWave::squareDown1, "Square -1" },
        { "subWave", SubWave::squareDown2, "Square -2" },
        { "subWave", SubWave::sineDown1, "Sine -1" },
        { "fltType", FilterType::ladder24, "Ladder 24" },
        { "fltType", FilterType::lowPass12, "LP 12" },
        { "fltType", FilterType::bandPass12, "BP 12" },
        { "fltType", FilterType::highPass12, "HP 12" },
        { "fltType", FilterType::notch, "Notch" },
        { "fltType", FilterType::t617, "T617" },
        { "l1Wave", LfoShape::sine, "Sine" },
        { "l1Wave", LfoShape::triangle, "Triangle" },
        { "l1Wave", LfoShape::sawUp, "Saw Up" },
        { "l1Wave", LfoShape::sawDown, "Saw Down" },
        { "l1Wave", LfoShape::square, "Square" },
        { "l2Wave", LfoShape::sampleAndHold, "S&H" },
        { "voiceMode", VoiceMode::poly, "Poly" },
        { "voiceMode", VoiceMode::mono, "Mono" },
        { "voiceMode", VoiceMode::dual, "Dual" },
        { "voiceMode", VoiceMode::quad, "Quad" },
        { "voiceMode", VoiceMode::unison, "Unison" },
        { "hwProg", T617Program::panel, "Panel" },
        { "hwProg", T617Program::firstRom, "ROM 01" },
        { "chMode", ChorusMode::modeI, "I" },
        { "chMode", ChorusMode::modeII, "II" },
        { "chMode", ChorusMode::modeIII, "III" },
    };
    // Each named index must select its text in the parameter's list.
    for (const auto& n : named)
        EXPECT_EQ (choicesOf (n.id)[n.index], n.text) << n.id << " " << n.index;

    const struct
    {
        const char* id;
        int count;
    } counts[] = {
        { "engine", EngineChoice::count }, { "wtMode", WaveMode::count },   { "anWave", AnalogWave::count },
        { "anRoute", AnalogRoute::count }, { "anPwmSrc", PwmSource::count }, { "subWave", SubWave::count },
        { "fltType", FilterType::count },  { "l1Wave", LfoShape::count },    { "l2Wave", LfoShape::count },
        { "voiceMode", VoiceMode::count }, { "chMode", ChorusMode::count },
    };
    // hwProg and anHpf have no count here; only some of their entries are checked above.
    for (const auto& c : counts)
        EXPECT_EQ (choicesOf (c.id).size(), c.count) << c.id;
}

// The centre rule, seen from the host's normalised side.
TEST (ParameterLayout, SkewPlacesTheCentre)
{
    // Each case gives the plain value expected at a normalised position, with a tolerance that
    // fits its range. A linear range such as mwCut's -1 to 1 maps 0.75 to 0.5.
    LayoutHost host;
    const struct
    {
        const char* id;
        float normalised;
        float plain;
        float tolerance;
    } cases[] = {
        { "waFine", 0.5f, -1.0f, 1e-3f },     { "wbFine", 0.5f, -1.0f, 1e-3f },  { "anFine", 0.5f, -1.0f, 1e-3f },
        { "modPitch", 0.5f, -1.0f, 1e-3f },   { "fltCutoff", 0.5f, 1000.0f, 0.05f }, { "master", 0.5f, -12.0f, 1e-3f },
        { "ampA", 0.5f, 0.4f, 1e-5f },        { "l1Rate", 0.5f, 4.0f, 1e-4f },   { "dlTime", 0.5f, 0.4f, 1e-5f },
        { "pitchWheel", 0.5f, 0.0f, 1e-6f },  { "fltEnv", 0.5f, 0.0f, 1e-6f },   { "mwCut", 0.75f, 0.5f, 1e-6f },
        { "waLevel", 0.8f, 0.8f, 1e-6f },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (plainOf (host.param (c.id), c.normalised), c.plain, c.tolerance) << c.id;

    // Zero is off-centre on the fine tunes and "modPitch".
    EXPECT_NEAR (host.param ("waFine").convertTo0to1 (0.0f), 0.50498f, 5e-5f);
    // Plain 0 lies halfway along a symmetric span, so its normalised value is 0.5^skew:
    // 0.5^0.97052 ≈ 0.51032 for modPitch, and 0.5^0.98571 ≈ 0.50498 for waFine.
    EXPECT_NEAR (host.param ("modPitch").convertTo0to1 (0.0f), 0.51032f, 5e-5f);
}

// unitToText at the values where its rules change.
TEST (ParameterText, UnitTexts)
{
    using t617::Unit;
    // Cases sit on both sides of each change. -47.9 dB still shows -inf but -47.8 dB shows a
    // number; 999.6 Hz rounds to "1000 Hz" while exactly 1000 Hz shows "1.00 kHz"; a bipolar 0.004
    // keeps its sign as "+0 %" but 0.0005 shows "0 %".
    const struct
    {
        float value;
        Unit unit;
        const char* text;
    } cases[] = {
        { 0.8f, Unit::Percent, "80 %" },          { 0.0f, Unit::Percent, "0 %" },
        { 0.005f, Unit::Percent, "0 %" },         { 0.015f, Unit::Percent, "2 %" },  // halves to even
        { 0.25f, Unit::BipolarPercent, "+25 %" }, { -0.5f, Unit::BipolarPercent, "-50 %" },
        { 0.0f, Unit::BipolarPercent, "0 %" },    { 0.004f, Unit::BipolarPercent, "+0 %" },
        { 0.0005f, Unit::BipolarPercent, "0 %" },
        { 0.05f, Unit::Time, "50.0 ms" },         { 0.35f, Unit::Time, "350 ms" },
        { 0.1f, Unit::Time, "100 ms" },           { 0.0005f, Unit::Time, "0.5 ms" },
        { 0.3512f, Unit::Time, "351.2 ms" },      { 1.0f, Unit::Time, "1.00 s" },
        { 1.5f, Unit::Time, "1.50 s" },           { 15.0f, Unit::Time, "15.00 s" },
        { 999.4f, Unit::Frequency, "999 Hz" },    { 999.6f, Unit::Frequency, "1000 Hz" },
        { 12000.0f, Unit::Frequency, "12.00 kHz" }, { 20.0f, Unit::Frequency, "20 Hz" },
        { 1000.0f, Unit::Frequency, "1.00 kHz" },
        { 12.0f, Unit::Cents, "+12.0 ct" },       { 0.05f, Unit::Cents, "0.1 ct" },
        { -1.0f, Unit::Cents, "-1.0 ct" },        { 100.0f, Unit::Cents, "+100.0 ct" },
        { 2.0f, Unit::Semitones, "2.00 st" },     { -12.0f, Unit::Semitones, "-12.00 st" },
        { -48.0f, Unit::Decibels, "-inf" },       { -47.9f, Unit::Decibels, "-inf" },
        { -47.8f, Unit::Decibels, "-47.8 dB" },   { -6.0f, Unit::Decibels, "-6.0 dB" },
        { 6.0f, Unit::Decibels, "6.0 dB" },
        { 5.5f, Unit::Rate, "5.50 Hz" },          { 10.0f, Unit::Rate, "10.0 Hz" },
        { 20.0f, Unit::Rate, "20.0 Hz" },         { 0.01f, Unit::Rate, "0.01 Hz" },
    };
    // The unit is cast to int only for the failure message.
    for (const auto& c : cases)
        EXPECT_EQ (t617::unitToText (c.value, c.unit), c.text) << c.value << " unit " << (int) c.unit;
}

// Typed texts, read by the parameters themselves: units and prefixes, bare
// numbers in the finer display unit, clamping to the range, framework texts of
// the int, bool and choice parameters.
TEST (ParameterLayout, TypedTextsGiveTheirValues)
{
    LayoutHost host;
    const struct
    {
        const char* id;
        const char* text;
        float plain;
    } cases[] = {
        { "waLevel", "80 %", 0.8f },        { "waLevel", "80%", 0.8f },        { "waLevel", "80", 0.8f },
        { "waLevel", " 12.5 % ", 0.125f },  { "waLevel", "150 %", 1.0f },      { "waLevel", "-5 %", 0.0f },
        { "anPW", "2 %", 0.05f },           { "dlFb", "100 %", 0.95f },
        { "fltEnv", "+25 %", 0.25f },       { "fltEnv", "-50 %", -0.5f },      { "fltEnv", "+0 %", 0.0f },
        { "fltEnv", "\xe2\x88\x92" "50 %", -0.5f }, // typographic minus
        { "fltCutoff", "12 kHz", 12000.0f }, { "fltCutoff", "12.00 kHz", 12000.0f }, { "fltCutoff", "12k", 12000.0f },
        { "fltCutoff", "1.5KHZ", 1500.0f },  { "fltCutoff", "999 Hz", 999.0f },  { "fltCutoff", "440", 440.0f },
        { "fltCutoff", "5 Hz", 20.0f },      { "fltCutoff", "50 kHz", 20000.0f },
        { "dlTime", "350 ms", 0.35f },       { "dlTime", "350", 0.35f },        { "dlTime", "1.50 s", 1.5f },
        { "dlTime", "1.5 S", 1.5f },         { "dlTime", "1.5sec", 1.5f },      { "dlTime", "10 s", 2.0f },
        { "dlTime", "0.5 ms", 0.01f },       { "ampA", "0.5 ms", 0.0005f },     { "ampA", "50.0 ms", 0.05f },
        { "ampR", "15.00 s", 15.0f },        { "l1Delay", "0 ms", 0.0f },
        { "waFine", "+12.0 ct", 12.0f },     { "waFine", "-3.5 ct", -3.5f },    { "waFine", "12", 12.0f },
        { "waFine", "7 cents", 7.0f },       { "waFine", "200 ct", 100.0f },    { "stackDetune", "-5 ct", 0.0f },
        { "modPitch", "2.00 st", 2.0f },     { "modPitch", "-12 st", -12.0f },  { "l1Wheel", "1", 1.0f },
        { "master", "-6.0 dB", -6.0f },      { "master", "-6", -6.0f },         { "master", "+3 dB", 3.0f },
        { "master", "-inf", -48.0f },        { "master", "-INF dB", -48.0f },   { "master", "20 dB", 6.0f },
        { "master", "-100 dB", -48.0f },
        { "l1Rate", "5.50 Hz", 5.5f },       { "l1Rate", "10.0 Hz", 10.0f },    { "l2Rate", ".25", 0.25f },
        { "waSemi", "7", 7.0f },             { "waSemi", "+7", 7.0f },          { "waSemi", "-20", -12.0f },
        { "waSemi", "2.5", 2.0f },           { "waSemi", "3.5", 4.0f },         { "waSemi", "5 st", 5.0f },
        { "hwTune", "-5", -5.0f },           { "hwTune", "1000", 256.0f },
        { "fltAnalog", "Off", 0.0f },        { "fltAnalog", "on", 1.0f },       { "fltAnalog", " On ", 1.0f },
        { "waRev", "yes", 1.0f },            { "waRev", "1", 1.0f },            { "legato", "0", 0.0f },
        { "dlDiv", "1/4", 7.0f },            { "dlDiv", "1/4.", 6.0f },         { "dlDiv", "1/4t", 8.0f },
        { "hwProg", "rom 05", 5.0f },        { "hwProg", "Panel", 0.0f },       { "wtMode", "vex", 3.0f },
        { "anHpf", "2", 2.0f },              { "waTable", "User", 48.0f },      { "fltType", "t617", 5.0f },
    };

    // Out-of-range texts clamp: "150 %" gives 1 and "10 s" gives dlTime's 2 s. Int parameters
    // round halves to even, "2.5" to 2 and "3.5" to 4. dlDiv reads "1/4", "1/4." and "1/4t" as
    // three different indices.
    for (const auto& c : cases)
    {
        auto& p = host.param (c.id);
        const auto range = p.getNormalisableRange().getRange();
        // fromUTF8 keeps the multi-byte typographic minus intact; the tolerance is 1e-5 of the
        // range, for example 0.2 Hz for fltCutoff.
        EXPECT_NEAR (plainForText (p, juce::String::fromUTF8 (c.text)), c.plain, 1e-5f * range.getLength()) << c.id << " \"" << c.text << '"';
    }
}

// Parameter-level value texts: a plain value set by the host shows as the
// unit rules say.
TEST (ParameterLayout, ValuesShowTheirTexts)
{
    LayoutHost host;
    const struct
    {
        const char* id;
        float plain;
        const char* text;
    } cases[] = {
        { "waLevel", 0.8f, "80 %" },       { "fltEnv", 0.25f, "+25 %" },    { "fltEnv", -0.5f, "-50 %" },
        { "fltEnv", 0.0f, "0 %" },         { "dlTime", 0.35f, "350 ms" },   { "dlTime", 0.05f, "50.0 ms" },
        { "ampD", 1.0f, "1.00 s" },        { "fltCutoff", 999.4f, "999 Hz" }, { "fltCutoff", 999.6f, "1000 Hz" },
        { "fltCutoff", 12000.0f, "12.00 kHz" }, { "stackDetune", 12.0f, "+12.0 ct" },
        { "modPitch", 2.0f, "2.00 st" },   { "master", -48.0f, "-inf" },    { "master", -6.0f, "-6.0 dB" },
        { "l1Rate", 5.5f, "5.50 Hz" },     { "l2Rate", 10.0f, "10.0 Hz" },
        { "waSemi", -7.0f, "-7" },         { "fltAnalog", 1.0f, "On" },     { "fltAnalog", 0.0f, "Off" },
        { "hwProg", 5.0f, "ROM 05" },      { "dlDiv", 9.0f, "1/8." },       { "waTable", 48.0f, "User" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (textOfPlain (host.param (c.id), c.plain), c.text) << c.id << ' ' << c.plain;
}

// Unreadable text must give back the parameter's current normalised value, so typing it changes
// nothing. The cases include a unit of another kind ("12 ms" for a frequency, "5 st" for cents), a
// comma decimal, a bare "inf", an unknown division, and "ROM 5" without its second digit.
TEST (ParameterLayout, UnreadableTextLeavesTheValueAlone)
{
    LayoutHost host;
    const struct
    {
        const char* id;
        float plain; // the value before the text is typed
        const char* text;
    } cases[] = {
        { "waLevel", 0.3f, "loud" },   { "waLevel", 0.3f, "" },       { "fltCutoff", 5000.0f, "12 ms" },
        { "dlTime", 0.2f, "0,5 s" },   { "master", -10.0f, "inf" },   { "master", -10.0f, "dB" },
        { "waFine", 5.0f, "5 st" },    { "waSemi", 3.0f, "abc" },     { "fltAnalog", 1.0f, "maybe" },
        { "legato", 0.0f, "2 x" },     { "dlDiv", 4.0f, "1/5" },      { "hwProg", 7.0f, "ROM 5" },
    };
    for (const auto& c : cases)
    {
        auto& p = host.param (c.id);
        // Setting a known value first makes the current value something other than the default.
        p.setValueNotifyingHost (p.convertTo0to1 (c.plain));
        EXPECT_FLOAT_EQ (p.getValueForText (c.text), p.getValue()) << c.id << " \"" << c.text << '"';
    }
}

// The numeric resolution of a value text: half a unit in its last shown digit.
double resolutionOf (const juce::String& text)
{
    // Strips a leading sign and keeps the leading digits and point, so "-47.8 dB" gives "47.8".
    const auto number = text.trimCharactersAtStart ("+-").initialSectionContainingOnly ("0123456789.");
    const int decimals = number.containsChar ('.') ? number.fromFirstOccurrenceOf (".", false, false).length() : 0;
    // Percent texts show hundredths of the plain value, ms texts thousandths of a second and kHz
    // texts thousands of hertz; every other unit is already plain. For example, "350 ms" gives 0.5
    // × 1 × 0.001 = 0.0005 s, and "12.00 kHz" gives 0.5 × 0.01 × 1000 = 5 Hz.
    const double scale = text.endsWith (" %") ? 0.01 : text.endsWith (" ms") ? 0.001 : text.endsWith (" kHz") ? 1000.0 : 1.0;
    return 0.5 * std::pow (10.0, -decimals) * scale;
}

// Every parameter reads back the text it shows, to within what the text shows.
TEST (ParameterLayout, EveryTextReadsBackToItsValue)
{
    LayoutHost host;
    // Both ends, points either side of the centre, and points near each end.
    const float normalisedValues[] = { 0.0f, 0.0137f, 0.1f, 0.25f, 0.4999f, 0.5f, 0.61f, 0.9f, 0.9991f, 1.0f };

    for (auto* base : host.getParameters())
    {
        auto& p = dynamic_cast<juce::RangedAudioParameter&> (*base);
        const auto range = p.getNormalisableRange().getRange();

        for (float normalised : normalisedValues)
        {
            // The texts come from the parameter itself, so every display rule is checked against
            // its own reader.
            const auto text = p.getText (normalised, 0);
            SCOPED_TRACE ((p.getParameterID() + " at " + juce::String (normalised) + ": " + text).toStdString());

            const float plain = plainOf (p, normalised);
            const float readBack = plainForText (p, text);

            // Int, bool and choice values are whole steps, so their texts must read back exactly.
            if (kindOf (p) != Kind::Float)
                EXPECT_EQ (readBack, plain);
            else if (text == "-inf")
            {
                // "-inf" appears only at or below -47.9 dB and reads back as the range start, -48
                // dB.
                EXPECT_LE (plain, -47.9f);
                EXPECT_EQ (readBack, range.getStart());
            }
            else
                EXPECT_NEAR (readBack, plain, resolutionOf (text) + 1e-5 * range.getLength());
        }
    }
}
} // namespace
