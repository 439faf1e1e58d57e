// The programs hosts see: the factory list or the user bank, "(empty bank)", the
// one skipped selection after a restore, and MIDI bank select and program change
// applied through the asynchronous update and announced to the host.
#include "StateTestSupport.h"
#include "tests/processor/ProcessorTestAccess.h"

#include "presets/FactoryPresets.h"

namespace
{
using namespace state_test;

TEST (ProgramModel, factoryBankShowsTheFactoryList)
{
    T617Processor p;
    const auto& presets = t617::getFactoryPresets();
    // In the factory bank, the program count is the length of the factory preset list, which is
    // 289.
    ASSERT_EQ (p.getNumPrograms(), (int) presets.size());
    EXPECT_EQ (p.getNumPrograms(), 289);

    struct Case
    {
        int index;
        juce::String name, category;
    };
    // Index 0 is "Init" in category "Init", and 257 and 288 fall in "T617 ROM". Index 289, equal
    // to the count, and -1 both give an empty name and category.
    const Case cases[] = {
        { 0, "Init", "Init" },
        { 257, presets[257].name, "T617 ROM" },
        { 288, presets[288].name, "T617 ROM" },
        { 289, "", "" },
        { -1, "", "" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (p.getProgramName (c.index), c.name) << c.index;
        EXPECT_EQ (p.getProgramCategory (c.index), c.category) << c.index;
    }

    // Renaming a factory program has no effect; the name stays "Init".
    p.changeProgramName (0, "Renamed");
    EXPECT_EQ (p.getProgramName (0), "Init");
}

TEST (ProgramModel, applyingAFactoryPresetStartsFromDefaultsAndNotifiesTheHost)
{
    T617Processor p;
    setSomeParameters (p);
    // Program 5 is selected first, so the later switch to 0 is a real change from another program.
    p.setCurrentProgram (5);
    HostListener host (p);

    p.setCurrentProgram (0); // "Init": only "master"
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.presetName, "Init");
    EXPECT_GE (host.parameterChanges, 1) << "through setValueNotifyingHost";

    // "Init" sets only "master", to -7.1. Every other parameter must be back at its default, which
    // shows the preset starts from defaults rather than on top of setSomeParameters.
    auto values = plainValues (p);
    auto defaults = defaultValues (p);
    EXPECT_NEAR (values["master"], -7.1f, 1.0e-4f);
    values.erase ("master");
    defaults.erase ("master");
    expectNear (values, defaults);

    const auto& rom = t617::getFactoryPresets()[260];
    p.setCurrentProgram (260);
    EXPECT_EQ (p.presetName, rom.name);
    EXPECT_EQ (p.getCurrentProgram(), 260);
    // Each stored value is taken through its parameter's 0..1 mapping and back before comparing,
    // since that is the path it reaches the parameter by. IDs with no parameter are skipped.
    for (const auto& [id, value] : rom.values)
    {
        if (auto* parameter = p.parameters.getParameter (id))
        {
            EXPECT_NEAR (plain (p, id.toRawUTF8()),
                         parameter->convertFrom0to1 (parameter->convertTo0to1 (value)), 1.0e-4f) << id;
        }
    }
}

TEST (ProgramModel, aPresetPairNamingNoParameterIsSkipped)
{
    T617Processor p;
    // The three pairs are an unknown ID, an in-range level, and a cutoff far above its range,
    // which ends at 20000 Hz.
    t617::FactoryPreset preset { "Odd", { { "noSuchParameter", 3.0f }, { "master", -12.0f }, { "fltCutoff", 1.0e9f } }, "Lead" };
    T617ProcessorTestAccess::applyFactoryPreset (p, preset);
    EXPECT_EQ (p.presetName, "Odd");
    EXPECT_NEAR (plain (p, "master"), -12.0f, 1.0e-4f);
    EXPECT_NEAR (plain (p, "fltCutoff"), 20000.0f, 1.0e-2f) << "clamped by the parameter's range";
}

TEST (ProgramModel, emptyUserBankHasOneProgramThatChangesNothing)
{
    T617Processor p;
    // After this call the user bank is empty. An empty name leaves "User Bank", and the bank shows
    // one placeholder program.
    p.newUserBank ("", false);
    setSomeParameters (p);
    const auto before = plainValues (p);

    EXPECT_EQ (p.bankName, "User Bank");
    EXPECT_EQ (p.getNumPrograms(), 1);
    EXPECT_EQ (p.getProgramName (0), "(empty bank)");
    EXPECT_EQ (p.getProgramName (1), "");
    EXPECT_EQ (p.getProgramCategory (0), "");

    // Selecting the placeholder changes no parameter.
    p.setCurrentProgram (0);
    EXPECT_EQ (plainValues (p), before);
    EXPECT_EQ (p.getCurrentProgram(), 0);
}

TEST (ProgramModel, theFirstSelectionOfTheRestoredProgramIsSkippedOnce)
{
    struct Case
    {
        const char* label;
        int first;
        bool firstApplies;
    };
    // The restored state names program 12. Selecting 12 first is skipped and keeps the restored
    // values. Selecting 3 first applies at once, and in both cases the following selection of 12
    // applies.
    const Case cases[] = { { "same program", 12, false }, { "another program", 3, true } };

    for (const auto& c : cases)
    {
        T617Processor source;
        source.setCurrentProgram (40);
        setSomeParameters (source);
        auto xml = xmlOfState (source);
        // The saved program attribute is overwritten, so the restored processor reports 12 while
        // its parameters hold the source's values, which differ from preset 12.
        xml->setAttribute ("program", 12);

        T617Processor p;
        restore (p, blobOf (*xml));
        EXPECT_EQ (p.getCurrentProgram(), 12) << c.label;
        const auto restored = plainValues (p);

        p.setCurrentProgram (c.first);
        EXPECT_EQ (plainValues (p) != restored, c.firstApplies) << c.label;
        EXPECT_EQ (p.getCurrentProgram(), c.first) << c.label;

        p.setCurrentProgram (12);
        EXPECT_NE (plainValues (p), restored) << c.label << ": the second selection applies";
        EXPECT_EQ (p.presetName, t617::getFactoryPresets()[12].name) << c.label;
    }
}

TEST (ProgramModel, selectFactoryBankKeepsTheSoundUntilAProgramIsChosen)
{
    T617Processor p;
    p.newUserBank ("Mine", true);
    p.setCurrentProgram (7);
    const auto before = plainValues (p);
    const int version = p.bankVersion;

    // Switching to the factory bank raises bankVersion by one and reports program 0, but loads
    // nothing, so the parameters keep the user program's values.
    p.selectFactoryBank();
    EXPECT_TRUE (p.factoryBankSelected);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.bankVersion, version + 1);
    EXPECT_EQ (plainValues (p), before);
}

class MidiProgramChange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The processor is given a stereo output and prepared before any processBlock call.
        p.setPlayConfigDetails (0, 2, 48000.0, 256);
        p.prepareToPlay (48000.0, 256);
    }

    // Messages go in at sample offsets 0, 1, 2 in the order given. The loop is then pumped for up
    // to 60 ms so the async update applies and announces the program.
    void play (std::initializer_list<juce::MidiMessage> messages)
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        int position = 0;
        for (const auto& m : messages)
            midi.addEvent (m, position++);
        p.processBlock (buffer, midi);
        pumpMessages (60);
    }

    T617Processor p;
    HostListener host { p };
};

TEST_F (MidiProgramChange, bankSelectTimes128PlusProgramIsAppliedAndAnnounced)
{
    // Bank select (CC 0) with value 2, followed by program 5, gives 2 * 128 + 5 = 261.
    play ({ juce::MidiMessage::controllerEvent (1, 0, 2), juce::MidiMessage::programChange (1, 5) });
    EXPECT_EQ (p.getCurrentProgram(), 261);
    EXPECT_EQ (p.presetName, t617::getFactoryPresets()[261].name);
    EXPECT_EQ (host.programChanges, 1);

    play ({ juce::MidiMessage::programChange (1, 40) }); // bank 2 still: 296
    // Bank 2 and program 40 give 2 * 128 + 40 = 296, which is past the last index, 288.
    EXPECT_EQ (p.getCurrentProgram(), 261) << "out of range: dropped";
    EXPECT_EQ (host.programChanges, 1) << "and not announced";
}

TEST_F (MidiProgramChange, onlyTheLastOfSeveralInOneBlockIsApplied)
{
    HostListener counter (p);
    // Program 3 is overwritten by program 9 within the same block, so one program is applied and
    // one change is announced.
    play ({ juce::MidiMessage::programChange (1, 3), juce::MidiMessage::programChange (1, 9) });
    EXPECT_EQ (p.getCurrentProgram(), 9);
    EXPECT_EQ (counter.programChanges, 1);
}

TEST_F (MidiProgramChange, anEmptyUserBankStillAnnouncesProgramZero)
{
    p.newUserBank ("Empty", false);
    // Even in an empty user bank, program change 0 is announced once and leaves the current
    // program at 0.
    play ({ juce::MidiMessage::programChange (1, 0) });
    EXPECT_EQ (host.programChanges, 1);
    EXPECT_EQ (p.getCurrentProgram(), 0);
}
} // namespace
