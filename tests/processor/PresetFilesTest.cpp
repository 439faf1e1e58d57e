// Preset files, bank files and the import of preset files into the user bank:
// round trips, names taken from files, what each operation leaves alone, the
// size cap on what is read, and the reason given for each refused file.
#include "StateTestSupport.h"

#include "processor/PresetFiles.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace
{
using namespace state_test;

// The source is saved, then loaded into a processor whose user bank is empty and into one that
// still has the factory bank selected, so the same file shows how the stored program is limited by
// the bank in use.
TEST (PresetFiles, presetFileRoundTripsTheSoundAndIsNamedAfterTheFile)
{
    ScratchFolder scratch;
    T617Processor source;
    // Program 77 is chosen to be out of range of an empty user bank but in range of the factory
    // bank.
    source.setCurrentProgram (77);
    setSomeParameters (source);
    auto table = rampTable (3, 0.8f);
    source.installUserTable (table);

    // The base name of this file, without its extension, becomes the preset name, both on the
    // processor and in the "presetName" attribute written to the file.
    const auto file = scratch.file ("Warm Pad.cantavel");
    ASSERT_TRUE (source.savePresetFile (file));
    EXPECT_EQ (source.presetName, "Warm Pad");
    const auto written = juce::parseXML (file);
    ASSERT_NE (written, nullptr);
    EXPECT_EQ (written->getStringAttribute ("presetName"), "Warm Pad");
    EXPECT_TRUE (file.loadFileAsString().startsWith ("<?xml")) << "declaration line";

    T617Processor p;
    // A new user bank with no entries deselects the factory bank, so the loaded program index can
    // only be 0.
    p.newUserBank ("Mine", false);
    // Loading a preset must not touch the bank, so its version is compared after the load.
    const int version = p.bankVersion;
    // A copy under another name separates the name taken from the file from the name stored inside
    // it.
    ASSERT_TRUE (file.copyFileTo (scratch.file ("Other Name.cantavel")));
    ASSERT_TRUE (p.loadPresetFile (scratch.file ("Other Name.cantavel")));

    EXPECT_EQ (plainValues (p), plainValues (source));
    EXPECT_EQ (p.presetName, "Other Name") << "the file's name, not the stored one";
    EXPECT_EQ (p.getCurrentProgram(), 0) << "77 limited to the empty bank's one program";
    EXPECT_FALSE (p.factoryBankSelected);
    EXPECT_EQ (p.bankVersion, version);

    const auto* a = source.getTable (T617Processor::userTableIndex);
    const auto* b = p.getTable (T617Processor::userTableIndex);
    ASSERT_EQ (b->numFrames, 3);
    // The frames may differ by at most one step of 1/32767, so the table need not come back
    // bit-exact.
    for (size_t i = 0; i < a->frames.size(); ++i)
        ASSERT_NEAR (b->frames[i], a->frames[i], 1.0f / 32767.0f);

    // A fresh processor keeps the factory bank selected, so program 77 is kept as stored.
    T617Processor factory;
    ASSERT_TRUE (factory.loadPresetFile (file));
    EXPECT_EQ (factory.getCurrentProgram(), 77) << "the stored program, in range of the factory bank";
}

TEST (PresetFiles, aPresetFileWithoutUserTableKeepsTheCurrentTable)
{
    ScratchFolder scratch;
    const auto file = scratch.file ("Bare.cantavel");
    // The hand-written file uses a lower-case root tag and has no user table child, so it tests
    // that tag matching ignores case and that a missing table is not an empty one.
    ASSERT_TRUE (file.replaceWithText ("<t617 presetName=\"x\"><PARAM id=\"master\" value=\"-20\"/></t617>"));

    T617Processor p;
    auto table = rampTable (2);
    // The raw pointer is kept to check after the load that the same table object is still
    // installed, not a copy.
    const auto* installed = table.get();
    p.installUserTable (table);

    ASSERT_TRUE (p.loadPresetFile (file)) << "tag in another case";
    EXPECT_EQ (p.getTable (T617Processor::userTableIndex), installed);
    EXPECT_NEAR (plain (p, "master"), -20.0f, 1.0e-4f);
    EXPECT_EQ (xmlOfState (p)->getTagName(), "T617") << "later saves write the tag as it should be";
}

TEST (PresetFiles, importAddsAnEntryNamedAfterTheFile)
{
    ScratchFolder scratch;
    T617Processor source;
    setSomeParameters (source);
    ASSERT_TRUE (source.savePresetFile (scratch.file ("Bass 1.cantavel")));

    T617Processor p;
    // While the factory bank is selected, import adds nothing and reports entry -1.
    EXPECT_EQ (p.importPresetFile (scratch.file ("Bass 1.cantavel"), "").entry, -1) << "factory bank selected";

    p.newUserBank ("Mine", false);
    // One entry already exists, so an import that appends must land at index 1. The sound and the
    // name "Zed" are captured to show that import does not apply what it reads.
    p.addCurrentPreset ("Zed", "Pad");
    const auto before = plainValues (p);
    const int version = p.bankVersion;

    const int index = p.importPresetFile (scratch.file ("Bass 1.cantavel"), "").entry;
    EXPECT_EQ (index, 1) << "the index of the last entry";
    EXPECT_EQ (p.bankVersion, version + 1);
    ASSERT_EQ (p.userBank.size(), 2u);
    EXPECT_EQ (p.userBank[1].name, "Bass 1");
    // An empty category argument yields the category "User".
    EXPECT_EQ (p.userBank[1].category, "User");
    EXPECT_EQ (plainValues (p), before) << "nothing is applied";
    EXPECT_EQ (p.presetName, "Zed");

    // A preset file that carries a bank: the entry is stored without it.
    auto xml = juce::parseXML (scratch.file ("Bass 1.cantavel"));
    // A bank child is added in two letter cases. The loop after the import checks that no stored
    // entry keeps a "CantavelBank" child.
    xml->addChildElement (new juce::XmlElement ("CantavelBank"));
    xml->addChildElement (new juce::XmlElement ("cantavelbank"));
    ASSERT_TRUE (xml->writeTo (scratch.file ("Carrier.cantavel")));
    ASSERT_GE (p.importPresetFile (scratch.file ("Carrier.cantavel"), "Lead").entry, 0);
    for (const auto& entry : p.userBank)
        EXPECT_EQ (entry.state->getChildByName ("CantavelBank"), nullptr) << entry.name;

    // A bank file is no preset.
    ASSERT_TRUE (p.saveBankFile (scratch.file ("Bank.fbank")));
    // The size is taken so the refused import and load below can be shown to leave the bank as it
    // was.
    const auto size = p.userBank.size();
    EXPECT_EQ (p.importPresetFile (scratch.file ("Bank.fbank"), "").entry, -1);
    EXPECT_FALSE (p.loadPresetFile (scratch.file ("Bank.fbank")));
    EXPECT_EQ (p.userBank.size(), size);
}

TEST (PresetFiles, bankFileRoundTripsAndTakesTheFileNameWhenUnnamed)
{
    ScratchFolder scratch;
    T617Processor source;
    // With the factory bank selected, saving a bank fails before anything is written: the name
    // stays "User Bank" and no file appears.
    EXPECT_FALSE (source.saveBankFile (scratch.file ("No.fbank"))) << "factory bank selected";
    EXPECT_EQ (source.bankName, "User Bank");
    EXPECT_FALSE (scratch.file ("No.fbank").exists());

    // The name given here is replaced by the file's base name when the bank is saved.
    source.newUserBank ("Ignored", false);
    for (const char* category : { "Lead", "Pad", "Bass" })
    {
        setPlain (source, "fltCutoff", 500.0f + 100.0f * (float) source.userBank.size());
        source.addCurrentPreset (juce::String ("E ") + category, category);
    }
    const int version = source.bankVersion;
    ASSERT_TRUE (source.saveBankFile (scratch.file ("My Bank.fbank")));
    EXPECT_EQ (source.bankName, "My Bank");
    // A successful bank save bumps the bank version once.
    EXPECT_EQ (source.bankVersion, version + 1);

    T617Processor p;
    // These values are set so the load can be seen to reset parameters to defaults before applying
    // entry 0. "master" is expected back at -6.
    setSomeParameters (p);
    ASSERT_TRUE (p.loadBankFile (scratch.file ("My Bank.fbank")));
    EXPECT_FALSE (p.factoryBankSelected);
    EXPECT_EQ (p.bankName, "My Bank");
    ASSERT_EQ (p.userBank.size(), 3u);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ (p.userBank[i].name, source.userBank[i].name);
        // The second argument is false, so attribute order must match too.
        EXPECT_TRUE (p.userBank[i].state->isEquivalentTo (source.userBank[i].state.get(), false)) << "exact, table included";
    }
    EXPECT_EQ (p.presetName, p.userBank[0].name) << "entry 0 applied";
    EXPECT_NEAR (plain (p, "fltCutoff"), 700.0f, 0.01f) << "the Bass entry sorts first";
    EXPECT_NEAR (plain (p, "master"), -6.0f, 1.0e-4f) << "defaults before the entry";

    // An empty "name" attribute: the bank is named after its file.
    auto xml = juce::parseXML (scratch.file ("My Bank.fbank"));
    // An empty name and a different version number are written, and the file must still load and
    // take its name from the file.
    xml->setAttribute ("name", "");
    xml->setAttribute ("version", 7);
    ASSERT_TRUE (xml->writeTo (scratch.file ("Renamed.fbank")));
    ASSERT_TRUE (p.loadBankFile (scratch.file ("Renamed.fbank")));
    EXPECT_EQ (p.bankName, "Renamed");
    EXPECT_EQ (p.userBank.size(), 3u);
}

TEST (PresetFiles, bankFileAfterARestoreOnlyEndsTheSkip)
{
    ScratchFolder scratch;
    T617Processor source;
    source.newUserBank ("B", false);
    setPlain (source, "master", -30.0f);
    source.addCurrentPreset ("Quiet", "Pad");
    ASSERT_TRUE (source.saveBankFile (scratch.file ("B.fbank")));

    T617Processor restored;
    setPlain (restored, "master", 2.0f);
    T617Processor p;
    // p is restored from a state whose "master" is 2. The bank load that follows must select
    // program 0 without applying entry 0 over that sound.
    restore (p, stateOf (restored));
    ASSERT_TRUE (p.loadBankFile (scratch.file ("B.fbank")));
    EXPECT_NEAR (plain (p, "master"), 2.0f, 1.0e-4f) << "entry 0 not applied over the restored sound";
    EXPECT_EQ (p.getCurrentProgram(), 0);
}

TEST (PresetFiles, anEmptyBankFileSelectsAnEmptyBank)
{
    ScratchFolder scratch;
    // A bank root with no entries is a valid bank. It selects an empty user bank and leaves the
    // current sound as it was.
    ASSERT_TRUE (scratch.file ("Empty.fbank").replaceWithText ("<CantavelBank name=\"E\" version=\"1\"/>"));
    T617Processor p;
    setSomeParameters (p);
    const auto before = plainValues (p);
    ASSERT_TRUE (p.loadBankFile (scratch.file ("Empty.fbank")));
    EXPECT_FALSE (p.factoryBankSelected);
    EXPECT_TRUE (p.userBank.empty());
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (plainValues (p), before);
}

TEST (PresetFiles, filesOverTheCapAreRefusedUnread)
{
    ScratchFolder scratch;
    T617Processor source;
    ASSERT_TRUE (source.savePresetFile (scratch.file ("Big.cantavel")));

    // A valid preset followed by 50 MB of blanks: legal XML, but no preset is that large.
    {
        juce::FileOutputStream out (scratch.file ("Big.cantavel")); // appends
        ASSERT_TRUE (out.openedOk());
        // One MiB written 50 times gives 52,428,800 bytes of spaces after the preset.
        juce::MemoryBlock spaces (1024 * 1024);
        spaces.fillWith (' ');
        for (int i = 0; i < 50; ++i)
            out.write (spaces.getData(), spaces.getSize());
    }
    ASSERT_GT (scratch.file ("Big.cantavel").getSize(), 50ll * 1024 * 1024);

    T617Processor p;
    p.newUserBank ("Mine", false);
    setSomeParameters (p);
    const auto before = plainValues (p);
    // The refusal is the only text compared. The parameters and the empty bank checked below show
    // that nothing was taken from the file.
    EXPECT_EQ (p.loadPresetFile (scratch.file ("Big.cantavel")).refusal, "the file is too large");
    EXPECT_EQ (p.importPresetFile (scratch.file ("Big.cantavel"), "").entry, -1);
    EXPECT_EQ (plainValues (p), before);
    EXPECT_TRUE (p.userBank.empty());
}

TEST (PresetFiles, failedWritesReportFailure)
{
    ScratchFolder scratch;
    T617Processor p;
    const auto target = scratch.file ("missing folder").getChildFile ("x.cantavel");
    // A plain file stands where the folder would be, so no write below it can succeed.
    scratch.file ("missing folder").replaceWithText ("a file, so no folder can be made here");
    EXPECT_FALSE (p.savePresetFile (target));
    // The preset name comes from the target file even though the write fails.
    EXPECT_EQ (p.presetName, "x") << "named before the write";

    p.newUserBank ("Kept", false);
    EXPECT_FALSE (p.saveBankFile (scratch.file ("missing folder").getChildFile ("b.fbank")));
    // The bank name is likewise taken from the file name before a failed write.
    EXPECT_EQ (p.bankName, "b");
}

// What `read` answers in a process without the right to read what the test
// made unreadable: root reads any file, so it answers from a child that has
// given up root.
juce::String answerWithoutRoot (const std::function<juce::String()>& read)
{
    // A process that is not root can be asked directly.
    if (::geteuid() != 0)
        return read();

    // The pipe carries the child's answer back to the parent as raw bytes. If it cannot be made,
    // "no pipe" is returned, which fails the comparison.
    int pipeEnds[2];
    if (::pipe (pipeEnds) != 0)
        return "no pipe";

    // In the child, fork returns 0. Its answer is written to the pipe, then _exit ends it without
    // running the parent's exit handlers or flushing its copied stdio buffers.
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close (pipeEnds[0]);
        // If giving up root fails, "still root" is returned so the expectation fails instead of
        // passing as root.
        const auto answer = ::setuid (65534) == 0 ? read() : juce::String ("still root");
        const auto bytes = answer.toStdString();
        // The write's result is ignored. A short write would only shorten the answer and fail the
        // comparison.
        [[maybe_unused]] const auto written = ::write (pipeEnds[1], bytes.data(), bytes.size());
        ::_exit (0);
    }

    ::close (pipeEnds[1]);
    // The parent closed its write end first, so read returns 0 once the child exits. The loop then
    // gathers everything the child wrote, whatever the chunk sizes. If fork failed, nothing is
    // read and the answer is empty.
    std::string answer;
    char buffer[256];
    for (ssize_t n; (n = ::read (pipeEnds[0], buffer, sizeof (buffer))) > 0;)
        answer.append (buffer, (size_t) n);
    ::close (pipeEnds[0]);
    ::waitpid (child, nullptr, 0);
    return answer;
}

// Every refused file says why in plain words, and nothing changes: not the
// parameters, the preset name, the user table or the bank.
TEST (PresetFiles, refusedFilesSayWhyAndChangeNothing)
{
    ScratchFolder scratch;
    T617Processor writer;
    ASSERT_TRUE (writer.savePresetFile (scratch.file ("Preset.cantavel")));
    writer.newUserBank ("Bank", false);
    writer.addCurrentPreset ("One", "Pad");
    ASSERT_TRUE (writer.saveBankFile (scratch.file ("Bank.fbank")));
    // A bank is saved under the preset extension and a preset under the bank extension, so
    // refusals must come from the content, not the extension.
    ASSERT_TRUE (writer.saveBankFile (scratch.file ("Bank.cantavel")));
    ASSERT_TRUE (writer.savePresetFile (scratch.file ("Preset.fbank")));
    scratch.file ("Empty.cantavel").create();
    scratch.file ("Notes.cantavel").replaceWithText ("Warm pad, a little detuned");
    scratch.file ("Other.cantavel").replaceWithText ("<Song tempo=\"120\"/>");
    scratch.file ("Folder.cantavel").createDirectory();

    // A null reason means that kind of load is not tried for the file.
    struct Case
    {
        const char* file;
        const char* presetReason; // load and import as a preset
        const char* bankReason;   // load as a bank
    };
    const Case cases[] = {
        { "Missing.cantavel", "the file does not exist", "the file does not exist" },
        { "Folder.cantavel", "a folder, not a file", "a folder, not a file" },
        { "Empty.cantavel", "the file is empty", "the file is empty" },
        { "Notes.cantavel", "not a preset file", "not a bank file" },
        { "Other.cantavel", "not a preset file", "not a bank file" },
        { "Bank.cantavel", "a bank file, not a preset file", nullptr },
        { "Preset.fbank", nullptr, "a preset file, not a bank file" },
    };

    T617Processor p;
    p.newUserBank ("Mine", false);
    p.addCurrentPreset ("Kept", "Lead");
    setSomeParameters (p);
    const auto values = plainValues (p);
    // The serial detects any replacement of the user table, even by an equal one.
    const auto serial = p.getUserTableSerial();
    const auto bankVersion = p.bankVersion;

    // Every case runs against the same processor, and the whole state is checked after each one.
    // Refusals must not add up across cases.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.file);
        const auto file = scratch.file (c.file);
        if (c.presetReason != nullptr)
        {
            const auto loaded = p.loadPresetFile (file);
            EXPECT_FALSE (loaded);
            EXPECT_EQ (loaded.refusal, c.presetReason);
            const auto imported = p.importPresetFile (file, "Pad");
            EXPECT_EQ (imported.refusal, c.presetReason);
            EXPECT_EQ (imported.entry, -1);
        }
        if (c.bankReason != nullptr)
        {
            EXPECT_EQ (p.loadBankFile (file).refusal, c.bankReason);
        }

        EXPECT_EQ (plainValues (p), values);
        EXPECT_EQ (p.presetName, "Kept");
        EXPECT_EQ (p.getUserTableSerial(), serial);
        EXPECT_EQ (p.bankName, "Mine");
        EXPECT_EQ (p.bankVersion, bankVersion);
        ASSERT_EQ (p.userBank.size(), 1u);
    }

    // After all the refusals, valid files are still taken, so the processor was not left unable to
    // load.
    EXPECT_TRUE (p.loadPresetFile (scratch.file ("Preset.cantavel")).taken());
    EXPECT_TRUE (p.loadBankFile (scratch.file ("Bank.fbank")).taken());

    // The system's own reason when the process lacks the right to read.
    const auto locked = scratch.file ("Locked.cantavel");
    ASSERT_TRUE (writer.savePresetFile (locked));
    // The folder stays traversable and only the file is made unreadable, so the refusal must come
    // from reading the file itself.
    ASSERT_EQ (::chmod (scratch.folder.getFullPathName().toRawUTF8(), 0755), 0);
    ASSERT_EQ (::chmod (locked.getFullPathName().toRawUTF8(), 0), 0);
    // The expected text carries the system's reason after "cannot be read:", in lower case.
    EXPECT_EQ (answerWithoutRoot ([&] { return p.loadPresetFile (locked).refusal; }), "cannot be read: permission denied");
}
} // namespace
