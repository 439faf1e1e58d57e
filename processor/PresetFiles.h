// Preset and bank files on disk. A preset file (".cantavel") is a state element
// written as XML text; a bank file (".fbank") is a bank element. Both are written
// with JUCE's default text format (declaration line, indented), through a
// temporary file that replaces the target only once it is complete, so a failed
// save never destroys the previous file; its name fits beside any target
// (FileNameLimits.h).
//
// Reading goes through XmlInput.h: size-capped (16 MB for a preset, 1 GB for a
// bank, refused before reading), no external entities, bounded nesting.
//
// Names that come from banks and presets (entry names, bank names) are made
// legal file names before they are suggested as files, so a name can never point
// outside the folder it is saved in.
//
// T617Processor's file operations (PresetFileOperations.cpp) read and write
// through these; they report failure only through their result, with the reason
// for a refused file (FileOutcome.h), and change nothing on a file they refuse.
//
// Threads: message thread.
#pragma once

#include "processor/FileOutcome.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace t617
{
inline const char* const presetFolderName = "Cantavel Presets";
inline const char* const presetFileExtension = ".cantavel";
inline const char* const bankFileExtension = ".fbank";

// "Cantavel Presets" in the user's documents folder, created when missing.
juce::File getPresetFolder();

// A preset or bank file as read: its root element, or null and why.
struct XmlFileRead
{
    std::unique_ptr<juce::XmlElement> root;
    juce::String refusal;
};

// The root of a preset file when its tag is "T617" in any letter case.
XmlFileRead readPresetFile (const juce::File& file);

// The root of a bank file when its tag is "CantavelBank" in any letter case.
XmlFileRead readBankFile (const juce::File& file);

bool writeXmlFile (const juce::XmlElement& element, const juce::File& file);

// A name usable as one file name on every platform: no path separators or other
// reserved characters, no control characters, no leading dots, no trailing dots
// or blanks, not a reserved device name, at most 128 characters. `fallback` when
// nothing usable is left.
juce::String makeLegalFileName (const juce::String& name, const juce::String& fallback);

// Where saving a preset or bank of this name would suggest to go.
juce::File suggestedPresetFile (const juce::String& presetName);
juce::File suggestedBankFile (const juce::String& bankName);
} // namespace t617
