#include "processor/PresetFiles.h"

#include "processor/BankElement.h"
#include "processor/FileNameLimits.h"
#include "processor/XmlInput.h"

namespace t617
{
namespace
{
bool isReservedDeviceName (const juce::String& name)
{
    const auto stem = name.upToFirstOccurrenceOf (".", false, false).trimEnd().toUpperCase();

    for (const char* device : { "CON", "PRN", "AUX", "NUL" })
        if (stem == device)
            return true;

    if (stem.length() == 4 && (stem.startsWith ("COM") || stem.startsWith ("LPT")))
        return stem[3] >= '1' && stem[3] <= '9';

    return false;
}
} // namespace

juce::File getPresetFolder()
{
    auto folder = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getChildFile (presetFolderName);

    if (! folder.isDirectory())
        folder.createDirectory();

    return folder;
}

namespace
{
// The file's root when its tag is `tag`; otherwise why not, in the user's words
// for the two kinds of file, which are easily mistaken for each other.
XmlFileRead readRoot (const juce::File& file, juce::int64 maxBytes, const char* tag, const char* kind,
                      const char* otherTag, const char* otherKind)
{
    if (const auto why = unreadableFileReason (file); why.isNotEmpty())
        return { nullptr, why };

    if (file.getSize() > maxBytes)
        return { nullptr, "the file is too large" };

    auto root = readXmlFile (file, maxBytes);
    const juce::String notThisKind = juce::String ("not a ") + kind + " file";

    if (root == nullptr)
        return { nullptr, notThisKind };

    if (root->hasTagName (tag))
        return { std::move (root), {} };

    if (root->hasTagName (otherTag))
        return { nullptr, juce::String ("a ") + otherKind + " file, " + notThisKind };

    return { nullptr, notThisKind };
}
} // namespace

XmlFileRead readPresetFile (const juce::File& file)
{
    return readRoot (file, maxPresetFileBytes, stateTag, "preset", bankTag, "bank");
}

XmlFileRead readBankFile (const juce::File& file)
{
    return readRoot (file, maxBankFileBytes, bankTag, "bank", stateTag, "preset");
}

bool writeXmlFile (const juce::XmlElement& element, const juce::File& file)
{
    // As XmlElement::writeTo (File) does, but under a temporary name that fits
    // beside a target whose name is already at the file system's limit.
    juce::TemporaryFile temporary (file, temporaryFileBeside (file));
    {
        juce::FileOutputStream out (temporary.getFile());
        if (! out.openedOk())
            return false;
        element.writeTo (out, juce::XmlElement::TextFormat());
        out.flush();
        if (out.getStatus().failed())
            return false;
    }
    return temporary.overwriteTargetFileWithTemporary();
}

juce::String makeLegalFileName (const juce::String& name, const juce::String& fallback)
{
    juce::String cleaned;

    for (auto p = name.getCharPointer(); ! p.isEmpty(); ++p)
        if (*p >= 0x20 && *p != 0x7f)
            cleaned << juce::String::charToString (*p);

    cleaned = juce::File::createLegalFileName (cleaned).substring (0, 128);

    // Leading dots would hide the file or, as "..", name the parent folder;
    // trailing dots and blanks are dropped by Windows itself.
    cleaned = cleaned.trimCharactersAtStart (". \t").trimCharactersAtEnd (". \t");

    if (cleaned.isEmpty())
        return fallback;

    if (isReservedDeviceName (cleaned))
        cleaned << "_";

    return cleaned;
}

juce::File suggestedPresetFile (const juce::String& presetName)
{
    return getPresetFolder().getChildFile (makeLegalFileName (presetName, "Preset") + presetFileExtension);
}

juce::File suggestedBankFile (const juce::String& bankName)
{
    return getPresetFolder().getChildFile (makeLegalFileName (bankName, defaultBankName) + bankFileExtension);
}
} // namespace t617
