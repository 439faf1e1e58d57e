// Reading XML that comes from outside: host state blobs, preset files, bank
// files. Everything the processor parses goes through here, never through
// juce::parseXML (File) or AudioProcessor::getXmlFromBinary directly, because
// those trust their input:
//   - a document type declaration lets a file name other files (external
//     entities) or define entities that expand without end;
//   - JUCE's parser and XmlElement's destructor recurse once per nesting level,
//     so a deeply nested document overflows the stack;
//   - a file is read whole, whatever its size (or endlessly, from a device).
// The texts we accept are exactly those our own writers and JUCE's produce
// (plus comments, CDATA, and processing instructions before the root), checked by a scan that
// follows JUCE's own tokenising; anything else is refused before JUCE sees it.
//
// Threads: any; nothing here keeps state.
#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace t617
{
// No legitimate file comes near these; they bound what one read can cost.
constexpr juce::int64 maxPresetFileBytes = 16ll * 1024 * 1024;
constexpr juce::int64 maxBankFileBytes = 1024ll * 1024 * 1024;

// Deeper than any element we write (the bank inside a state is five levels) by a
// wide margin, and shallow enough for any thread's stack.
constexpr int maxXmlNesting = 256;

// True when the text uses only the XML that our files and JUCE's writer contain:
// no document type declaration, every '&' a complete reference of at most 12
// characters, tags in the plain form, nesting at most maxXmlNesting deep.
bool isAcceptableXmlText (const juce::String& text);

// juce::parseXML of the text when isAcceptableXmlText says so, else null.
std::unique_ptr<juce::XmlElement> parseXmlText (const juce::String& text);

// The root element of a file of at most maxBytes bytes (UTF-8, with or without a
// byte order mark, or UTF-16 with one). Null for a missing, unreadable, larger or
// unacceptable file; a larger file is refused before it is read.
std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file, juce::int64 maxBytes);

// Removes every text node at any depth. Our elements carry none, and JUCE's
// single-line writer cannot write one that precedes an element with children
// (it indents that element and then writes its null newline through strlen), so
// text from outside is dropped where it is read, before it can be kept.
void removeTextNodes (juce::XmlElement& element);

// juce::AudioProcessor::copyXmlToBinary's format, byte for byte, without its
// crashes: its single-line format still wraps a nested element whose attributes
// run past 60 characters, and then writes a null newline through strlen (a user
// bank entry with a long name would take the host down on save). Here nothing
// wraps, which is what single-line output always meant, and an element that
// holds text anyway is written without it.
void xmlToBinary (const juce::XmlElement& xml, juce::MemoryBlock& destData);

// The reverse of juce::AudioProcessor::copyXmlToBinary, with the same checks as
// AudioProcessor::getXmlFromBinary (magic number, more than 8 bytes, a positive
// length) plus isAcceptableXmlText.
std::unique_ptr<juce::XmlElement> xmlFromBinary (const void* data, int sizeInBytes);
} // namespace t617
