/*
 * Maps preset and bank names to file names kept inside the presets folder, and picks the file a
 * save actually writes.
 */
#include "editor/window/PresetPaths.h"

#include "processor/FileNameLimits.h"

namespace window
{
juce::File presetsFolderIn (const juce::File& documentsFolder)
{
    auto folder = documentsFolder.getChildFile (presetsFolderName);
    folder.createDirectory();
    return folder;
}

juce::File getPresetsFolder()
{
    return presetsFolderIn (juce::File::getSpecialLocation (juce::File::userDocumentsDirectory));
}

juce::String legalPresetFileName (const juce::String& presetName, const char* fallback)
{
    juce::String name;
    // Keeps characters from space upward except DEL and <>:"/\|?*, so "../Bass: Deep" loses / and
    // : to become "..Bass Deep", and the leading dots go below.
    for (auto c : presetName)
        if (c >= 0x20 && c != 0x7f && juce::String ("<>:\"/\\|?*").indexOfChar (c) < 0)
            name += c;

    // The byte cut comes before stripping, so a cut that ends on a dot or space is still trimmed.
    name = t617::utf8Prefix (name, maxSuggestedNameBytes);
    while (name.startsWithChar ('.') || name.startsWithChar (' '))
        name = name.substring (1);
    while (name.endsWithChar ('.') || name.endsWithChar (' '))
        name = name.dropLastCharacters (1);

    return name.isEmpty() ? juce::String (fallback) : name;
}

juce::File suggestedSaveFile (const juce::File& folder, const juce::String& name, const FileKind& kind)
{
    const auto file = folder.getChildFile (legalPresetFileName (name, kind.fallbackName) + "." + kind.extension);
    // A second check on the result: any name whose child file lands outside folder falls back to
    // the kind's fallback name.
    return file.getParentDirectory() == folder ? file
                                               : folder.getChildFile (juce::String (kind.fallbackName) + "." + kind.extension);
}

SaveTarget saveTargetFor (const juce::File& chosen, const FileKind& kind)
{
    const auto file = t617::withExtensionWithinLimit (chosen, kind.extension);
    return { file, file != chosen && file.exists() };
}
} // namespace window
