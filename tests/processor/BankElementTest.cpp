// The bank element: written in bank order with every entry's state, read back
// forgivingly entry by entry, and never carrying a bank inside an entry.
#include <gtest/gtest.h>

#include "processor/BankElement.h"
#include "processor/PresetFiles.h"

namespace
{
std::unique_ptr<juce::XmlElement> parse (const char* text) { return juce::parseXML (juce::String (text)); }

// The names go in as "B" then "A", so a writer that sorted entries by name would fail the index
// checks below.
TEST (BankElement, writesNameVersionAndEntriesInOrder)
{
    t617::UserBankEntries bank;
    for (const char* name : { "B", "A" })
    {
        // Each state gets its own element whose presetName matches its entry's name, so the check
        // on child 0's first child can tell which state was written under which entry.
        auto state = std::make_shared<juce::XmlElement> ("T617");
        state->setAttribute ("presetName", name);
        bank.push_back ({ name, "Pad", state });
    }

    const auto xml = t617::createBankXml ("Mine", bank);
    EXPECT_EQ (xml->getTagName(), "CantavelBank");
    EXPECT_EQ (xml->getStringAttribute ("name"), "Mine");
    EXPECT_EQ (xml->getIntAttribute ("version"), 1);
    // The bank element must hold exactly one child per entry, and each entry child carries its
    // state as its first child.
    ASSERT_EQ (xml->getNumChildElements(), 2);
    EXPECT_EQ (xml->getChildElement (0)->getStringAttribute ("name"), "B");
    EXPECT_EQ (xml->getChildElement (0)->getChildElement (0)->getStringAttribute ("presetName"), "B");

    // Reading the freshly written element back makes this a round trip: bank name, entry order,
    // category and state all have to survive it.
    const auto back = t617::readBankXml (*xml);
    ASSERT_TRUE (back.has_value());
    EXPECT_EQ (back->name, "Mine");
    ASSERT_EQ (back->entries.size(), 2u);
    EXPECT_EQ (back->entries[1].name, "A");
    EXPECT_EQ (back->entries[1].category, "Pad");
    // With false as the second argument, isEquivalentTo compares attribute order as well as
    // content.
    EXPECT_TRUE (back->entries[1].state->isEquivalentTo (bank[1].state.get(), false));
    // This compares shared_ptr values, so reading must build a new state element rather than hand
    // back the one the writer was given.
    EXPECT_NE (back->entries[1].state, bank[1].state) << "a copy, not a share";
}

TEST (BankElement, readsForgivinglyEntryByEntry)
{
    // Each row holds one input document and what the reader should make of it; rows that are not
    // banks leave the other columns unchecked.
    struct Case
    {
        const char* label;
        const char* text;
        bool isBank;
        const char* name;
        bool hasName;
        const char* entries; // "name/category" joined by blanks
    };
    // Row 1 shows the defaults: no bank name gives "User Bank" with hasName false, no entry name
    // gives "Preset", and no category gives "User". Row 2 keeps empty attributes as empty, yet
    // hasName is still false. Row 3 accepts version 7, drops entry "a" because it has no child,
    // and keeps "b" although its first child is <X/>. Row 4 matches tags in any letter case and
    // ignores <Other>. A non-bank root gives no value, and a bank with no entries is still a bank.
    const Case cases[] = {
        { "defaults for absent attributes", "<CantavelBank><Preset><T617/></Preset></CantavelBank>", true, "User Bank",
          false, "Preset/User" },
        { "present but empty stays empty", "<CantavelBank name=\"\"><Preset name=\"\" category=\"\"><T617/></Preset></CantavelBank>",
          true, "", false, "/" },
        { "entry without a state is skipped", "<CantavelBank name=\"x\" version=\"7\"><Preset name=\"a\"/><Preset name=\"b\"><X/><t617/></Preset></CantavelBank>",
          true, "x", true, "b/User" },
        { "tags in any case", "<cantavelbank><PRESET name=\"c\"><T617/></PRESET><Other><T617/></Other></cantavelbank>", true,
          "User Bank", false, "c/User" },
        { "not a bank", "<T617><Preset><T617/></Preset></T617>", false, "", false, "" },
        { "no entries", "<CantavelBank name=\"e\"/>", true, "e", true, "" },
    };

    for (const auto& c : cases)
    {
        const auto xml = parse (c.text);
        ASSERT_NE (xml, nullptr) << c.label;
        const auto bank = t617::readBankXml (*xml);
        ASSERT_EQ (bank.has_value(), c.isBank) << c.label;
        // A row that is not a bank has nothing more to compare once has_value has matched.
        if (! bank)
            continue;

        juce::StringArray entries;
        for (const auto& e : bank->entries)
        {
            entries.add (e.name + "/" + e.category);
            // Every entry the reader keeps carries a state, so the state-less entry in row 3 has
            // to be dropped rather than kept with a null state.
            EXPECT_NE (e.state, nullptr);
        }
        EXPECT_EQ (bank->name, c.name) << c.label;
        EXPECT_EQ (bank->hasName, c.hasName) << c.label;
        EXPECT_EQ (entries.joinIntoString (" "), c.entries) << c.label;
    }
}

TEST (BankElement, dropsBanksNestedInEntries)
{
    // Two bank elements in different letter case sit inside the entry's state, next to an ordinary
    // PARAM child.
    const auto xml = parse ("<CantavelBank><Preset><T617><PARAM id=\"a\"/><cantavelBank/><CantavelBank/></T617></Preset></CantavelBank>");
    const auto bank = t617::readBankXml (*xml);
    ASSERT_TRUE (bank.has_value());
    ASSERT_EQ (bank->entries.size(), 1u);
    // Both nested banks are removed whatever their case, which leaves PARAM as the only child of
    // the state.
    EXPECT_EQ (bank->entries[0].state->getNumChildElements(), 1);
    EXPECT_EQ (bank->entries[0].state->getChildElement (0)->getTagName(), "PARAM");
}

TEST (PresetFileNames, makeLegalFileNames)
{
    struct Case
    {
        const char *name, *legal;
    };
    // Separators and reserved characters are removed and surrounding blanks and dots are trimmed.
    // A reserved device name gets "_" appended even when it has an extension ("com1.txt").
    // "Console" stays untouched because only the whole name is matched. A name that is empty, or
    // left empty after cleaning, such as "..", takes the fallback.
    const Case cases[] = {
        { "Warm Pad", "Warm Pad" },
        { "../../etc/passwd", "etcpasswd" },
        { "..", "Fallback" },
        { "a/b\\c:d*e?f\"g<h>i|j", "abcdefghij" },
        { "  .hidden. ", "hidden" },
        { "tab\there\nnewline", "tabherenewline" },
        { "CON", "CON_" },
        { "com1.txt", "com1.txt_" },
        { "Console", "Console" },
        { "", "Fallback" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (t617::makeLegalFileName (c.name, "Fallback"), c.legal) << c.name;

    // Overlong names are cut to 128 characters, here from 1000.
    EXPECT_EQ (t617::makeLegalFileName (juce::String::repeatedString ("x", 1000), "F").length(), 128);

    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    // This records whether the preset folder was already there, so the test removes only a folder
    // it created itself.
    const bool folderExisted = documents.getChildFile ("Cantavel Presets").isDirectory();

    // "../x" is cleaned to "x" before the extension is added, so the suggested file stays inside
    // the preset folder.
    const auto suggested = t617::suggestedPresetFile ("../x");
    EXPECT_EQ (suggested.getParentDirectory(), t617::getPresetFolder());
    EXPECT_EQ (suggested.getFileName(), "x.cantavel");
    EXPECT_EQ (t617::getPresetFolder().getFileName(), "Cantavel Presets");
    EXPECT_EQ (t617::getPresetFolder().getParentDirectory(), documents);
    // Asking for the preset folder creates it when it is missing.
    EXPECT_TRUE (t617::getPresetFolder().isDirectory()) << "created on demand";
    // An empty bank name falls back to "User Bank" and takes the bank extension rather than the
    // preset one.
    EXPECT_EQ (t617::suggestedBankFile ("").getFileName(), "User Bank.fbank");

    if (! folderExisted)
        t617::getPresetFolder().deleteFile(); // only while still empty
}
} // namespace
