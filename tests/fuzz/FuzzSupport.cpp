#include "FuzzSupport.h"
#include "tests/processor/ProcessorTestAccess.h"

#include "processor/BankElement.h"
#include "processor/PresetFiles.h"
#include "processor/UserTableCodec.h"
#include "processor/XmlInput.h"

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace cantavel_fuzz
{
namespace
{
uint32_t fakeNow = 0;
uint32_t fakeClock() { return fakeNow; }

// A sound with a few parameters of each kind and nothing else. Most of what the
// readers do needs no more, and a small input is cheap to run and to mutate (a
// whole state, with its 104 parameters and its user table, costs ten times as much).
std::unique_ptr<juce::XmlElement> smallState (const juce::String& presetName)
{
    auto state = std::make_unique<juce::XmlElement> (t617::stateTag);
    state->setAttribute ("program", 2);
    state->setAttribute ("presetName", presetName);

    const std::pair<const char*, const char*> values[] = {
        { "master", "-6.5" }, { "engine", "1" }, { "dlSync", "0.0" }, { "waTable", "12" }, { "fltCutoff", "812.25" }
    };
    for (const auto& [id, value] : values)
    {
        auto* param = state->createNewChildElement ("PARAM");
        param->setAttribute ("id", id);
        param->setAttribute ("value", value);
    }

    return state;
}

std::unique_ptr<juce::XmlElement> smallBank()
{
    t617::UserBankEntries entries;
    entries.push_back ({ "One", "Pad", smallState ("One") });
    entries.push_back ({ "Two", "", smallState ("Two") });
    return t617::createBankXml ("Small", entries);
}

// A sound that is only a one-frame user table: the smallest input that reaches
// the table decoder, well under the fuzz runs' input size limit (tools/fuzz.sh).
std::unique_ptr<juce::XmlElement> tableOnlyState (const t617::Wavetable& table)
{
    auto state = std::make_unique<juce::XmlElement> (t617::stateTag);
    auto* userTable = state->createNewChildElement (t617::userTableTag);
    userTable->setAttribute ("frames", table.numFrames);
    userTable->setAttribute ("data", t617::encodeUserTable (table));
    return state;
}

std::unique_ptr<juce::XmlElement> tableOnlyBank (const t617::Wavetable& table)
{
    t617::UserBankEntries entries;
    entries.push_back ({ "Table", "Pad", tableOnlyState (table) });
    return t617::createBankXml ("Table", entries);
}

void writeBlob (const juce::XmlElement& xml, const juce::File& file)
{
    juce::MemoryBlock blob;
    t617::xmlToBinary (xml, blob);
    file.replaceWithData (blob.getData(), blob.getSize());
}
} // namespace

Harness& harness()
{
    // Never torn down: libFuzzer leaves through exit(), after JUCE's own statics
    // may already be gone, so shutting JUCE down there would touch freed memory.
    static auto* juceInitialiser = new juce::ScopedJuceInitialiser_GUI();
    static auto* instance = [] {
        auto* h = new Harness();
        T617ProcessorTestAccess::setMillisecondClock (h->processor, &fakeClock);
        return h;
    }();
    (void) juceInitialiser;
    return *instance;
}

void finishInput (Harness& h)
{
    h.reset();
    fakeNow += 5000;
    h.processor.timerCallback();
}

void check (bool invariantsHold)
{
    if (! invariantsHold)
        __builtin_trap();
}

juce::File writeInputFile (const uint8_t* data, size_t size, const char* extension)
{
    // In memory where there is such a folder: a disk file system journals every
    // write and truncation.
    static const auto folder = juce::File ("/dev/shm").isDirectory()
                                   ? juce::File ("/dev/shm")
                                   : juce::File::getSpecialLocation (juce::File::tempDirectory);
    static const auto file = folder.getChildFile ("cantavel-fuzz-" + juce::String (juce::Time::currentTimeMillis())
                                                + "-" + juce::String (juce::Random::getSystemRandom().nextInt()))
                                 .withFileExtension (extension);
    // Plain POSIX calls on a file kept open: juce::FileOutputStream syncs the
    // file to disk when it closes, and ext4 writes back a file that was cut to
    // nothing and closed; either costs more than reading it does.
    static const int fd = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    if (fd < 0)
        __builtin_trap(); // nowhere to put inputs: no run can mean anything

    for (size_t written = 0; written < size;)
    {
        const auto n = ::pwrite (fd, data + written, size - written, (off_t) written);

        if (n <= 0)
            __builtin_trap();

        written += (size_t) n;
    }

    if (::ftruncate (fd, (off_t) size) != 0)
        __builtin_trap();

    return file;
}

void writeSeeds (const juce::File& folder)
{
    T617Processor p;
    auto table = oneFrameUserTable();
    p.installUserTable (table);

    const auto stateFolder = folder.getChildFile ("state");
    const auto presetFolder = folder.getChildFile ("preset");
    const auto bankFolder = folder.getChildFile ("bank");
    for (const auto& f : { stateFolder, presetFolder, bankFolder })
        f.createDirectory();

    auto saveState = [&] (const char* name) {
        juce::MemoryBlock blob;
        p.getStateInformation (blob);
        stateFolder.getChildFile (name).replaceWithData (blob.getData(), blob.getSize());
    };

    saveState ("factory");
    p.savePresetFile (presetFolder.getChildFile ("Init.cantavel"));

    p.newUserBank ("Seeds", false);
    p.parameters.getParameter ("master")->setValueNotifyingHost (0.3f);
    p.addCurrentPreset ("One", "Pad");
    p.addCurrentPreset ("Two", "");
    p.editorW = 1240;
    p.editorH = 880;
    p.setCurrentProgram (1);
    saveState ("userBank");
    p.savePresetFile (presetFolder.getChildFile ("Two.cantavel"));
    p.saveBankFile (bankFolder.getChildFile ("Seeds.fbank"));

    writeBlob (*smallState ("Small"), stateFolder.getChildFile ("small"));
    auto withBank = smallState ("Two");
    withBank->addChildElement (smallBank().release());
    writeBlob (*withBank, stateFolder.getChildFile ("smallBank"));
    const auto& userTable = *p.getTable (T617Processor::userTableIndex);
    writeBlob (*tableOnlyState (userTable), stateFolder.getChildFile ("userTable"));
    auto withTableBank = smallState ("Table");
    withTableBank->addChildElement (tableOnlyBank (userTable).release());
    writeBlob (*withTableBank, stateFolder.getChildFile ("tableBank"));

    t617::writeXmlFile (*smallState ("Small"), presetFolder.getChildFile ("Small.cantavel"));
    t617::writeXmlFile (*tableOnlyState (userTable), presetFolder.getChildFile ("Table.cantavel"));
    t617::writeXmlFile (*smallBank(), bankFolder.getChildFile ("Small.fbank"));
    t617::writeXmlFile (*tableOnlyBank (userTable), bankFolder.getChildFile ("Table.fbank"));
}

void writeSeedsIfAsked()
{
    if (const char* folder = std::getenv ("CANTAVEL_FUZZ_SEEDS"))
    {
        {
            juce::ScopedJuceInitialiser_GUI juceInitialiser;
            writeSeeds (juce::File (juce::String (folder)));
        }
        std::exit (0);
    }
}
} // namespace cantavel_fuzz
