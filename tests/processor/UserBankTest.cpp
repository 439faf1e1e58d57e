// The user bank's order and edits as plain functions on a list of entries: where
// entries go, where the current program goes with them, and which requests are
// refused without a change.
#include <gtest/gtest.h>

#include "processor/UserBank.h"

#include <initializer_list>

namespace
{
using t617::UserBankEntries;

// Entries named "<category>:<n>" so an order reads at a glance.
UserBankEntries bankOf (std::initializer_list<const char*> categories)
{
    UserBankEntries bank;
    int n = 0;
    for (const char* c : categories)
        bank.push_back ({ juce::String (c) + ":" + juce::String (n++), c, std::make_shared<juce::XmlElement> ("T617") });
    return bank;
}

juce::String namesOf (const UserBankEntries& bank)
{
    juce::StringArray names;
    for (const auto& e : bank)
        names.add (e.name);
    return names.joinIntoString (" ");
}

TEST (UserBankOrder, sortsByListedCategoryThenUnlistedWithoutCaseKeepingTies)
{
    struct Case
    {
        std::initializer_list<const char*> categories;
        const char* sorted;
    };
    // The cases show the rule. Listed categories come first in a fixed order: Init, then Bass,
    // then Lead, with Lead before Arps & FX and T617 ROM after Bass. They match case-sensitively,
    // so "bass" counts as unlisted. Unlisted categories follow, compared without case ("Alpha",
    // "User", "zeta"). Equal keys keep their input order, as in User:0 USER:1 user:2.
    const Case cases[] = {
        { { "Lead", "Bass", "Init" }, "Init:2 Bass:1 Lead:0" },
        { { "User", "Lead", "Arps & FX", "Lead" }, "Lead:1 Lead:3 Arps & FX:2 User:0" },
        { { "User", "USER", "user" }, "User:0 USER:1 user:2" },
        { { "bass", "T617 ROM", "Bass" }, "Bass:2 T617 ROM:1 bass:0" },
        { { "zeta", "Alpha", "User", "T617 ROM" }, "T617 ROM:3 Alpha:1 User:2 zeta:0" },
        { {}, "" },
    };

    for (const auto& c : cases)
    {
        auto bank = bankOf (c.categories);
        t617::sortUserBank (bank);
        EXPECT_EQ (namesOf (bank), c.sorted);
    }
}

TEST (UserBankOrder, addPlacesAnEntryAtTheEndOfItsCategory)
{
    struct Case
    {
        const char* category;
        int index;
    };
    // In the bank Bass, Lead, Lead, Arps & FX, Other: Init goes before everything at 0, Bass goes
    // after Bass at 1, and Lead goes after the second Lead at 3. The unlisted "Abc" sorts before
    // "Other" at 4, and "User" sorts after it at 5.
    const Case cases[] = { { "Lead", 3 }, { "Bass", 1 }, { "Init", 0 }, { "User", 5 }, { "Abc", 4 } };

    for (const auto& c : cases)
    {
        auto bank = bankOf ({ "Bass", "Lead", "Lead", "Arps & FX", "Other" });
        const auto state = std::make_shared<juce::XmlElement> ("T617");
        const int index = t617::addEntry (bank, { "new", c.category, state });
        EXPECT_EQ (index, c.index) << c.category;
        ASSERT_TRUE (t617::isValidEntryIndex (bank, index));
        EXPECT_EQ (bank[(size_t) index].state, state);
        // findEntryByState looks an entry up by its state pointer and must give back the index
        // that addEntry returned.
        EXPECT_EQ (t617::findEntryByState (bank, state.get()), index);
    }
}

TEST (UserBankEdits, renameMovesTheEntryAndTheCurrentProgramFollows)
{
    struct Case
    {
        const char* label;
        int index, current;
        const char *name, *category;
        bool changed;
        int currentAfter;
        const char *presetAfter, *order;
    };
    // presetName changes only when the renamed entry is the current one, and an empty name or
    // category keeps the old value. The current number follows only the renamed current entry. In
    // the fourth case Bass:0 is pushed to 1, yet current stays 0. Valid indices report a change
    // even when nothing differs.
    const Case cases[] = {
        { "current Pad becomes Bass", 2, 2, "Deep", "Bass", true, 1, "Deep", "Bass:0 Deep Pad:1 Pad:3" },
        { "other entry, current stays", 2, 3, "Deep", "Bass", true, 3, "unchanged", "Bass:0 Deep Pad:1 Pad:3" },
        { "empty arguments keep both", 1, 1, "", "", true, 1, "Pad:1", "Bass:0 Pad:1 Pad:2 Pad:3" },
        { "another entry moves past the current number", 3, 0, "", "Init", true, 0, "unchanged", "Pad:3 Bass:0 Pad:1 Pad:2" },
        { "negative index", -1, 0, "x", "Bass", false, 0, "unchanged", "Bass:0 Pad:1 Pad:2 Pad:3" },
        { "past the end", 4, 0, "x", "Bass", false, 0, "unchanged", "Bass:0 Pad:1 Pad:2 Pad:3" },
    };

    for (const auto& c : cases)
    {
        auto bank = bankOf ({ "Bass", "Pad", "Pad", "Pad" });
        int current = c.current;
        juce::String presetName = "unchanged";
        EXPECT_EQ (t617::renameEntry (bank, c.index, c.name, c.category, current, presetName), c.changed) << c.label;
        EXPECT_EQ (current, c.currentAfter) << c.label;
        EXPECT_EQ (presetName, c.presetAfter) << c.label;
        EXPECT_EQ (namesOf (bank), c.order) << c.label;
    }
}

TEST (UserBankEdits, deleteKeepsTheCurrentNumberWithinTheList)
{
    struct Case
    {
        int size, index, current;
        bool changed;
        int currentAfter;
    };
    // Deleting keeps the current number and only pulls it back into the shorter list. In a list of
    // 6 with current 5, deleting index 5 gives current 4, while deleting index 2 of 7 leaves
    // current 5. An index equal to the size, a negative index or an empty bank is refused.
    const Case cases[] = {
        { 7, 2, 5, true, 5 }, { 6, 5, 5, true, 4 }, { 1, 0, 0, true, 0 },
        { 6, 6, 3, false, 3 }, { 6, -1, 3, false, 3 }, { 0, 0, 0, false, 0 },
    };

    for (const auto& c : cases)
    {
        UserBankEntries bank;
        for (int i = 0; i < c.size; ++i)
            bank.push_back ({ juce::String (i), "Pad", std::make_shared<juce::XmlElement> ("T617") });
        int current = c.current;
        EXPECT_EQ (t617::deleteEntry (bank, c.index, current), c.changed);
        EXPECT_EQ (current, c.currentAfter);
        // The list shrinks by exactly one entry when the delete is accepted, and not at all
        // otherwise.
        EXPECT_EQ ((int) bank.size(), c.changed ? c.size - 1 : c.size);
    }
}

TEST (UserBankEdits, moveSwapsOnlyNeighboursOfOneCategory)
{
    struct Case
    {
        int index, offset, current;
        bool changed;
        int currentAfter;
        const char* order;
    };
    // A move swaps an entry with the neighbour at the given offset, only within one category. The
    // current number follows the entry that was current, whichever of the pair moved. Moves past
    // either end, across Bass/Pad or Pad/Lead, with a huge offset or from a negative index are
    // refused and leave the order unchanged.
    const Case cases[] = {
        { 1, 1, 1, true, 2, "Bass:0 Pad:2 Pad:1 Lead:3" },
        { 2, -1, 1, true, 2, "Bass:0 Pad:2 Pad:1 Lead:3" },
        { 1, 1, 0, true, 0, "Bass:0 Pad:2 Pad:1 Lead:3" },
        { 0, -1, 0, false, 0, "Bass:0 Pad:1 Pad:2 Lead:3" },
        { 3, 1, 3, false, 3, "Bass:0 Pad:1 Pad:2 Lead:3" },
        { 0, 1, 0, false, 0, "Bass:0 Pad:1 Pad:2 Lead:3" },
        { 2, 1, 2, false, 2, "Bass:0 Pad:1 Pad:2 Lead:3" },
        { 1, 2147483647, 1, false, 1, "Bass:0 Pad:1 Pad:2 Lead:3" },
        { -1, 1, 0, false, 0, "Bass:0 Pad:1 Pad:2 Lead:3" },
    };

    for (const auto& c : cases)
    {
        auto bank = bankOf ({ "Bass", "Pad", "Pad", "Lead" });
        int current = c.current;
        EXPECT_EQ (t617::moveEntry (bank, c.index, c.offset, current), c.changed) << c.index << " " << c.offset;
        EXPECT_EQ (current, c.currentAfter);
        EXPECT_EQ (namesOf (bank), c.order);
    }
}
} // namespace
