// File names within 255 UTF-8 bytes: the cut never splits a character, a new
// extension keeps the name within the limit, and the temporary file of a save
// fits beside a target whose name is already at the limit.
#include "processor/FileNameLimits.h"
#include "processor/PresetFiles.h"

#include <gtest/gtest.h>

namespace
{
const auto twoBytes = juce::String::fromUTF8 ("\xc3\xa4");         // a umlaut
const auto threeBytes = juce::String::fromUTF8 ("\xe9\x9f\xb3");   // a CJK character
const auto fourBytes = juce::String::fromUTF8 ("\xf0\x9f\x8e\xb9"); // an emoji

int bytesOf (const juce::String& s) { return (int) s.getNumBytesAsUTF8(); }

TEST (FileNameLimits, Utf8PrefixCutsBetweenCharacters)
{
    struct Case
    {
        juce::String text;
        int maxBytes;
        juce::String expected;
    };
    const Case cases[] = {
        { "abc", 10, "abc" },
        { "abc", 2, "ab" },
        { "abc", 0, "" },
        { "abc", -3, "" },
        { "a" + twoBytes, 2, "a" },
        { "a" + twoBytes, 3, "a" + twoBytes },
        { threeBytes + threeBytes, 5, threeBytes },
        { fourBytes + "x", 3, "" },
        { fourBytes + "x", 4, fourBytes },
    };
    for (const auto& c : cases)
        EXPECT_EQ (t617::utf8Prefix (c.text, c.maxBytes), c.expected) << c.text << " in " << c.maxBytes;

    for (const auto& character : { twoBytes, threeBytes, fourBytes })
        for (int limit = 200; limit < 260; ++limit)
        {
            const auto cut = t617::utf8Prefix (juce::String::repeatedString (character, 200), limit);
            EXPECT_LE (bytesOf (cut), limit);
            EXPECT_GT (bytesOf (cut), limit - bytesOf (character));
            EXPECT_TRUE (juce::String::repeatedString (character, 200).startsWith (cut));
        }
}

struct Folder
{
    juce::TemporaryFile holder;
    juce::File folder = holder.getFile();
    Folder() { folder.createDirectory(); }
    ~Folder() { folder.deleteRecursively(); }
};

TEST (FileNameLimits, ANewExtensionKeepsTheNameWithinTheLimit)
{
    Folder f;
    struct Case
    {
        juce::String chosen;
        juce::String expected;
    };
    const auto long250 = juce::String::repeatedString ("x", 250);
    const auto longWide = juce::String::repeatedString (threeBytes, 84); // 252 bytes
    const Case cases[] = {
        { "Lead", "Lead.cantavel" },
        { "Lead.txt", "Lead.cantavel" },
        { long250, juce::String::repeatedString ("x", 246) + ".cantavel" },
        { longWide, juce::String::repeatedString (threeBytes, 82) + ".cantavel" },
    };
    for (const auto& c : cases)
    {
        const auto file = t617::withExtensionWithinLimit (f.folder.getChildFile (c.chosen), "cantavel");
        EXPECT_EQ (file.getFileName(), c.expected) << c.chosen;
        EXPECT_EQ (file.getParentDirectory(), f.folder);
        EXPECT_TRUE (file.create()) << c.chosen;
    }
}

// A target at the limit: JUCE's own temporary file would add 13 bytes and fail
// to open; ours fits, and the preset file gets written.
TEST (FileNameLimits, ASaveToANameAtTheLimitIsWritten)
{
    Folder f;
    for (const auto& name : { juce::String::repeatedString ("p", 255 - 9) + ".cantavel",
                              juce::String::repeatedString (fourBytes, 61) + "ab.cantavel" })
    {
        ASSERT_EQ (bytesOf (name), 255);
        const auto target = f.folder.getChildFile (name);

        const auto temporary = t617::temporaryFileBeside (target);
        EXPECT_LE (bytesOf (temporary.getFileName()), 255);
        EXPECT_EQ (temporary.getParentDirectory(), f.folder);
        EXPECT_EQ (temporary.getFileExtension(), ".cantavel");
        EXPECT_FALSE (temporary.exists());

        juce::XmlElement element ("T617");
        element.setAttribute ("presetName", "Long");
        ASSERT_TRUE (t617::writeXmlFile (element, target)) << name;
        EXPECT_TRUE (target.existsAsFile());
        EXPECT_EQ (f.folder.getNumberOfChildFiles (juce::File::findFiles), 1) << "no temporary file left";
        target.deleteFile();
    }
}
} // namespace
