/*
 * Turns the processor's program list into the preset box and back: presetBoxEntries builds
 * headings and items, fillPresetBox loads them, showPresetName picks an item or free text, and the
 * remaining functions map a selection or a step to a program index. Item IDs are index + 1
 * everywhere, because a combo box uses ID 0 for no selection.
 */
#include "editor/window/PresetBar.h"

namespace window
{
juce::String presetItemText (const juce::String& programName)
{
    return programName.isEmpty() ? juce::String (unnamedPreset) : programName;
}

std::vector<PresetBoxEntry> presetBoxEntries (ProgramSource& programs)
{
    std::vector<PresetBoxEntry> entries;
    juce::String last;
    const auto count = programs.numPrograms();

    for (int i = 0; i < count; ++i)
    {
        const auto category = programs.programCategory (i);
        // last is updated even for an empty or "Init" category, so a run split by one gets a
        // second heading: categories Bass, "", Bass give two Bass headings.
        if (category != last && category.isNotEmpty() && category != "Init")
            entries.push_back ({ true, category, 0 });
        last = category;
        entries.push_back ({ false, presetItemText (programs.programName (i)), i + 1 });
    }
    return entries;
}

void fillPresetBox (juce::ComboBox& box, const std::vector<PresetBoxEntry>& entries)
{
    box.hidePopup();
    box.clear (juce::dontSendNotification);

    for (const auto& e : entries)
    {
        if (e.heading)
            box.addSectionHeading (e.text);
        else
            box.addItem (e.text, e.itemId);
    }
}

juce::String showPresetName (juce::ComboBox& box, ProgramSource& programs)
{
    const auto name = programs.presetName();
    const auto current = programs.currentProgram();

    if (name == programs.programName (current))
        box.setSelectedId (current + 1, juce::dontSendNotification);
    else
        box.setText (name, juce::dontSendNotification);

    return name;
}

std::optional<int> programForBoxSelection (int selectedItemId, ProgramSource& programs)
{
    if (selectedItemId <= 0)
        return std::nullopt;

    const auto index = selectedItemId - 1;
    if (index == programs.currentProgram() && programs.programName (index) == programs.presetName())
        return std::nullopt;

    return index;
}

std::optional<int> previousProgram (int count, int current)
{
    if (count <= 0)
        return std::nullopt;
    // The inner % keeps the dividend's sign, so adding count makes the result non-negative: count
    // 5, current 0 gives (-1 % 5 + 5) % 5 = 4.
    return ((current - 1) % count + count) % count;
}

std::optional<int> nextProgram (int count, int current)
{
    if (count <= 0)
        return std::nullopt;
    return ((current + 1) % count + count) % count;
}
} // namespace window
