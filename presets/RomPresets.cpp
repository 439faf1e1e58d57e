#include "presets/RomPresets.h"

#include "engine/ParameterChoices.h"
#include "engine/RomTables.h"

#include <cmath>

namespace t617
{
namespace
{
// The hardware's filter levels as cutoff frequencies. A level byte L sets the
// one-pole coefficient c(L) over the program's filter range; the arithmetic stays in
// single precision and in this order, so the presets come out the same everywhere.
struct FilterLevels
{
    explicit FilterLevels (int filterRange)
        : rangeFloor (static_cast<float> (filterRange) / 3.0f), stepSize ((1.0f - rangeFloor) / 255.0f)
    {
    }

    float coefficient (int level) const
    {
        return ((static_cast<float> (level) * stepSize + rangeFloor) * 0.99f + headroom) + 0.042f;
    }

    float hertz (int level) const
    {
        const float c = coefficient (level);
        const float k = c > 0.99f ? headroom : 1.0f - c;
        return -std::log (k) * 44100.0f / 6.2831855f;
    }

    float note (int level) const { return 12.0f * std::log2 (hertz (level) / 440.0f) + 69.0f; }

    // 1 - 0.99 in single precision (0.0099999905), not 0.01.
    const float headroom = 1.0f - 0.99f;
    const float rangeFloor;
    const float stepSize;
};

void add (FactoryPreset& preset, const char* id, float value)
{
    preset.values.emplace_back (id, value);
}
} // namespace

FactoryPreset makeRomPreset (int programNumber, const RomProgram& record)
{
    const int start = record.filterStart();
    const int step = record.filterStep();
    const int end = record.filterEnd();
    const int sustain = record.filterSustain();
    const int wave = record.wave();
    const int filterRange = record.cutoffOffset();
    const int resonance = record.resonance();
    const bool unison = ! record.noUnison();

    FactoryPreset preset;
    preset.name = "T617 ROM " + juce::String (programNumber).paddedLeft ('0', 2) + " (wave "
                  + juce::String (wave + 1) + ")";

    add (preset, "waTable", 0.0f);
    add (preset, "waPos", static_cast<float> (wave) / 7.0f);
    add (preset, "waLevel", 0.8f);
    add (preset, "wtMode", WaveMode::stepped);
    add (preset, "engine", EngineChoice::t617);
    add (preset, "hwProg", static_cast<float> (programNumber));
    add (preset, "fltAnalog", 0.0f);
    add (preset, "fltType", FilterType::t617);
    add (preset, "fltReso", static_cast<float> (resonance) / 3.0f * 0.8f);
    add (preset, "fltKey", 0.3f);
    add (preset, "fltVel", 0.1f);
    add (preset, "drift", 0.1f);
    add (preset, "ampA", 0.001f);
    add (preset, "ampD", 0.1f);
    add (preset, "ampS", 1.0f);
    add (preset, "ampR", 0.9125f);
    add (preset, "ampVel", 0.3f);

    const FilterLevels levels (filterRange);

    if (start < end)
    {
        // A rising filter sequence: start level, a sweep to the end level at the
        // record's rate, then the sustain level, as a share of the sweep.
        const float startNote = levels.note (start);
        float span = levels.note (end) - startNote;
        if (span <= 0.5f)
            span = 0.5f;

        const float ticksPerStep = static_cast<float> (step == 0 ? 1 : step);
        const float sweepSeconds = static_cast<float> (end - start) / ticksPerStep * 100.0f / 44100.0f;

        add (preset, "fltCutoff", juce::jlimit (20.0f, 20000.0f, levels.hertz (start)));
        add (preset, "fltEnv", juce::jlimit (0.0f, 1.0f, span / 84.0f));
        add (preset, "fltA", juce::jlimit (0.001f, 10.0f, sweepSeconds));
        add (preset, "fltD", 0.02f);
        add (preset, "fltS", juce::jlimit (0.0f, 1.0f, (levels.note (sustain) - startNote) / span));
        add (preset, "fltR", 0.5f);
    }
    else
    {
        // No sweep: the filter rests at the sustain level, or is fully open when the
        // coefficient runs past its ceiling.
        const float cutoff = levels.coefficient (sustain) > 0.99f
                                 ? 20000.0f
                                 : juce::jlimit (20.0f, 20000.0f, levels.hertz (sustain));
        add (preset, "fltCutoff", cutoff);
        add (preset, "fltEnv", 0.0f);
    }

    if (unison)
    {
        add (preset, "voiceMode", VoiceMode::dual);
        add (preset, "stackDetune", 14.0f);
        add (preset, "stackSpread", 0.5f);
    }

    preset.category = "T617 ROM";
    return preset;
}

std::vector<FactoryPreset> makeRomPresets()
{
    std::vector<FactoryPreset> presets;
    presets.reserve (numRomPrograms);
    for (int program = 1; program <= numRomPrograms; ++program)
        presets.push_back (makeRomPreset (program, *getRomProgram (program - 1)));
    return presets;
}
} // namespace t617
