// What became of a file the user chose to load or import: taken, or refused
// with the reason in plain words, which the editor shows beside the file's name
// ("not a preset file", "the file ends early", "cannot be read: permission
// denied"). Readers of user files return one instead of a bare flag, so a
// refusal can always say why.
//
// Threads: any; nothing here keeps state.
#pragma once

#include <juce_core/juce_core.h>

namespace t617
{
struct FileOutcome
{
    juce::String refusal; // empty when the file was taken
    int entry = -1;       // an imported preset's index in the user bank, else -1

    bool taken() const noexcept { return refusal.isEmpty(); }
    explicit operator bool() const noexcept { return taken(); }

    static FileOutcome refused (const juce::String& reason) { return { reason, -1 }; }
};

// Why the file cannot be read at all, or empty when it can be opened: missing, a
// folder, empty, or refused by the system (its own words: "cannot be read:
// permission denied").
juce::String unreadableFileReason (const juce::File& file);
} // namespace t617
