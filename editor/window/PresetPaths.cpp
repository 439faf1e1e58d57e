#include "editor/window/PresetPaths.h"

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

juce::String legalPresetFileName (const juce::String& presetName)
{
    juce::String name;
    for (auto c : presetName)
        if (c >= 0x20 && c != 0x7f && juce::String ("<>:\"/\\|?*").indexOfChar (c) < 0)
            name += c;

    name = name.substring (0, 120);
    while (name.startsWithChar ('.') || name.startsWithChar (' '))
        name = name.substring (1);
    while (name.endsWithChar ('.') || name.endsWithChar (' '))
        name = name.dropLastCharacters (1);

    return name.isEmpty() ? juce::String (fallbackPresetFileName) : name;
}

juce::File suggestedSaveFile (const juce::File& folder, const juce::String& presetName)
{
    const auto file = folder.getChildFile (legalPresetFileName (presetName) + "." + presetExtension);
    return file.getParentDirectory() == folder ? file
                                               : folder.getChildFile (juce::String (fallbackPresetFileName) + "." + presetExtension);
}

SaveTarget saveTargetFor (const juce::File& chosen)
{
    const auto file = chosen.withFileExtension (presetExtension);
    return { file, file != chosen && file.exists() };
}
} // namespace window
