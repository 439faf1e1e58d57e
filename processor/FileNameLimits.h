// File names within the file system's limit: Linux takes at most 255 bytes per
// name, counted in UTF-8, so a name made from user text is cut by bytes (never
// inside a character), and a file written first under a temporary name beside
// its target gets a temporary name that fits as well, however long the target's.
// Plain functions, message thread.
#pragma once

#include <juce_core/juce_core.h>

namespace t617
{
inline constexpr int maxFileNameBytes = 255;

// "_temp" and eight hex digits: what a temporary file adds to its target's name.
inline constexpr int temporarySuffixBytes = 13;

// The longest start of `text` whose UTF-8 form takes at most `maxBytes` bytes.
juce::String utf8Prefix (const juce::String& text, int maxBytes);

// `file` with its extension replaced by, or extended with, `extension` (with or
// without the dot), the rest of the name cut so that the name stays within the
// limit.
juce::File withExtensionWithinLimit (const juce::File& file, const juce::String& extension);

// A file beside `target`, not existing yet, to write first and then move over
// the target: the target's name with the temporary suffix before its extension,
// the name cut to stay within the limit.
juce::File temporaryFileBeside (const juce::File& target);
} // namespace t617
