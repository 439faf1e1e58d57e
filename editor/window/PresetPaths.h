// Where the preset bar's and the bank browser's dialogs start and what file a
// save writes: the presets folder, the suggested file for a preset or bank name
// that may come from an untrusted file or bank ("../", "/", empty), and the
// extension rule with the overwrite question it makes necessary. Plain
// functions, message thread.
#pragma once

#include <juce_core/juce_core.h>

namespace window
{
inline constexpr const char* presetsFolderName = "Cantavel Presets";
inline constexpr const char* presetExtension = "cantavel";
inline constexpr const char* fallbackPresetFileName = "Preset";
inline constexpr const char* bankExtension = "fbank";
inline constexpr const char* fallbackBankFileName = "Bank";

// A suggested name takes at most this many UTF-8 bytes, which leaves room within
// the file system's 255 for a dot, the extension and a save's temporary suffix.
inline constexpr int maxSuggestedNameBytes = 200;

// What a save writes: preset files or bank files.
struct FileKind
{
    const char* extension;    // without the dot
    const char* fallbackName; // when a name leaves nothing usable
    const char* noun;         // "preset", "bank": for the questions about the file
};

inline constexpr FileKind presetFiles { presetExtension, fallbackPresetFileName, "preset" };
inline constexpr FileKind bankFiles { bankExtension, fallbackBankFileName, "bank" };

// documents / "Cantavel Presets", created when missing (a failure is ignored).
juce::File presetsFolderIn (const juce::File& documentsFolder);
juce::File getPresetsFolder();

// A file name (without extension) that stays inside a folder: no separators or
// characters the file system refuses, no leading dots (no "..", no hidden
// file), no trailing dots or spaces, at most maxSuggestedNameBytes; the fallback
// when nothing is left.
juce::String legalPresetFileName (const juce::String& presetName, const char* fallback = fallbackPresetFileName);

// folder / (legal name + "." + extension), always a child of the folder.
juce::File suggestedSaveFile (const juce::File& folder, const juce::String& name, const FileKind& kind = presetFiles);

struct SaveTarget
{
    juce::File file;
    // The file to write is not the one the user picked (the extension was added
    // or replaced) and exists: the dialog's own overwrite check never saw it.
    bool askBeforeOverwriting = false;
};

// The chosen file with its extension replaced by, or extended with, the kind's;
// a name that would then pass the file system's limit gives up its end.
SaveTarget saveTargetFor (const juce::File& chosen, const FileKind& kind = presetFiles);
} // namespace window
