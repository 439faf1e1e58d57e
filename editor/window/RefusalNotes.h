// The note the editor shows when it refuses a file the user chose: a title that
// says what did not happen and a message that names the file and the reason the
// reader gave (FileOutcome.h), "Could not load Warm Pad.cantavel: not a preset
// file." The refused files of one multiple import share one note, a line each.
// Names are shortened (MessageText.h) and a long list ends in "and 3 more
// files", so the reason stays readable. Plain functions; the dialogs show the
// note through Prompts::tell.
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

// The most refused files one note lists by name.
inline constexpr int listedRefusals = 12;

// "Could not write Warm Pad.cantavel in /home/me/Presets."
juce::String writeFailure (const juce::File& file);
} // namespace window
