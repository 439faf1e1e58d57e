// The factory preset library: the 289 read-only presets that the processor offers
// as its programs while the factory bank is selected, the nine preset categories in
// their fixed order, and the master level that balances each preset's loudness.
//
// A preset is a list of (parameter ID, plain value) pairs: a float parameter's value
// in its own unit, a choice's index, an integer's number, a switch as 0 or 1.
// Applying one sets every parameter to its default first, so a preset only needs
// the parameters it changes.
//
// Threads: every list and map here is built once, on the first call that needs it,
// under thread-safe static initialisation, and never changes afterwards; any thread
// may read it without a lock. The order of the factory list is the program order
// that hosts and MIDI program changes address.
#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <utility>
#include <vector>

namespace t617
{
// One factory preset. Built field by field by the preset makers; `category` stays
// empty until the list builder assigns it (the table rows bring their own).
struct FactoryPreset
{
    juce::String name;
    std::vector<std::pair<juce::String, float>> values;
    juce::String category;
};

// The nine categories in program order: "Init", "Bass", "Brass", "Pad",
// "Keys & Bells", "Pluck", "Lead", "Arps & FX", "T617 ROM". The same object on
// every call.
const juce::StringArray& getPresetCategories();

// The factory order: by category rank (exact, case-sensitive match; an unknown
// category ranks -1), then by natural, case-insensitive name order. A strict weak
// ordering, meant for a stable sort.
bool comparePresets (const FactoryPreset& a, const FactoryPreset& b);

// The sixteen hand-made presets, "Init" first. Only the list builder calls these two.
std::vector<FactoryPreset> makeHandMadePresets();

// The 241 tabled presets in table order, each with its category.
std::vector<FactoryPreset> makeFactoryPresetTable();

// Preset name (exact, case-sensitive) to "master" level in dB, one entry for every
// factory preset.
const std::map<juce::String, float>& getPresetMasterLevels();

// The 289 factory presets in program order: "Init" at 0, the "T617 ROM" presets at
// 257 to 288. The same object on every call.
const std::vector<FactoryPreset>& getFactoryPresets();
} // namespace t617
