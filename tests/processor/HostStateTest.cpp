// The host state blob: its bytes (magic, length, single-line text, trailing
// zero), its layout (the user table last in the state, the bank element last of
// all, the editor size only once stored), and what a restore does with banks,
// programs and the editor size.
#include "StateTestSupport.h"

#include "processor/UserTableCodec.h"

namespace
{
using namespace state_test;

// Reads four bytes at the offset as an unsigned little-endian integer, whatever the machine's own
// byte order; the caller must keep offset + 4 within the blob.
juce::uint32 readLittleEndian (const juce::MemoryBlock& blob, size_t offset)
{
    return juce::ByteOrder::littleEndianInt (static_cast<const char*> (blob.getData()) + offset);
}

TEST (HostState, blobHasTheFrameworksBinaryForm)
{
    T617Processor p;
    const auto blob = stateOf (p);
    // The 8-byte header plus the trailing zero come to nine bytes, so a larger blob carries text
    // and the reads below stay in range.
    ASSERT_GT (blob.getSize(), 9u);

    EXPECT_EQ (readLittleEndian (blob, 0), 0x21324356u);
    // The length field counts only the text: a 1000-byte blob declares 991, which is 1000 minus
    // the 8-byte header and the trailing zero.
    EXPECT_EQ (readLittleEndian (blob, 4), (juce::uint32) blob.getSize() - 9);
    EXPECT_EQ (blob[blob.getSize() - 1], 0);

    const juce::String text (juce::CharPointer_UTF8 (static_cast<const char*> (blob.getData()) + 8));
    // The text is read up to the first zero byte, so equal lengths show that no zero byte cuts the
    // text short before its end.
    EXPECT_EQ ((size_t) text.getNumBytesAsUTF8(), blob.getSize() - 9);
    EXPECT_TRUE (text.startsWith ("<?xml ")) << text.substring (0, 40);
    EXPECT_TRUE (text.contains ("?> <T617 ")) << text.substring (0, 60);
    EXPECT_FALSE (text.containsChar ('\n')) << "single line";
}

TEST (HostState, layoutPutsTheTableAndThenTheBankLast)
{
    T617Processor p;
    auto xml = xmlOfState (p);
    ASSERT_NE (xml, nullptr);

    EXPECT_EQ (xml->getTagName(), "T617");
    // A fresh processor stores program 0 and preset "Init". It writes no bank element while the
    // factory bank is selected, and no editor size because none has been stored.
    EXPECT_EQ (xml->getIntAttribute ("program", -1), 0);
    EXPECT_EQ (xml->getStringAttribute ("presetName"), "Init");
    EXPECT_EQ (xml->getChildByName ("CantavelBank"), nullptr) << "factory bank selected";
    EXPECT_FALSE (xml->hasAttribute ("editorW"));
    EXPECT_FALSE (xml->hasAttribute ("editorH"));

    int params = 0;
    for (auto* child : xml->getChildIterator())
        params += child->hasTagName ("PARAM") ? 1 : 0;
    EXPECT_EQ (params, 104);

    // With no bank element present, the user table has to be the very last child.
    const auto* table = xml->getChildElement (xml->getNumChildElements() - 1);
    ASSERT_NE (table, nullptr);
    EXPECT_EQ (table->getTagName(), "UserTable");
    EXPECT_EQ (table->getIntAttribute ("frames"), 8);
    EXPECT_TRUE (table->getStringAttribute ("data").startsWith ("32768."));

    // A user bank with one entry and a stored editor size turn on both optional parts: the bank
    // element then follows the table, and the size appears as root attributes.
    p.newUserBank ("Mine", false);
    p.addCurrentPreset ("One", "Pad");
    p.editorW = 1500;
    p.editorH = 1064;
    xml = xmlOfState (p);
    const int n = xml->getNumChildElements();
    EXPECT_EQ (xml->getChildElement (n - 1)->getTagName(), "CantavelBank");
    EXPECT_EQ (xml->getChildElement (n - 2)->getTagName(), "UserTable");
    EXPECT_EQ (xml->getIntAttribute ("editorW"), 1500);
    EXPECT_EQ (xml->getIntAttribute ("editorH"), 1064);
}

TEST (HostState, roundTripsParametersProgramTableAndBank)
{
    T617Processor source;
    source.newUserBank ("Round", false);
    for (int i = 0; i < 3; ++i)
    {
        // Each entry stores a different master level (-10, -9 and -8 dB), so entries that came
        // back swapped would not compare equal.
        setPlain (source, "master", -10.0f + (float) i);
        source.addCurrentPreset ("Entry " + juce::String (i), i == 1 ? "Bass" : "User");
    }
    source.setCurrentProgram (1);
    // Parameters are changed after program 1 is selected, so the live values differ from that
    // entry's stored state and the comparison below checks the live values that were saved.
    setSomeParameters (source);
    auto table = rampTable (5);
    source.installUserTable (table);
    source.editorW = 1400;
    source.editorH = 994;
    const auto blob = stateOf (source);

    T617Processor copy;
    restore (copy, blob);

    EXPECT_EQ (plainValues (copy), plainValues (source));
    EXPECT_EQ (copy.getCurrentProgram(), source.getCurrentProgram());
    EXPECT_EQ (copy.presetName, source.presetName);
    EXPECT_FALSE (copy.factoryBankSelected);
    EXPECT_EQ (copy.bankName, "Round");
    ASSERT_EQ (copy.userBank.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ (copy.userBank[i].name, source.userBank[i].name);
        EXPECT_EQ (copy.userBank[i].category, source.userBank[i].category);
        EXPECT_TRUE (copy.userBank[i].state->isEquivalentTo (source.userBank[i].state.get(), false));
    }
    EXPECT_EQ (copy.editorW, 1400);
    EXPECT_EQ (copy.editorH, 994);

    const auto* a = source.getTable (T617Processor::userTableIndex);
    const auto* b = copy.getTable (T617Processor::userTableIndex);
    ASSERT_EQ (b->numFrames, 5);
    // Each sample must match to within 1/32767.
    for (size_t i = 0; i < a->frames.size(); ++i)
        ASSERT_NEAR (b->frames[i], a->frames[i], 1.0f / 32767.0f) << i;

    // Saving the restored processor a second time must give identical bytes, so nothing is lost or
    // reordered on a round trip.
    EXPECT_EQ (stateOf (copy), blob) << "saving the restored state gives the same bytes";
}

TEST (HostState, restoreWithoutABankSelectsTheFactoryBank)
{
    T617Processor factoryState;
    const auto blob = stateOf (factoryState);

    T617Processor p;
    p.newUserBank ("Kept", false);
    p.addCurrentPreset ("Entry", "Pad");
    int version = p.bankVersion;
    restore (p, blob);
    EXPECT_TRUE (p.factoryBankSelected);
    // Switching to the factory bank raises bankVersion by exactly one.
    EXPECT_EQ (p.bankVersion, version + 1);
    EXPECT_EQ (p.userBank.size(), 1u) << "out of reach, but not destroyed";

    version = p.bankVersion;
    restore (p, blob);
    EXPECT_EQ (p.bankVersion, version) << "factory bank already selected";
}

TEST (HostState, restoreWithABankReplacesAndSelectsIt)
{
    T617Processor source;
    source.newUserBank ("Stored", false);
    source.addCurrentPreset ("A", "Lead");
    source.addCurrentPreset ("B", "Bass");
    const auto blob = stateOf (source);

    T617Processor p;
    restore (p, blob);
    EXPECT_FALSE (p.factoryBankSelected);
    EXPECT_EQ (p.bankName, "Stored");
    ASSERT_EQ (p.getNumPrograms(), 2);
    // The entries were added as A (Lead) and then B (Bass), yet B comes first.
    EXPECT_EQ (p.getProgramName (0), "B") << "sorted: Bass before Lead";
    EXPECT_EQ (p.getCurrentProgram(), source.getCurrentProgram());
}

TEST (HostState, editorSizeIsKeptWhenAbsentAndWrittenOnlyOnceStored)
{
    T617Processor p;
    p.editorW = 1300;
    p.editorH = 923;
    auto xml = xmlOfState (p);
    // With the size attributes removed, a restore keeps the size the processor already had.
    xml->removeAttribute ("editorW");
    xml->removeAttribute ("editorH");
    restore (p, blobOf (*xml));
    EXPECT_EQ (p.editorW, 1300);
    EXPECT_EQ (p.editorH, 923);

    // An explicit zero is applied, unlike an absent attribute, but the next save does not write it
    // back.
    xml->setAttribute ("editorW", 0);
    xml->setAttribute ("editorH", 0);
    restore (p, blobOf (*xml));
    EXPECT_EQ (p.editorW, 0);
    const auto saved = xmlOfState (p);
    EXPECT_FALSE (saved->hasAttribute ("editorW")) << "a zero size is no stored size";
    EXPECT_FALSE (saved->hasAttribute ("editorH"));
}

TEST (HostState, presetFileAfterARestoreCarriesTheRestoredEditorSize)
{
    ScratchFolder scratch;
    T617Processor source;
    source.editorW = 1600;
    source.editorH = 1135;

    T617Processor p;
    restore (p, stateOf (source));
    // The size taken from the host state carries on into preset files written afterwards.
    ASSERT_TRUE (p.savePresetFile (scratch.file ("Sized.cantavel")));
    const auto file = juce::parseXML (scratch.file ("Sized.cantavel"));
    ASSERT_NE (file, nullptr);
    EXPECT_EQ (file->getIntAttribute ("editorW"), 1600);
    EXPECT_EQ (file->getIntAttribute ("editorH"), 1135);
}
} // namespace
