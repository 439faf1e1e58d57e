#include "processor/XmlInput.h"

#include <cstring>
#include <limits>

namespace t617
{
namespace
{
// The scan below walks the UTF-8 bytes. Every byte that matters to the structure
// is ASCII, and in UTF-8 an ASCII byte is never part of a longer sequence, so the
// positions agree with JUCE's parser, which walks code points. Where the scan is
// stricter than JUCE (whitespace is only the four ASCII blanks, names are ASCII)
// it refuses; it must never be more lenient, or its depth count could fall
// behind the parser's.
bool isBlank (char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// JUCE's identifier characters, ASCII part.
bool isNameChar (char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
           || c == '_' || c == '-' || c == ':' || c == '.';
}

bool isReferenceChar (char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
}

class XmlTextScan
{
public:
    explicit XmlTextScan (const char* text) : p (text) {}

    bool run()
    {
        while (p[i] != 0)
        {
            const char c = p[i];

            if (c == '&')
            {
                if (! skipReference())
                    return false;
            }
            else if (c == '<')
            {
                if (! markup())
                    return false;
            }
            else
            {
                ++i;
            }
        }

        return true;
    }

private:
    // JUCE reads a reference up to the next ';' wherever that is, even past a tag
    // or a closing quote; keeping references short and complete keeps the
    // parser's position where the scan thinks it is.
    bool skipReference()
    {
        size_t n = 1;

        while (n <= 12 && isReferenceChar (p[i + n]))
            ++n;

        if (n == 1 || p[i + n] != ';')
            return false;

        i += n + 1;
        return true;
    }

    bool skipPast (const char* terminator, size_t from)
    {
        const char* found = std::strstr (p + from, terminator);

        if (found == nullptr)
            return false;

        i = (size_t) (found - p) + std::strlen (terminator);
        return true;
    }

    bool startsWith (const char* s) const { return std::strncmp (p + i, s, std::strlen (s)) == 0; }

    bool markup()
    {
        const char next = p[i + 1];

        if (next == '/')
        {
            // JUCE closes the innermost element at the next '>', whatever lies between.
            if (! skipPast (">", i + 2))
                return false;

            depth = depth > 0 ? depth - 1 : 0;
            return true;
        }

        if (next == '!')
        {
            if (startsWith ("<!--"))
                return skipPast ("-->", i + 4);

            if (startsWith ("<![CDATA["))
                return skipPast ("]]>", i + 9);

            return false; // document type and entity declarations
        }

        // Only before the root: JUCE's parser loops for ever on a processing
        // instruction inside an element that is followed by text (it rolls back
        // to the instruction, skips it as white space, and rolls back again).
        if (next == '?')
            return ! seenElement && skipPast ("?>", i + 2);

        if (! isNameChar (next))
            return false;

        return openTag();
    }

    void skipBlanks()
    {
        while (isBlank (p[i]))
            ++i;
    }

    void skipName()
    {
        while (isNameChar (p[i]))
            ++i;
    }

    bool openTag()
    {
        seenElement = true;
        ++i;
        skipName();

        for (;;)
        {
            skipBlanks();

            if (p[i] == '/' && p[i + 1] == '>')
            {
                i += 2;
                return true;
            }

            if (p[i] == '>')
            {
                ++i;
                return ++depth <= maxXmlNesting;
            }

            if (! isNameChar (p[i]))
                return false;

            skipName();
            skipBlanks();

            if (p[i] != '=')
                return false;

            ++i;
            skipBlanks();

            const char quote = p[i];

            if (quote != '"' && quote != '\'')
                return false;

            ++i;

            while (p[i] != quote)
            {
                if (p[i] == 0)
                    return false;

                if (p[i] == '&')
                {
                    if (! skipReference())
                        return false;
                }
                else
                {
                    ++i;
                }
            }

            ++i;
        }
    }

    const char* p;
    size_t i = 0;
    int depth = 0;
    bool seenElement = false;
};
} // namespace

namespace
{
// Well-formed UTF-8 only: no stray continuation bytes, no overlong forms, no
// surrogates, nothing past U+10FFFF. JUCE's parser reads code points through a
// lenient decoder that turns a stray byte or an overlong form into an ASCII
// character (0xA6 reads as '&', 0xC0 0xBC as '<'), and its UTF-32 conversion
// overruns its buffer on such input. In well-formed UTF-8 an ASCII character is
// always its own byte, so the byte scan sees exactly what the parser will read.
// Our writers and JUCE's only ever produce well-formed UTF-8.
bool isWellFormedUtf8 (const char* text) noexcept
{
    auto* p = reinterpret_cast<const unsigned char*> (text);

    while (*p != 0)
    {
        const uint32_t lead = *p;

        if (lead < 0x80)
        {
            ++p;
            continue;
        }

        int extra = 0;
        uint32_t codePoint = 0, smallest = 0;

        if ((lead & 0xe0) == 0xc0)      { extra = 1; codePoint = lead & 0x1f; smallest = 0x80; }
        else if ((lead & 0xf0) == 0xe0) { extra = 2; codePoint = lead & 0x0f; smallest = 0x800; }
        else if ((lead & 0xf8) == 0xf0) { extra = 3; codePoint = lead & 0x07; smallest = 0x10000; }
        else return false;

        for (int k = 1; k <= extra; ++k)
        {
            if ((p[k] & 0xc0) != 0x80) // also stops at the terminating zero
                return false;

            codePoint = (codePoint << 6) | (p[k] & 0x3fu);
        }

        if (codePoint < smallest || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
            return false;

        p += extra + 1;
    }

    return true;
}
} // namespace

bool isAcceptableXmlText (const juce::String& text)
{
    const auto* raw = text.toRawUTF8();
    return text.isNotEmpty() && isWellFormedUtf8 (raw) && XmlTextScan (raw).run();
}

std::unique_ptr<juce::XmlElement> parseXmlText (const juce::String& text)
{
    if (! isAcceptableXmlText (text))
        return {};

    // Parsed from text, not from a file: the document has no input source, so it
    // could not reach another file even if a declaration slipped through.
    return juce::parseXML (text);
}

std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file, juce::int64 maxBytes)
{
    if (! file.existsAsFile() || file.getSize() > maxBytes)
        return {};

    juce::FileInputStream in (file);

    if (! in.openedOk())
        return {};

    // The size may have changed since it was asked, or the "file" may be a device
    // that never ends: read one byte past the cap and refuse if it is there.
    juce::MemoryBlock bytes;
    in.readIntoMemoryBlock (bytes, (ssize_t) maxBytes + 1);

    if ((juce::int64) bytes.getSize() > maxBytes || bytes.isEmpty())
        return {};

    return parseXmlText (juce::String::createStringFromData (bytes.getData(), (int) bytes.getSize()));
}

void removeTextNodes (juce::XmlElement& element)
{
    for (auto* child = element.getFirstChildElement(); child != nullptr;)
    {
        auto* next = child->getNextElement();

        if (child->isTextElement())
            element.removeChildElement (child, true);
        else
            removeTextNodes (*child);

        child = next;
    }
}

namespace
{
bool containsTextNodes (const juce::XmlElement& element)
{
    for (auto* child : element.getChildIterator())
        if (child->isTextElement() || containsTextNodes (*child))
            return true;

    return false;
}
} // namespace

void xmlToBinary (const juce::XmlElement& xml, juce::MemoryBlock& destData)
{
    if (containsTextNodes (xml))
    {
        juce::XmlElement withoutText (xml);
        removeTextNodes (withoutText);
        xmlToBinary (withoutText, destData);
        return;
    }

    constexpr juce::uint32 magic = 0x21324356;
    {
        juce::MemoryOutputStream out (destData, false);
        out.writeInt ((int) magic);
        out.writeInt (0);
        auto format = juce::XmlElement::TextFormat().singleLine();
        format.lineWrapLength = std::numeric_limits<int>::max();
        xml.writeTo (out, format);
        out.writeByte (0);
    }

    static_cast<juce::uint32*> (destData.getData())[1] = juce::ByteOrder::swapIfBigEndian ((juce::uint32) destData.getSize() - 9);
}

std::unique_ptr<juce::XmlElement> xmlFromBinary (const void* data, int sizeInBytes)
{
    constexpr juce::uint32 magic = 0x21324356; // AudioProcessor::copyXmlToBinary's

    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != magic)
        return {};

    const auto length = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));

    if (length <= 0)
        return {};

    const auto* start = static_cast<const char*> (data) + 8;
    const auto* end = start + juce::jmin (sizeInBytes - 8, length);

    // As AudioProcessor::getXmlFromBinary reads it (String::fromUTF8), without
    // its debug assertion on malformed UTF-8.
    return parseXmlText (juce::String (juce::CharPointer_UTF8 (start), juce::CharPointer_UTF8 (end)));
}
} // namespace t617
