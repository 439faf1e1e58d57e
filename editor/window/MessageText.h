// Pieces of the texts the editor's notes and questions show. A name the user
// gave a file can be hundreds of characters without a space, which an alert
// cannot wrap, so names and folders are shortened in the middle and keep their
// end, the extension included; a count goes with its noun in the right number.
// Plain functions.
#pragma once

#include <juce_core/juce_core.h>

namespace window
{
inline constexpr int shownNameLength = 40;   // characters, the ellipsis included
inline constexpr int shownFolderLength = 60;

// `text` itself when it has at most `maxLength` characters, else its start, an
// ellipsis and its end, `maxLength` characters in all; the end keeps a short
// extension ("…nd of the name.cantavel").
juce::String shortenedInTheMiddle (const juce::String& text, int maxLength);

juce::String shownName (const juce::String& name);
juce::String shownFileName (const juce::File& file);
juce::String shownFolder (const juce::File& folder);

// "1 frame", "3 frames", "0 frames".
juce::String countOf (juce::int64 count, const juce::String& singular, const juce::String& plural);
} // namespace window
