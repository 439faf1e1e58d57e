// The preset bar's logic: the preset box's items under their category headings,
// which item or text the box shows, what a selection in the box does, and the
// "<" / ">" steps. The window implements ProgramSource on the processor's program
// interface. Message thread.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <vector>

namespace window
{
// What the preset bar needs of the processor's programs.
class ProgramSource
{
public:
    virtual ~ProgramSource() = default;

    virtual int numPrograms() = 0;
    // The real current program, never clamped to a wrapper's range (JUCE's VST3
    // wrapper holds at most the factory count; a long user bank goes past it).
    virtual int currentProgram() = 0;
    virtual juce::String programName (int index) = 0;
    virtual juce::String programCategory (int index) = 0;
    virtual juce::String presetName() = 0;
    // A selection the user made: applied even right after a host restore, when
    // the processor skips the host's repeated selection of the restored program.
    virtual void selectProgram (int index) = 0;
};

struct PresetBoxEntry
{
    bool heading = false;
    juce::String text;
    int itemId = 0; // program index + 1; 0 for headings
};

// The shown text of a program: an empty name (possible from a bank file) would be
// dropped by the combo box and could never be picked.
juce::String presetItemText (const juce::String& programName);
inline constexpr const char* unnamedPreset = "(unnamed)";

// One heading before each run of a category other than "" and "Init", then the
// programs with IDs index + 1.
std::vector<PresetBoxEntry> presetBoxEntries (ProgramSource& programs);

// Refills the box without a change notification. An open popup is closed first:
// it would keep showing the old items.
void fillPresetBox (juce::ComboBox& box, const std::vector<PresetBoxEntry>& entries);

// Shows the current preset: its item when the preset name is the current
// program's name, otherwise the name as text. Returns the name shown.
juce::String showPresetName (juce::ComboBox& box, ProgramSource& programs);

// The program a user selection in the box leads to, or nothing: no item, or the
// current program while its own name is shown (selecting it again reloads it
// only after a preset file replaced the sound).
std::optional<int> programForBoxSelection (int selectedItemId, ProgramSource& programs);

// "<" and ">" with wrap-around; nothing when there are no programs.
std::optional<int> previousProgram (int count, int current);
std::optional<int> nextProgram (int count, int current);
} // namespace window
