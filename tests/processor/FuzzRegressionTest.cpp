// The inputs the fuzz targets once failed on (tests/fuzz/regressions/, also
// part of every fuzz run's corpus), replayed through the same drivers, plus what
// each of them must leave behind.
#include "StateTestSupport.h"
#include "fuzz/FuzzInputs.h"

#include <functional>

namespace
{
using namespace state_test;

const juce::File regressions = juce::File (CANTAVEL_SOURCE_DIR).getChildFile ("tests/fuzz/regressions");

TEST (FuzzRegressions, everyKeptInputPassesItsTarget)
{
    cantavel_fuzz::Harness harness;
    int replayed = 0;

    for (const auto& entry : juce::RangedDirectoryIterator (regressions, true, "*", juce::File::findFiles))
    {
        const auto file = entry.getFile();
        const auto kind = file.getParentDirectory().getFileName();
        harness.reset();

        if (kind == "preset")
            EXPECT_TRUE (harness.feedPresetFile (file)) << file.getFullPathName();
        else if (kind == "bank")
            EXPECT_TRUE (harness.feedBankFile (file)) << file.getFullPathName();
        else if (kind == "state")
        {
            juce::MemoryBlock bytes;
            ASSERT_TRUE (file.loadFileAsData (bytes));
            EXPECT_TRUE (harness.feedStateBlob (bytes.getData(), bytes.getSize())) << file.getFullPathName();
        }
        else
            ADD_FAILURE() << "no target for " << file.getFullPathName();

        ++replayed;
    }

    EXPECT_GE (replayed, 2) << "the kept inputs were not found in " << regressions.getFullPathName();
}

// The harness keeps one processor for many inputs and saves a state only when
// it is one not yet saved: each input must still start from the same state, and
// a state an input changed must still be saved and read back.
TEST (FuzzRegressions, theHarnessStartsEveryInputAlikeAndChecksEveryNewState)
{
    cantavel_fuzz::Harness harness;
    const auto start = stateOf (harness.processor);
    const int tripsAtStart = harness.roundTrips;

    EXPECT_TRUE (harness.feedStateBlob ("refused", 7));
    EXPECT_EQ (harness.roundTrips, tripsAtStart) << "a refused input leaves the start, already saved";

    T617Processor other;
    auto table = rampTable (3);
    other.installUserTable (table);
    setSomeParameters (other);
    other.newUserBank ("Bank", false);
    other.addCurrentPreset ("One", "Pad");
    other.editorW = 1000;
    other.editorH = 700;
    const auto changed = stateOf (other);

    EXPECT_TRUE (harness.feedStateBlob (changed.getData(), changed.getSize()));
    EXPECT_GT (harness.roundTrips, tripsAtStart);
    EXPECT_FALSE (stateOf (harness.processor) == start);

    harness.reset();
    EXPECT_TRUE (stateOf (harness.processor) == start);
}

// The harness remembers a digest of each state it saved and read back, and saves
// a state again only when the digest is new: a digest blind to any part of the
// state would let a changed state through unsaved.
TEST (FuzzRegressions, theHarnessSavesAStateThatDiffersInAnyPartAndNoRepeat)
{
    const auto makeState = [] (const std::function<void (T617Processor&)>& change) {
        T617Processor p;
        auto table = rampTable (2);
        p.installUserTable (table);
        p.newUserBank ("Bank", false);
        p.addCurrentPreset ("One", "Pad");
        p.editorW = 1000;
        p.editorH = 700;
        change (p);
        return stateOf (p);
    };

    const std::pair<const char*, std::function<void (T617Processor&)>> changes[] = {
        { "a parameter", [] (T617Processor& p) { setPlain (p, "master", -7.0f); } },
        { "the preset name", [] (T617Processor& p) { p.presetName = "Other"; } },
        { "the editor size", [] (T617Processor& p) { p.editorW = 1001; } },
        { "the bank's name", [] (T617Processor& p) { p.bankName = "Other"; } },
        { "a bank entry's category", [] (T617Processor& p) { p.userBank[0].category = "Bass"; } },
        { "a bank entry's sound",
          [] (T617Processor& p) { p.userBank[0].state->getChildElement (0)->setAttribute ("value", 0.25); } },
        { "a user table sample", [] (T617Processor& p) {
              p.getTable (T617Processor::userTableIndex)->frameData (1)[5] = -0.5f;
          } },
    };

    cantavel_fuzz::Harness harness;
    const auto unchanged = makeState ([] (T617Processor&) {});
    ASSERT_TRUE (harness.feedStateBlob (unchanged.getData(), unchanged.getSize()));
    harness.reset();

    for (const auto& [what, change] : changes)
    {
        const int before = harness.roundTrips;
        const auto blob = makeState (change);
        EXPECT_TRUE (harness.feedStateBlob (blob.getData(), blob.getSize()));
        EXPECT_GT (harness.roundTrips, before) << what;
        harness.reset();
    }

    const int before = harness.roundTrips;
    for (const auto& [what, change] : changes)
    {
        const auto blob = makeState (change);
        EXPECT_TRUE (harness.feedStateBlob (blob.getData(), blob.getSize()));
        harness.reset();
    }
    EXPECT_EQ (harness.roundTrips, before) << "every state was saved before";
}

// JUCE's single-line writer wrote a null newline for an element with children
// that follows a text node: importing such a file and saving the host's project
// took the host down.
TEST (FuzzRegressions, textInsideAnImportedPresetNeverReachesASavedState)
{
    T617Processor p;
    p.newUserBank ("Bank", false);
    ASSERT_GE (p.importPresetFile (regressions.getChildFile ("preset/text-before-nested-element.cantavel"), "Pad").entry, 0);

    const auto xml = xmlOfState (p);
    ASSERT_NE (xml, nullptr);
    auto* bank = xml->getChildByName ("CantavelBank");
    ASSERT_NE (bank, nullptr);
    ASSERT_EQ (bank->getNumChildElements(), 1);
    EXPECT_EQ (bank->getChildElement (0)->getChildElement (0)->getAllSubText(), "");

    // A text node that reaches the writer some other way is left out too.
    juce::XmlElement root ("T617");
    root.addTextElement ("text");
    root.createNewChildElement ("Inner")->createNewChildElement ("PARAM")->setAttribute ("id", "x");
    juce::MemoryBlock blob;
    t617::xmlToBinary (root, blob);
    const auto back = t617::xmlFromBinary (blob.getData(), (int) blob.getSize());
    ASSERT_NE (back, nullptr);
    EXPECT_EQ (back->getAllSubText(), "");
    EXPECT_NE (back->getChildByName ("Inner"), nullptr);
}

// A value whose exponent has dozens of digits overflowed a signed integer inside
// JUCE's own number reader. Beyond a float it is no value (the default stays),
// whether the digits are in the exponent or the mantissa; a tiny one is a
// number like any other.
TEST (FuzzRegressions, longDigitRunsAreReadAsNumbers)
{
    T617Processor p;
    setPlain (p, "master", -12.0f);
    ASSERT_TRUE (p.loadBankFile (regressions.getChildFile ("bank/long-digit-run-value.fbank")));

    const auto defaults = defaultValues (p);
    EXPECT_EQ (plain (p, "master"), defaults.at ("master"));
    EXPECT_EQ (plain (p, "glide"), defaults.at ("glide"));
    auto* cutoff = p.parameters.getParameter ("fltCutoff");
    EXPECT_EQ (plain (p, "fltCutoff"), cutoff->convertFrom0to1 (0.0f)) << "1e-301 clamps to the range's start";
}
} // namespace
