/*
 * Builds file names that fit the byte limit: utf8Prefix adds up each character's UTF-8 width and
 * stops before the first character that would pass the budget, and the two name builders pass it
 * whatever the limit leaves after the extension and suffix.
 */
#include "processor/FileNameLimits.h"

namespace t617
{
namespace
{
int utf8Bytes (const juce::String& text) { return (int) text.getNumBytesAsUTF8(); }
} // namespace

juce::String utf8Prefix (const juce::String& text, int maxBytes)
{
    int bytes = 0;
    auto end = text.getCharPointer();
    for (; ! end.isEmpty(); ++end)
    {
        // Example: with maxBytes 3, "aéé" keeps "a" (1 byte) and "é" (2, total 3); the second "é"
        // would make 5, so the result is "aé".
        const auto width = (int) juce::CharPointer_UTF8::getBytesRequiredFor (*end);
        if (bytes + width > maxBytes)
            break;
        bytes += width;
    }
    return juce::String (text.getCharPointer(), end);
}

juce::File withExtensionWithinLimit (const juce::File& file, const juce::String& extension)
{
    // Both "xml" and ".xml" become ".xml", 4 bytes, which leaves 251 for the stem.
    const auto dotted = extension.isEmpty() || extension.startsWithChar ('.') ? extension : "." + extension;
    const auto stem = utf8Prefix (file.getFileNameWithoutExtension(), maxFileNameBytes - utf8Bytes (dotted));
    return file.getSiblingFile (stem + dotted);
}

juce::File temporaryFileBeside (const juce::File& target)
{
    // The temporary name is never shown; an extension too long to keep is dropped.
    auto extension = target.getFileExtension();
    if (utf8Bytes (extension) > maxFileNameBytes - temporarySuffixBytes - 1)
        extension.clear();
    const auto stem = utf8Prefix (target.getFileNameWithoutExtension(),
                                  maxFileNameBytes - temporarySuffixBytes - utf8Bytes (extension));

    auto& random = juce::Random::getSystemRandom();
    juce::File candidate;
    // Up to 100 random suffixes are tried, and the loop stops at the first name that does not
    // exist.
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const auto suffix = "_temp" + juce::String::toHexString (random.nextInt()).paddedLeft ('0', 8);
        candidate = target.getSiblingFile (stem + suffix + extension);
        if (! candidate.exists())
            break;
    }
    return candidate;
}
} // namespace t617
