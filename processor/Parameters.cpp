/*
 * Builds the plug-in's parameter layout: four small factories make float, bool, int and choice
 * parameters from an ID, a name, a range and a default, and createParameterLayout adds them in the
 * fixed order that hosts use as parameter indices. Each factory attaches a text parser that falls
 * back to the parameter's current value. The parser reaches its parameter through a shared cell
 * that the factory fills right after construction, so the cell is set before any host or editor
 * can parse text. Float parameters also get a value-to-text function chosen by their Unit, and a
 * skew when a centre lies inside their range.
 */
#include "processor/Parameters.h"

#include "processor/ParameterText.h"
#include "processor/TempoDivisions.h"
#include "processor/WavetableNames.h"

namespace t617
{
namespace
{
// A parser sees only the text. For text it cannot read it answers with the
// parameter's current value, so a typo leaves the parameter where it was. The
// cell is filled as soon as the parameter exists; the parameter owns the parser,
// so the pointer never outlives what it points to.
template <typename Parameter>
using SelfCell = std::shared_ptr<Parameter*>;

// Starts out null; each factory writes the parameter's address into it once the parameter is
// built, and the parser reads it only when text is parsed.
template <typename Parameter>
SelfCell<Parameter> makeSelfCell()
{
    return std::make_shared<Parameter*> (nullptr);
}

// Every parameter gets version hint 1 beside its string ID; the string is what state, presets and
// RawParams.h match on.
juce::ParameterID idFor (const char* id)
{
    return { id, 1 };
}

// A continuous float parameter. When `centre` lies strictly inside the range,
// the skew puts it at the middle of the host's 0..1 (computed in single
// precision); pass -1 for no centre. Note that -1 does lie inside -100..100 and
// -48..48, which gives the fine-tune and "modPitch" parameters a skew slightly
// below 1; hosts and stored automation rely on that mapping.
std::unique_ptr<juce::AudioParameterFloat> fp (const char* id, const char* name, float minimum, float maximum,
                                               float defaultValue, Unit unit, float centre)
{
    // With no interval given, the range is continuous and stays linear unless the skew below is
    // set.
    juce::NormalisableRange<float> range (minimum, maximum);
    // Worked case: ampA runs 0.0005..10 with centre 0.4, so 0.4 s lands at host value 0.5 and the
    // short times get half the travel; fltCutoff puts 1000 Hz at the middle of 20..20000 in the
    // same way.
    if (minimum < centre && centre < maximum)
        range.setSkewForCentre (centre);

    // The cell must exist before the attributes, because the parser lambda captures it by value;
    // it is still null here.
    auto self = makeSelfCell<juce::AudioParameterFloat>();
    // The value-to-text lambda ignores the maximum length the host passes and formats by unit
    // alone.
    const auto attributes =
        juce::AudioParameterFloatAttributes()
            .withStringFromValueFunction ([unit] (float value, int) { return unitToText (value, unit); })
            .withValueFromStringFunction ([unit, minimum, self] (const juce::String& text) {
                // textToValue gets the unit and the range minimum; when it yields nothing, the
                // current plain value comes back, e.g. typing "abc" into Cutoff while it sits at
                // 1000 Hz returns 1000 and leaves it there.
                return textToValue (text, unit, minimum).value_or ((*self)->get());
            });

    // The parameter keeps the attributes' lambdas, and through them the last reference to the
    // cell, which ties the cell's lifetime to the parameter.
    auto parameter = std::make_unique<juce::AudioParameterFloat> (idFor (id), name, range, defaultValue, attributes);
    *self = parameter.get();
    return parameter;
}

// Bool parameters keep JUCE's own value-to-text; only the reading of text is replaced, and
// textToBool falls back to the current state.
std::unique_ptr<juce::AudioParameterBool> makeBool (const char* id, const char* name, bool defaultValue)
{
    auto self = makeSelfCell<juce::AudioParameterBool>();
    const auto attributes = juce::AudioParameterBoolAttributes().withValueFromStringFunction (
        [self] (const juce::String& text) { return textToBool (text).value_or ((*self)->get()); });

    auto parameter = std::make_unique<juce::AudioParameterBool> (idFor (id), name, defaultValue, attributes);
    *self = parameter.get();
    return parameter;
}

// Both ends of the range are inclusive, e.g. -3..3 gives seven octave steps; text that textToInt
// cannot read returns the current integer.
std::unique_ptr<juce::AudioParameterInt> makeInt (const char* id, const char* name, int minimum, int maximum,
                                                  int defaultValue)
{
    auto self = makeSelfCell<juce::AudioParameterInt>();
    const auto attributes = juce::AudioParameterIntAttributes().withValueFromStringFunction (
        [self] (const juce::String& text) { return textToInt (text).value_or ((*self)->get()); });

    auto parameter =
        std::make_unique<juce::AudioParameterInt> (idFor (id), name, minimum, maximum, defaultValue, attributes);
    *self = parameter.get();
    return parameter;
}

// defaultIndex is an index into choices, e.g. 2 for chMode selects "III"; the list is captured by
// value, so braced lists built at the call are kept alive by the parser.
std::unique_ptr<juce::AudioParameterChoice> makeChoice (const char* id, const char* name,
                                                        const juce::StringArray& choices, int defaultIndex = 0)
{
    auto self = makeSelfCell<juce::AudioParameterChoice>();
    const auto attributes = juce::AudioParameterChoiceAttributes().withValueFromStringFunction (
        [choices, self] (const juce::String& text) {
            // Falls back to getIndex, the current index, because the parser returns an index
            // rather than a normalised value.
            return textToChoice (text, choices).value_or ((*self)->getIndex());
        });

    auto parameter =
        std::make_unique<juce::AudioParameterChoice> (idFor (id), name, choices, defaultIndex, attributes);
    *self = parameter.get();
    return parameter;
}

// Index 0 is "Panel" and index n from 1 to 32 is "ROM " plus n padded to two digits, e.g. 7 gives
// "ROM 07"; the list has 33 entries.
juce::StringArray romProgramChoices()
{
    juce::StringArray choices { "Panel" };
    for (int program = 1; program <= 32; ++program)
        choices.add ("ROM " + juce::String (program).paddedLeft ('0', 2));
    return choices;
}
} // namespace

// The add order is the host's parameter index, so inserting or reordering here shifts host indices
// while IDs keep state and presets stable. RawParams.h lists every ID of this layout exactly once
// in its own order and asserts their count, so a parameter added here must be added there as well.
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    // Both lists are fetched once and shared by every parameter that offers them; their order sets
    // what each stored choice index means.
    const auto tableNames = getWavetableNames();
    const auto divisionNames = getSyncDivisionNames();
    // Both LFOs offer these six shapes; the vibrato defaults to index 0 (Sine), the mod LFO to
    // index 1 (Triangle).
    const juce::StringArray lfoShapes { "Sine", "Triangle", "Saw Up", "Saw Down", "Square", "S&H" };

    // For ranges whose minimum is 0 or above, -1 lies outside, so fp leaves those parameters
    // linear.
    constexpr float noCentre = -1.0f;
    using U = Unit;

    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    // Wave A
    layout.add (makeChoice ("waTable", "Wave A Table", tableNames, 0));
    layout.add (fp ("waPos", "Wave A Position", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    // Octave and semitone offsets are whole steps; Wave A starts at its own pitch with no offset.
    layout.add (makeInt ("waOct", "Wave A Octave", -3, 3, 0));
    layout.add (makeInt ("waSemi", "Wave A Semi", -12, 12, 0));
    layout.add (fp ("waFine", "Wave A Fine", -100.0f, 100.0f, 0.0f, U::Cents, noCentre));
    layout.add (fp ("waLevel", "Wave A Level", 0.0f, 1.0f, 0.8f, U::Percent, noCentre));
    layout.add (fp ("waEnvPos", "Wave A Env>Pos", -1.0f, 1.0f, 0.0f, U::BipolarPercent, noCentre));
    layout.add (fp ("waLfoPos", "Wave A LFO>Pos", -1.0f, 1.0f, 0.0f, U::BipolarPercent, noCentre));

    // Wave B
    layout.add (makeChoice ("wbTable", "Wave B Table", tableNames, 0));
    layout.add (fp ("wbPos", "Wave B Position", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    // Wave B defaults to one octave down, and its level default of 0 below keeps it silent until
    // raised.
    layout.add (makeInt ("wbOct", "Wave B Octave", -3, 3, -1));
    layout.add (makeInt ("wbSemi", "Wave B Semi", -12, 12, 0));
    layout.add (fp ("wbFine", "Wave B Fine", -100.0f, 100.0f, 0.0f, U::Cents, noCentre));
    layout.add (fp ("wbLevel", "Wave B Level", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    layout.add (fp ("wbEnvPos", "Wave B Env>Pos", -1.0f, 1.0f, 0.0f, U::BipolarPercent, noCentre));
    layout.add (fp ("wbLfoPos", "Wave B LFO>Pos", -1.0f, 1.0f, 0.0f, U::BipolarPercent, noCentre));

    // Wave shaping of both oscillators
    layout.add (makeChoice ("wtMode", "Wave Mode", { "Smooth", "Stepped", "Vintage", "Vex" }, 0));
    layout.add (makeBool ("waRev", "Wave A Reverse", false));
    layout.add (makeBool ("wbRev", "Wave B Reverse", false));
    layout.add (makeBool ("waFlip", "Wave A Flip", false));
    layout.add (makeBool ("wbFlip", "Wave B Flip", false));
    layout.add (makeBool ("waInv", "Wave A Invert", false));
    layout.add (makeBool ("wbInv", "Wave B Invert", false));

    // Analog oscillator
    layout.add (makeChoice ("anWave", "Analog Wave", { "Saw", "Pulse", "Triangle", "Sine", "Saw+Pulse" }, 0));
    // Pulse width is held within 5..95 percent, defaulting to an even 50.
    layout.add (fp ("anPW", "Analog PW", 0.05f, 0.95f, 0.5f, U::Percent, noCentre));
    layout.add (fp ("anPwm", "Analog PWM", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    layout.add (makeInt ("anOct", "Analog Octave", -3, 3, 0));
    layout.add (makeInt ("anSemi", "Analog Semi", -12, 12, 0));
    layout.add (fp ("anFine", "Analog Fine", -100.0f, 100.0f, 0.0f, U::Cents, noCentre));
    layout.add (fp ("anLevel", "Analog Level", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    layout.add (makeChoice ("anRoute", "Analog Route", { "VCF", "Direct" }, 0));
    layout.add (makeChoice ("anPwmSrc", "PWM Source", { "LFO", "Env" }, 0));
    // The default index 1 selects the choice labelled "1", not the first one.
    layout.add (makeChoice ("anHpf", "HPF", { "0", "1", "2", "3" }, 1));

    // Sub oscillator, noise, drift
    layout.add (fp ("subLevel", "Sub Level", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    layout.add (makeChoice ("subWave", "Sub Wave", { "Square -1", "Square -2", "Sine -1" }, 0));
    layout.add (fp ("noiseLevel", "Noise Level", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    layout.add (fp ("drift", "Analog Drift", 0.0f, 1.0f, 0.2f, U::Percent, noCentre));

    // Filter
    layout.add (makeChoice ("fltType", "Filter Type", { "Ladder 24", "LP 12", "BP 12", "HP 12", "Notch", "T617" }, 0));
    layout.add (makeBool ("fltAnalog", "Analog Filter", true));
    // The default of 12000 Hz lies well above the 1000 Hz centre, in the upper half of the host's
    // travel.
    layout.add (fp ("fltCutoff", "Cutoff", 20.0f, 20000.0f, 12000.0f, U::Frequency, 1000.0f));
    layout.add (fp ("fltReso", "Emphasis", 0.0f, 1.0f, 0.15f, U::Percent, noCentre));
    layout.add (fp ("fltDrive", "Drive", 0.0f, 1.0f, 0.1f, U::Percent, noCentre));
    layout.add (fp ("fltEnv", "Filter Env Amount", -1.0f, 1.0f, 0.0f, U::BipolarPercent, noCentre));
    layout.add (fp ("fltKey", "Filter Key Track", 0.0f, 1.0f, 0.5f, U::Percent, noCentre));
    layout.add (fp ("fltVel", "Filter Velocity", 0.0f, 1.0f, 0.2f, U::Percent, noCentre));
    layout.add (fp ("fltLfo", "Filter LFO2", -1.0f, 1.0f, 0.0f, U::BipolarPercent, noCentre));

    // Amplifier envelope
    layout.add (fp ("ampA", "Amp Attack", 0.0005f, 10.0f, 0.004f, U::Time, 0.4f));
    layout.add (fp ("ampD", "Amp Decay", 0.001f, 10.0f, 0.4f, U::Time, 0.6f));
    layout.add (fp ("ampS", "Amp Sustain", 0.0f, 1.0f, 0.8f, U::Percent, noCentre));
    layout.add (fp ("ampR", "Amp Release", 0.001f, 15.0f, 0.3f, U::Time, 0.8f));
    layout.add (fp ("ampVel", "Amp Velocity", 0.0f, 1.0f, 0.5f, U::Percent, noCentre));

    // Filter envelope
    layout.add (fp ("fltA", "Filter Attack", 0.0005f, 10.0f, 0.004f, U::Time, 0.4f));
    layout.add (fp ("fltD", "Filter Decay", 0.001f, 10.0f, 0.6f, U::Time, 0.6f));
    layout.add (fp ("fltS", "Filter Sustain", 0.0f, 1.0f, 0.3f, U::Percent, noCentre));
    layout.add (fp ("fltR", "Filter Release", 0.001f, 15.0f, 0.4f, U::Time, 0.8f));

    // Modulation envelope and wheels
    layout.add (fp ("modPitch", "Mod Env > Pitch", -48.0f, 48.0f, 0.0f, U::Semitones, noCentre));
    layout.add (fp ("pitchWheel", "Pitch Wheel", -1.0f, 1.0f, 0.0f, U::BipolarPercent, noCentre));
    layout.add (fp ("modWheel", "Mod Wheel", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    // Unlike the other bipolar amounts, this one starts at half its positive range.
    layout.add (fp ("mwCut", "Mod Wheel > Cutoff", -1.0f, 1.0f, 0.5f, U::BipolarPercent, noCentre));
    layout.add (fp ("modA", "Wave Env Attack", 0.0005f, 10.0f, 0.002f, U::Time, 0.4f));
    layout.add (fp ("modD", "Wave Env Decay", 0.001f, 10.0f, 2.0f, U::Time, 0.6f));
    layout.add (fp ("modS", "Wave Env Sustain", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    layout.add (fp ("modR", "Wave Env Release", 0.001f, 15.0f, 1.0f, U::Time, 0.8f));

    // Vibrato LFO
    layout.add (makeChoice ("l1Wave", "Vibrato Wave", lfoShapes, 0));
    layout.add (makeBool ("l1Sync", "Vibrato Sync", false));
    // Skewed so 4 Hz sits at the middle of 0.05..30 Hz.
    layout.add (fp ("l1Rate", "Vibrato Rate", 0.05f, 30.0f, 5.5f, U::Rate, 4.0f));
    // Division defaults are indices into divisionNames, so they follow that list's order.
    layout.add (makeChoice ("l1Div", "Vibrato Division", divisionNames, 13));
    layout.add (fp ("l1Delay", "Vibrato Delay", 0.0f, 5.0f, 0.35f, U::Time, 0.8f));
    layout.add (fp ("l1Fade", "Vibrato Fade", 0.0f, 5.0f, 0.5f, U::Time, 0.8f));
    // The centre of 0.2 semitones gives the small depths most of the travel.
    layout.add (fp ("l1Pitch", "Vibrato Depth", 0.0f, 24.0f, 0.0f, U::Semitones, 0.2f));
    layout.add (fp ("l1Cut", "Vibrato > Cutoff", -1.0f, 1.0f, 0.0f, U::BipolarPercent, noCentre));
    layout.add (fp ("l1Amp", "Vibrato > Amp", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    // Two semitones at most, with 0.3 at mid-travel.
    layout.add (fp ("l1Wheel", "Mod Wheel > Vibrato", 0.0f, 2.0f, 0.5f, U::Semitones, 0.3f));

    // Modulation LFO
    layout.add (makeChoice ("l2Wave", "Mod LFO Wave", lfoShapes, 1));
    layout.add (makeBool ("l2Sync", "Mod LFO Sync", false));
    layout.add (fp ("l2Rate", "Mod LFO Rate", 0.01f, 20.0f, 0.4f, U::Rate, 1.0f));
    layout.add (makeChoice ("l2Div", "Mod LFO Division", divisionNames, 2));

    // Voicing
    layout.add (makeChoice ("voiceMode", "Voice Mode", { "Poly", "Mono", "Dual", "Quad", "Unison" }, 0));
    layout.add (makeBool ("legato", "Legato", true));
    layout.add (fp ("glide", "Glide", 0.0f, 5.0f, 0.0f, U::Time, 0.3f));
    layout.add (fp ("stackDetune", "Stack Detune", 0.0f, 100.0f, 12.0f, U::Cents, 20.0f));
    layout.add (fp ("stackSpread", "Stereo Spread", 0.0f, 1.0f, 0.6f, U::Percent, noCentre));
    layout.add (makeInt ("stackInterval", "Stack Interval", 0, 24, 0));
    // Defaults to 2 semitones within 0..24.
    layout.add (makeInt ("bendRange", "Bend Range", 0, 24, 2));
    layout.add (makeBool ("keySync", "Key Sync", true));

    // Engine
    layout.add (makeChoice ("engine", "Engine", { "Hybrid", "Clean", "T617" }, 0));
    // 33 choices from romProgramChoices; index 0, Panel, is the default.
    layout.add (makeChoice ("hwProg", "T617 Program", romProgramChoices(), 0));
    layout.add (makeInt ("hwTune", "T617 Tune", -256, 256, -5));

    // Chorus
    layout.add (fp ("chMix", "Chorus Mix", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    // Defaults to index 2, "III".
    layout.add (makeChoice ("chMode", "Chorus Mode", { "I", "II", "III" }, 2));
    layout.add (fp ("chRate", "Chorus Rate", 0.05f, 5.0f, 0.5f, U::Rate, 0.8f));
    layout.add (fp ("chDepth", "Chorus Depth", 0.0f, 1.0f, 0.5f, U::Percent, noCentre));

    // Delay
    layout.add (fp ("dlMix", "Delay Mix", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    layout.add (makeBool ("dlSync", "Delay Sync", true));
    layout.add (makeChoice ("dlDiv", "Delay Division", divisionNames, 9));
    layout.add (fp ("dlTime", "Delay Time", 0.01f, 2.0f, 0.35f, U::Time, 0.4f));
    // Feedback stops at 0.95, below unity.
    layout.add (fp ("dlFb", "Delay Feedback", 0.0f, 0.95f, 0.35f, U::Percent, noCentre));
    layout.add (fp ("dlDamp", "Delay Damping", 0.0f, 1.0f, 0.3f, U::Percent, noCentre));
    layout.add (makeBool ("dlPing", "Delay Ping-Pong", true));

    // Reverb and master
    layout.add (fp ("rvMix", "Reverb Mix", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    layout.add (fp ("rvSize", "Reverb Size", 0.0f, 1.0f, 0.6f, U::Percent, noCentre));
    layout.add (fp ("rvDamp", "Reverb Damping", 0.0f, 1.0f, 0.4f, U::Percent, noCentre));
    layout.add (fp ("bassBoost", "Bass Boost", 0.0f, 1.0f, 0.0f, U::Percent, noCentre));
    // Skewed so -12 dB is at mid-travel; the default of -6 dB sits just above it.
    layout.add (fp ("master", "Master Volume", -48.0f, 6.0f, -6.0f, U::Decibels, -12.0f));

    // The layout now owns every parameter, and with each one its parser's cell.
    return layout;
}
} // namespace t617
