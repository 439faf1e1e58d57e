/*
 * Shortens names and folder paths in the middle so an alert can show them, keeping a short
 * extension whole at the end, and pairs a count with its singular noun only for exactly 1, the
 * plural otherwise, 0 included.
 */
#include "editor/window/MessageText.h"

namespace window
{
namespace
{
// Longer than this after its last dot, the end of a name is no extension.
constexpr int longestExtension = 12;
} // namespace

juce::String shortenedInTheMiddle (const juce::String& text, int maxLength)
{
    const int length = text.length();
    if (length <= maxLength || maxLength < 3)
        return text;

    const int kept = maxLength - 1; // one for the ellipsis
    const int dot = text.lastIndexOfChar ('.');
    // A dot at index 0, as in a name starting with its only dot, counts as no extension.
    const int extension = dot > 0 ? length - dot : 0;

    int tail = kept / 2;
    // A dot-led ending longer than the half tail becomes the whole tail if it fits: maxLength 16
    // gives kept 15 and tail 7, and ".cantavel" (9 with its dot) raises tail to 9, keeping 6 start
    // characters.
    if (extension > tail && extension <= juce::jmin (longestExtension, kept - 1))
        tail = extension;

    return text.substring (0, kept - tail) + juce::String::charToString ((juce::juce_wchar) 0x2026)
           + text.substring (length - tail);
}

juce::String shownName (const juce::String& name) { return shortenedInTheMiddle (name, shownNameLength); }

juce::String shownFileName (const juce::File& file) { return shownName (file.getFileName()); }

juce::String shownFolder (const juce::File& folder)
{
    return shortenedInTheMiddle (folder.getFullPathName(), shownFolderLength);
}

juce::String countOf (juce::int64 count, const juce::String& singular, const juce::String& plural)
{
    return juce::String (count) + " " + (count == 1 ? singular : plural);
}
} // namespace window
