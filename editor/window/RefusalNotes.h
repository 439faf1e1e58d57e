// The note the editor shows when it refuses a file the user chose: a title that
// says what did not happen and a message that names the file and the reason the
// reader gave (FileOutcome.h), "Could not load Warm Pad.cantavel: not a preset
// file." The refused files of one multiple import share one note, a line each.
// Plain functions; the dialogs show the note through Prompts::tell.
#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace window
{
struct RefusedFile
{
    juce::File file;
    juce::String reason;
};

struct RefusalNote
{
    juce::String title, message;
};

// `verb` is what the user asked for ("load", "import").
RefusalNote refusalNote (const juce::String& title, const juce::String& verb, const std::vector<RefusedFile>& refused);
} // namespace window
