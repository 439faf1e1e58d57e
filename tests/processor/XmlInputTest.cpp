// What may reach JUCE's XML parser from outside: texts our writers produce are
// read as before, texts that could make the parser read other files, expand
// without end or overflow the stack are refused, and file reads are capped.
#include <gtest/gtest.h>

#include <cstring>

#include "processor/XmlInput.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
// Tests the t617 XML input layer. isAcceptableXmlText screens text before parseXmlText parses it.
// xmlFromBinary and xmlToBinary read and write the binary wrapper that
// juce::AudioProcessor::copyXmlToBinary produces. readXmlFile reads a file only up to a byte cap.
// Each test builds its input, then checks that accepted input parses back equivalent to its source
// and that refused input gives false or nullptr. nested builds depth opening tags and as many
// closing ones, so nested (2) is "<a><a></a></a>", which probes the nesting limit from both sides.
juce::String nested (int depth)
{
    return juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth);
}

TEST (XmlInput, acceptsWhatWritersProduce)
{
    juce::XmlElement root ("T617");
    // The value holds every character the writer must escape plus a two-byte UTF-8 letter, so one
    // round trip checks escaping and non-ASCII text together.
    root.setAttribute ("presetName", "Pad <\"soft\"> & 'warm' \xc3\xa9");
    root.setAttribute ("program", 12);
    for (int i = 0; i < 3; ++i)
    {
        auto* p = root.createNewChildElement ("PARAM");
        p->setAttribute ("id", "id" + juce::String (i));
        p->setAttribute ("value", 0.25 * i);
    }

    // Both the default and the single-line text forms must pass the screen and parse back to the
    // same element.
    for (const auto& format : { juce::XmlElement::TextFormat(), juce::XmlElement::TextFormat().singleLine() })
    {
        const auto text = root.toString (format);
        ASSERT_TRUE (t617::isAcceptableXmlText (text)) << text;
        auto parsed = t617::parseXmlText (text);
        ASSERT_NE (parsed, nullptr);
        // Passing false means attribute order counts as well as names and values.
        EXPECT_TRUE (parsed->isEquivalentTo (&root, false));
    }
}

TEST (XmlInput, refusesWhatCouldTurnTheParserAgainstItsHost)
{
    struct Case
    {
        const char* label;
        juce::String text;
        bool accepted;
    };

    // Comments, CDATA and instructions before the root are allowed. An instruction inside an
    // element, any DOCTYPE or ENTITY, an unescaped ampersand, broken quoting and nesting past
    // maxXmlNesting are refused.
    const Case cases[] = {
        { "comment, processing instruction, CDATA", "<?xml version=\"1.0\"?><?pi?><!-- c --><a><![CDATA[<x>]]><!-- d -->t</a>", true },
        { "processing instruction inside an element", "<a>x<?pi?>y</a>", false },
        { "references", "<a v=\"&amp;&lt;&#x41;&#65;\">&gt;&quot;</a>", true },
        { "external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM \"/etc/passwd\">]><a>&e;</a>", false },
        { "entity declaration alone", "<!ENTITY e \"x\"><a/>", false },
        { "bare ampersand in text", "<a>fish & chips</a>", false },
        { "reference running past a tag", "<a>&x<b/>;</a>", false },
        { "bare ampersand in a value", "<a v=\"&\"/>", false },
        { "unterminated comment", "<a><!-- </a>", false },
        { "unterminated value", "<a v=\"x/>", false },
        { "blank after the bracket", "< a/>", false },
        { "attribute without quotes", "<a v=1/>", false },
        { "at the nesting limit", nested (t617::maxXmlNesting), true },
        { "one level deeper", nested (t617::maxXmlNesting + 1), false },
        { "a million levels", nested (1000000), false },
        { "empty", "", false },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (t617::isAcceptableXmlText (c.text), c.accepted) << c.label;
        // Refused text must also fail parseXmlText on its own, so calling the parser without the
        // screen gives nothing.
        if (! c.accepted)
        {
            EXPECT_EQ (t617::parseXmlText (c.text), nullptr) << c.label;
        }
    }
}

TEST (XmlInput, readsTheBinaryFormOfTheProcessorBase)
{
    juce::XmlElement root ("T617");
    root.setAttribute ("program", 3);
    juce::MemoryBlock blob;
    juce::AudioProcessor::copyXmlToBinary (root, blob);

    // The blob carries a four-byte magic, then a 32-bit length whose top byte is b[7], then the
    // text.
    auto back = t617::xmlFromBinary (blob.getData(), (int) blob.getSize());
    ASSERT_NE (back, nullptr);
    EXPECT_TRUE (back->isEquivalentTo (&root, false));

    // Each change edits a fresh copy, so every check starts from the intact blob.
    auto damaged = [&] (auto change) {
        juce::MemoryBlock copy (blob);
        change (copy);
        return t617::xmlFromBinary (copy.getData(), (int) copy.getSize());
    };

    EXPECT_EQ (damaged ([] (auto& b) { b[0] = 0; }), nullptr) << "magic";
    EXPECT_EQ (damaged ([] (auto& b) { b[4] = b[5] = b[6] = b[7] = 0; }), nullptr) << "zero length";
    EXPECT_EQ (damaged ([] (auto& b) { b[7] = (char) 0x80; }), nullptr) << "negative length";
    // Eight bytes keep the header but drop the text that the length still claims.
    EXPECT_EQ (damaged ([] (auto& b) { b.setSize (8); }), nullptr) << "header only";
    // A null pointer with a positive size must be refused before anything is read.
    EXPECT_EQ (t617::xmlFromBinary (nullptr, 100), nullptr);
}

TEST (XmlInput, writesTheProcessorBaseFormatEvenForLongNestedAttributes)
{
    juce::XmlElement root ("T617");
    auto* child = root.createNewChildElement ("Preset");
    // Twenty repeats make a 200-character name.
    child->setAttribute ("name", juce::String::repeatedString ("long name ", 20));
    child->setAttribute ("category", "Pad");

    juce::MemoryBlock ours;
    t617::xmlToBinary (root, ours);
    auto back = t617::xmlFromBinary (ours.getData(), (int) ours.getSize());
    ASSERT_NE (back, nullptr);
    EXPECT_TRUE (back->isEquivalentTo (&root, false));

    juce::XmlElement shortRoot ("T617");
    shortRoot.createNewChildElement ("PARAM")->setAttribute ("id", "master");
    juce::MemoryBlock theirs, mine;
    juce::AudioProcessor::copyXmlToBinary (shortRoot, theirs);
    t617::xmlToBinary (shortRoot, mine);
    // For short content the bytes must match JUCE's own writer exactly.
    EXPECT_EQ (theirs, mine);
}

TEST (XmlInput, acceptsWellFormedTextBeyondAscii)
{
    const auto text = juce::String (juce::CharPointer_UTF8 ("<a name=\"Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb9\"/>"));
    auto xml = t617::parseXmlText (text);
    ASSERT_NE (xml, nullptr);
    // The expected name is the raw text between the first and last quote, so each multi-byte
    // character must decode unchanged.
    EXPECT_EQ (xml->getStringAttribute ("name"), text.fromFirstOccurrenceOf ("\"", false, false).upToLastOccurrenceOf ("\"", false, false));
}

TEST (XmlInput, strayBytesCannotSmuggleMarkupPastTheScan)
{
    // JUCE's UTF-8 decoder reads a lone 0xA6 as '&', 0xBC as '<', and the overlong
    // 0xC0 0xA6 as '&' too: malformed UTF-8 is refused before the scan.
    const char ampersand[] = "<a v=\"x\xa6y\"/>";
    // A byte that decodes as '<' would slip a DOCTYPE in behind the scan.
    const char nestedOpen[] = "<a>\xbc!DOCTYPE a [<!ENTITY e \"x\">]></a>";
    const char overlong[] = "<a v=\"x\xc0\xa6y\"/>";
    // A three-byte sequence cut off after two bytes.
    const char truncated[] = "<a v=\"x\xe2\x82\"/>";

    for (const char* raw : { ampersand, nestedOpen, overlong, truncated })
    {
        juce::MemoryBlock blob;
        // The blob is built by hand, so the invalid bytes reach the reader untouched. The length
        // counts the terminating NUL and is appended in host byte order.
        blob.append ("\x56\x43\x32\x21", 4);
        const auto length = (juce::uint32) std::strlen (raw) + 1;
        blob.append (&length, 4);
        blob.append (raw, length);

        EXPECT_EQ (t617::xmlFromBinary (blob.getData(), (int) blob.getSize()), nullptr) << raw;
        // The same bytes must fail the text screen too, not only the binary path.
        EXPECT_FALSE (t617::isAcceptableXmlText (juce::String (juce::CharPointer_UTF8 (raw)))) << raw;
    }
}

TEST (XmlInput, capsFileReadsBeforeReading)
{
    // The temporary file's name is reused as a directory for the test files.
    const auto dir = juce::File::createTempFile ("xmlinput");
    ASSERT_TRUE (dir.createDirectory());
    const auto file = dir.getChildFile ("a.xml");

    ASSERT_TRUE (file.replaceWithText ("<a><b/></a>"));
    EXPECT_NE (t617::readXmlFile (file, 100), nullptr);
    // "<a><b/></a>" is 11 bytes, which is over a cap of 5.
    EXPECT_EQ (t617::readXmlFile (file, 5), nullptr) << "over the cap";
    EXPECT_EQ (t617::readXmlFile (dir.getChildFile ("missing.xml"), 100), nullptr);

    // Byte order marks as JUCE's own file parser handles them.
    ASSERT_TRUE (file.replaceWithText ("<a/>", true, true));
    // The file was just rewritten as UTF-16 with a byte order mark, which must still parse.
    EXPECT_NE (t617::readXmlFile (file, 100), nullptr) << "UTF-16";

    // /dev/zero never ends, so the read must stop at the cap.
    EXPECT_EQ (t617::readXmlFile (juce::File ("/dev/zero"), 1000), nullptr) << "a device without end";
    dir.deleteRecursively();
}
} // namespace
