// The texts of the editor's notes: long names shortened in the middle with their
// extension kept, counts with their noun in the right number, refusal notes whose
// reason stays whole, and a real alert that fits every word of such a note inside
// the editor at its narrowest and widest.
#include "editor/EditorTestSupport.h"
#include "editor/theme/LookAndFeel.h"
#include "editor/window/MessageText.h"
#include "editor/window/PresetFileDialogs.h"
#include "editor/window/RefusalNotes.h"
#include "editor/window/SizeRules.h"

#include <gtest/gtest.h>

namespace
{
using namespace window;

const juce::String ellipsis = juce::String::charToString ((juce::juce_wchar) 0x2026);

juce::String longName()
{
    return juce::String::repeatedString ("Evening", 34) + "Pad.cantavel"; // 250 characters
}

juce::String longNonAsciiName()
{
    return juce::String::repeatedString (juce::String::fromUTF8 ("Klangfl\xc3\xa4" "che\xe2\x80\x94\xe6\x97\xa5"), 20) + ".fbank";
}

TEST (MessageText, namesAreShortenedInTheMiddleKeepingTheirExtension)
{
    struct Case
    {
        juce::String text;
        int maxLength;
        juce::String expected;
    };
    const Case cases[] = {
        { "Warm Pad.cantavel", 40, "Warm Pad.cantavel" },
        { juce::String::repeatedString ("x", 40), 40, juce::String::repeatedString ("x", 40) },
        { "abcdefghijklmnopqrstuvwxyz.cantavel", 22, "abcdefghijk" + ellipsis + "z.cantavel" },
        { "abcdefghijklmnopqrstuvwxyz", 11, "abcde" + ellipsis + "vwxyz" },
        // An "extension" too long to be one is cut like the rest.
        { "a.bcdefghijklmnopqrstuvwxyz", 11, "a.bcd" + ellipsis + "vwxyz" },
        // An extension longer than half the room stays whole.
        { "abcdefghijklmnopqrstuvwxyz.cantavel", 14, "abcd" + ellipsis + ".cantavel" },
        { "", 40, "" },
    };
    for (const auto& c : cases)
    {
        const auto shown = shortenedInTheMiddle (c.text, c.maxLength);
        EXPECT_EQ (shown, c.expected) << c.text;
        EXPECT_LE (shown.length(), c.maxLength) << c.text;
    }

    const auto ascii = shownName (longName());
    EXPECT_EQ (ascii.length(), shownNameLength);
    EXPECT_TRUE (ascii.startsWith ("EveningEvening")) << ascii;
    EXPECT_TRUE (ascii.endsWith ("Pad.cantavel")) << ascii;

    const auto nonAscii = shownName (longNonAsciiName());
    EXPECT_EQ (nonAscii.length(), shownNameLength);
    EXPECT_TRUE (nonAscii.endsWith (".fbank")) << nonAscii;
    EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (nonAscii.toRawUTF8(), (int) nonAscii.getNumBytesAsUTF8()));

    const auto folder = shownFolder (juce::File ("/home/me/" + juce::String::repeatedString ("deep/", 30) + "Presets"));
    EXPECT_EQ (folder.length(), shownFolderLength);
    EXPECT_TRUE (folder.startsWith ("/home/me/deep/")) << folder;
    EXPECT_TRUE (folder.endsWith ("/deep/Presets")) << folder;
}

TEST (MessageText, countsTakeTheirNounInTheRightNumber)
{
    EXPECT_EQ (countOf (0, "frame", "frames"), "0 frames");
    EXPECT_EQ (countOf (1, "frame", "frames"), "1 frame");
    EXPECT_EQ (countOf (2, "frame", "frames"), "2 frames");
    EXPECT_EQ (countOf (-1, "sample", "samples"), "-1 samples");
}

TEST (RefusalNotes, reasonsStayWholeWhateverTheNames)
{
    const juce::File folder ("/tmp/presets");
    for (const auto& name : { longName(), longNonAsciiName() })
    {
        const auto note = refusalNote ("Preset not loaded", "load", { { folder.getChildFile (name), "not a preset file" } });
        EXPECT_EQ (note.title, "Preset not loaded");
        EXPECT_EQ (note.message, "Could not load " + shownName (name) + ": not a preset file.");
    }

    std::vector<RefusedFile> many;
    for (int i = 0; i < listedRefusals + 3; ++i)
        many.push_back ({ folder.getChildFile (juce::String (i) + longName()), "the file is empty" });
    const auto note = refusalNote ("Presets not imported", "import", many);
    const auto lines = juce::StringArray::fromLines (note.message);
    ASSERT_EQ (lines.size(), 1 + listedRefusals + 1);
    EXPECT_EQ (lines[0], "Could not import these files:");
    for (int i = 1; i <= listedRefusals; ++i)
        EXPECT_TRUE (lines[i].endsWith ("Pad.cantavel: the file is empty")) << lines[i];
    EXPECT_EQ (lines[listedRefusals + 1], "and 3 more files");

    EXPECT_EQ (writeFailure (folder.getChildFile (longName())),
               "Could not write " + shownName (longName()) + " in /tmp/presets.");
}

// The note in a real alert, a child of an editor at its narrowest and widest:
// the alert lies inside the editor's design space, and every word of the message
// (a name cannot be wrapped) fits the alert's text column.
TEST (RefusalNotes, aLongNameInARealAlertFitsTheEditor)
{
    theme::useEditorFont();
    const auto font = juce::LookAndFeel::getDefaultLookAndFeel().getAlertWindowMessageFont();
    constexpr int iconAndGaps = 80 + 4 * 10; // as the alert lays out its text

    for (const int width : { minWidth, maxWidth })
        for (const auto& name : { longName(), longNonAsciiName() })
        {
            juce::Component editor;
            editor.setSize (width, heightForWidth (width));
            AlertPrompts prompts (&editor);
            const auto note = refusalNote ("Preset not loaded", "load",
                                           { { juce::File ("/tmp").getChildFile (name), "not a preset file" } });
            prompts.tell (note.title, note.message);

            auto* alert = dynamic_cast<juce::AlertWindow*> (prompts.getShown());
            ASSERT_NE (alert, nullptr);
            EXPECT_TRUE (juce::Rectangle<int> (designWidth, designHeight).contains (alert->getBounds()))
                << width << ": " << alert->getBounds().toString();

            for (const auto& word : juce::StringArray::fromTokens (note.message, false))
                EXPECT_LE (font.getStringWidthFloat (word), (float) (alert->getWidth() - iconAndGaps))
                    << width << ": " << word;

            alert->exitModalState (0);
            cantavel::test::pumpMessages();
        }
}
} // namespace
