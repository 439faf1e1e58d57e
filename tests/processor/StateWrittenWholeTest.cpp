// Whatever state element a restore, a preset file or a bank entry gave the
// processor, every state it writes afterwards holds one "PARAM" per parameter,
// with the value the parameter holds, and reads back to the same sound.
#include "StateTestSupport.h"

#include "processor/UserTableCodec.h"

#include <set>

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

// One "PARAM" per parameter, each with the value the parameter holds; nothing
// else carries a parameter's id.
void expectWhole (const juce::XmlElement& state, T617Processor& p, const juce::String& label)
{
    const auto held = plainValues (p);
    std::set<juce::String> seen;

    for (auto* child : state.getChildIterator())
    {
        const auto id = child->getStringAttribute ("id");
        if (held.count (id) == 0)
            continue;

        EXPECT_TRUE (child->hasTagName ("PARAM")) << label << ": " << child->getTagName() << " " << id;
        EXPECT_TRUE (seen.insert (id).second) << label << ": twice " << id;
        ASSERT_TRUE (child->hasAttribute ("value")) << label << ": " << id;
        EXPECT_EQ ((float) child->getDoubleAttribute ("value"), held.at (id)) << label << ": " << id;
    }

    EXPECT_EQ (seen.size(), held.size()) << label;
}

void expectSameSound (const juce::XmlElement& state, T617Processor& p, const juce::String& label)
{
    T617Processor copy;
    restore (copy, blobOf (state));
    EXPECT_EQ (plainValues (copy), plainValues (p)) << label;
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

        const auto saved = folder.file ("Saved.cantavel");
        ASSERT_TRUE (p.savePresetFile (saved));
        const auto written = juce::parseXML (saved);
        ASSERT_NE (written, nullptr);
        expectWhole (*written, p, damaged.label);
        expectSameSound (*written, p, damaged.label);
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

        const auto saved = folder.file ("After bank.cantavel");
        ASSERT_TRUE (p.savePresetFile (saved));
        const auto written = juce::parseXML (saved);
        ASSERT_NE (written, nullptr);
        expectWhole (*written, p, damaged.label);
        expectSameSound (*written, p, damaged.label);

        p.addCurrentPreset ("Added", "User");
        for (const auto& entry : p.userBank)
            if (entry.name == "Added")
                expectWhole (*entry.state, p, juce::String (damaged.label) + ", added entry");
    }
}
} // namespace
