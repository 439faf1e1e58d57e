// The user bank as the bank browser drives it through the processor: new banks,
// adding and storing the current sound, and every edit refused while the factory
// bank is selected. The ordering rules themselves are in UserBankTest.cpp.
#include "StateTestSupport.h"

#include "presets/FactoryPresets.h"

namespace
{
using namespace state_test;

TEST (UserBankOperations, aBankFromTheFactoryListCopiesItInOrder)
{
    T617Processor p;
    setSomeParameters (p);
    const auto before = plainValues (p);
    // With an empty name and true, the new bank is a copy of the factory list. The test expects
    // the name "User Bank", the user bank selected and program 0, while the sound stays as it was.
    p.newUserBank ("", true);

    const auto& presets = t617::getFactoryPresets();
    EXPECT_EQ (p.bankName, "User Bank");
    EXPECT_FALSE (p.factoryBankSelected);
    ASSERT_EQ (p.userBank.size(), presets.size());
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (plainValues (p), before) << "no program applied";

    for (size_t i = 0; i < presets.size(); ++i)
    {
        ASSERT_EQ (p.userBank[i].name, presets[i].name);
        ASSERT_EQ (p.userBank[i].category, presets[i].category);
    }

    // A copied entry stores parameters only: it has no "program" attribute and no "UserTable"
    // child.
    const auto& state = *p.userBank[0].state;
    EXPECT_EQ (state.getTagName(), "T617");
    EXPECT_EQ (state.getNumChildElements(), 104);
    EXPECT_FALSE (state.hasAttribute ("program"));
    EXPECT_EQ (state.getChildByName ("UserTable"), nullptr);

    // Selecting a copied preset sounds like the factory preset itself.
    T617Processor factory;
    // These indices spot-check the list. Selecting an entry applies its state and takes its name
    // as presetName.
    for (int index : { 0, 100, 288 })
    {
        factory.setCurrentProgram (index);
        p.setCurrentProgram (index);
        EXPECT_EQ (plainValues (p), plainValues (factory)) << index;
        EXPECT_EQ (p.presetName, presets[(size_t) index].name);
    }
}

TEST (UserBankOperations, addStoreAndSelect)
{
    T617Processor p;
    p.newUserBank ("Mine", false);
    p.presetName = "Warm Pad";
    p.addCurrentPreset ("Lead A", "Lead");
    p.addCurrentPreset ("Arp", "Arps & FX");
    p.presetName = "Warm Pad";
    const int version = p.bankVersion;

    // An empty name and category fall back to the current presetName and "User". "User" is not a
    // listed category, so it sorts after "Lead" and "Arps & FX" and the entry lands at index 2.
    // The current program follows it there, and bankVersion rises by exactly one.
    const int index = p.addCurrentPreset ("", "");
    EXPECT_EQ (index, 2);
    EXPECT_EQ (p.userBank[2].name, "Warm Pad");
    EXPECT_EQ (p.userBank[2].category, "User");
    EXPECT_EQ (p.getCurrentProgram(), 2);
    EXPECT_EQ (p.bankVersion, version + 1);

    // A category that already holds entries gets the new one at its end. This shifts "Arp" and
    // "Warm Pad" down by one.
    EXPECT_EQ (p.addCurrentPreset ("Lead B", "Lead"), 1) << "after the last Lead, before Arps & FX";
    EXPECT_EQ (p.presetName, "Lead B");

    setPlain (p, "master", -20.0f);
    // storePreset replaces entry 0's state with the current sound and keeps its name. Resetting
    // master and then reselecting program 0 proves that the stored -20 came back.
    p.storePreset (0);
    EXPECT_EQ (p.userBank[0].name, "Lead A");
    setPlain (p, "master", 0.0f);
    p.setCurrentProgram (0);
    EXPECT_NEAR (plain (p, "master"), -20.0f, 1.0e-4f);
    EXPECT_EQ (p.presetName, "Lead A");

    // The copy shares the entries' state pointers. Comparing pointers after the out-of-range
    // stores at 9 and -1 shows that neither replaced any entry's state.
    const auto bank = p.userBank;
    p.storePreset (9);
    p.storePreset (-1);
    EXPECT_EQ (p.userBank.size(), bank.size());
    for (size_t i = 0; i < bank.size(); ++i)
        EXPECT_EQ (p.userBank[i].state, bank[i].state);
}

TEST (UserBankOperations, renameFollowsTheCurrentEntry)
{
    T617Processor p;
    p.newUserBank ("Mine", false);
    p.addCurrentPreset ("Bass", "Bass");
    p.addCurrentPreset ("Pad 1", "Pad");
    p.addCurrentPreset ("Pad 2", "Pad");
    ASSERT_EQ (p.getCurrentProgram(), 2);

    // Entry 2 ("Pad 2") is moved into Bass, so it re-sorts to the end of Bass at index 1. Because
    // it was the current entry, the current program and presetName follow it.
    p.renamePreset (2, "Sub", "Bass");
    EXPECT_EQ (p.getCurrentProgram(), 1);
    EXPECT_EQ (p.getProgramName (1), "Sub");
    EXPECT_EQ (p.presetName, "Sub");

    const int version = p.bankVersion;
    // An empty name and an empty category keep both as they were.
    p.renamePreset (0, "", "");
    EXPECT_EQ (p.bankVersion, version + 1) << "raised even when nothing changed";
}

TEST (UserBankOperations, everyEditIsIgnoredWhileTheFactoryBankIsSelected)
{
    T617Processor p;
    p.newUserBank ("Mine", false);
    p.addCurrentPreset ("A", "Pad");
    p.addCurrentPreset ("B", "Pad");
    // While the factory bank is selected, each of the five edits below must be a no-op.
    // addCurrentPreset reports the refusal as -1, and names, state pointers and bankVersion all
    // stay unchanged.
    p.selectFactoryBank();
    const int version = p.bankVersion;
    const auto entries = p.userBank;

    EXPECT_EQ (p.addCurrentPreset ("C", "Pad"), -1);
    p.storePreset (0);
    p.renamePreset (0, "X", "Lead");
    p.deletePreset (0);
    p.movePreset (0, 1);

    EXPECT_EQ (p.bankVersion, version);
    ASSERT_EQ (p.userBank.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
    {
        EXPECT_EQ (p.userBank[i].name, entries[i].name);
        EXPECT_EQ (p.userBank[i].state, entries[i].state);
    }
}

TEST (UserBankOperations, refusedEditsLeaveTheVersionAlone)
{
    T617Processor p;
    p.newUserBank ("Mine", false);
    p.addCurrentPreset ("A", "Pad");
    p.addCurrentPreset ("B", "Lead");
    const int version = p.bankVersion;

    // Each of these is refused. Offset -1 from index 0 leaves the list, and index 1 plus 1 is past
    // the end. 0 to 1 would cross from Pad to Lead, 2 is past the two entries, and -1 is negative.
    p.movePreset (0, -1);
    p.movePreset (1, 1);
    p.movePreset (0, 1); // different categories
    p.deletePreset (2);
    p.renamePreset (-1, "x", "y");
    EXPECT_EQ (p.bankVersion, version);

    // After the delete one entry is left, so the current number ends at 0 whichever entry was
    // current.
    p.deletePreset (1);
    EXPECT_EQ (p.bankVersion, version + 1);
    EXPECT_EQ (p.getCurrentProgram(), 0);
}
} // namespace
