// Whatever state element a restore, a preset file or a bank entry gave the
// processor, every state it writes afterwards holds one "PARAM" per parameter,
// with the value the parameter holds, and reads back to the same sound.
#include "StateTestSupport.h"

#include "WholeState.h"

#include "processor/UserTableCodec.h"

namespace
{
using namespace state_test;

// Elements a damaged project or a hand-made bank can hold.
struct DamagedElement
{
    const char* label;
    juce::String text;
};

juce::String userTableChild()
{
    const auto table = rampTable (1);
    return "<UserTable frames=\"1\" data=\"" + t617::encodeUserTable (*table) + "\"/>";
}

std::vector<DamagedElement> damagedElements (T617Processor& p)
{
    juce::String idsOnly;
    for (auto* parameter : p.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            idsOnly << "<PARAM id=\"" << ranged->paramID << "\"/>";

    return {
        { "PARAMs without values", "<T617 program=\"0\" presetName=\"Ids\">" + idsOnly + "</T617>" },
        { "no PARAM children", "<T617 program=\"0\" presetName=\"Bare\"/>" },
        { "only a user table", "<T617>" + userTableChild() + "</T617>" },
        { "duplicates, another tag, no value, out of range",
          "<T617><PARAM id=\"master\" value=\"-6\"/><Foo id=\"master\" value=\"-3\"/><PARAM id=\"fltCutoff\"/>"
          "<PARAM id=\"waOct\" value=\"1e30\"/><PARAM id=\"noSuchParameter\" value=\"2\"/></T617>" },
        // JUCE's parser keeps every repeat of an attribute; the first is the one read.
        { "repeated attributes",
          "<T617 program=\"1\" program=\"3\"><PARAM id=\"master\" value=\"-6\" value=\"-2\"/>"
          "<PARAM id=\"glide\" value=\"nan\" value=\"0.5\"/><PARAM id=\"fltCutoff\" id=\"master\" value=\"900\"/></T617>" },
    };
}

void expectWhole (const juce::XmlElement& state, T617Processor& p, const juce::String& label)
{
    EXPECT_EQ (cantavel::test::whyNotWhole (state, p), juce::String()) << label;
}

void expectSameSound (const juce::XmlElement& state, T617Processor& p, const juce::String& label)
{
    T617Processor copy;
    restore (copy, blobOf (state));
    EXPECT_EQ (plainValues (copy), plainValues (p)) << label;
}

// Saves a preset file: what it holds is whole and sounds as the processor does.
void expectSavedPresetWhole (T617Processor& p, const juce::File& file, const juce::String& label)
{
    ASSERT_TRUE (p.savePresetFile (file)) << label;
    const auto written = juce::parseXML (file);
    ASSERT_NE (written, nullptr) << label;
    expectWhole (*written, p, label);
    expectSameSound (*written, p, label);
}

// A processor whose tree has been written once with values off their defaults,
// as a session that saved before.
struct Played
{
    Played()
    {
        setSomeParameters (p);
        stateOf (p);
    }
    T617Processor p;
};

TEST (StateWrittenWhole, afterAHostStateRestore)
{
    Played played;
    auto& p = played.p;
    for (const auto& damaged : damagedElements (p))
    {
        restore (p, blobOfText (damaged.text));
        const auto written = xmlOfState (p);
        ASSERT_NE (written, nullptr);
        expectWhole (*written, p, damaged.label);
        EXPECT_EQ (written->getStringAttribute ("program"), juce::String (p.getCurrentProgram())) << damaged.label;
        expectSameSound (*written, p, damaged.label);
    }
}

TEST (StateWrittenWhole, afterAPresetFileLoad)
{
    Played played;
    auto& p = played.p;
    ScratchFolder folder;
    for (const auto& damaged : damagedElements (p))
    {
        const auto given = folder.file ("Given.cantavel");
        ASSERT_TRUE (given.replaceWithText (damaged.text));
        ASSERT_TRUE (p.loadPresetFile (given)) << damaged.label;

        expectSavedPresetWhole (p, folder.file ("Saved.cantavel"), damaged.label);
    }
}

// A bank whose entries hold damaged elements: entry 0 is applied on load, and a
// preset made afterwards, saved to a file or added to the bank, is whole.
TEST (StateWrittenWhole, afterABankOfDamagedEntries)
{
    Played played;
    auto& p = played.p;
    ScratchFolder folder;
    for (const auto& damaged : damagedElements (p))
    {
        const auto bank = folder.file ("Hand made.fbank");
        ASSERT_TRUE (bank.replaceWithText ("<CantavelBank name=\"Hand made\"><Preset name=\"A\">" + damaged.text
                                           + "</Preset></CantavelBank>"));
        ASSERT_TRUE (p.loadBankFile (bank)) << damaged.label;

        expectSavedPresetWhole (p, folder.file ("After bank.cantavel"), damaged.label);

        p.addCurrentPreset ("Added", "User");
        for (const auto& entry : p.userBank)
            if (entry.name == "Added")
                expectWhole (*entry.state, p, juce::String (damaged.label) + ", added entry");
    }
}
} // namespace
