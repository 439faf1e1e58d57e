#include "FuzzSupport.h"
#include "tests/processor/ProcessorTestAccess.h"

#include "processor/XmlInput.h"

#include <cstdlib>

namespace cantavel_fuzz
{
namespace
{
uint32_t fakeNow = 0;
uint32_t fakeClock() { return fakeNow; }

} // namespace

T617Processor& startInput()
{
    // Never torn down: libFuzzer leaves through exit(), after JUCE's own statics
    // may already be gone, so shutting JUCE down there would touch freed memory.
    static auto* juceInitialiser = new juce::ScopedJuceInitialiser_GUI();
    static auto* startTable = oneFrameUserTable().release();
    static auto* instance = [] {
        auto* p = new T617Processor();
        T617ProcessorTestAccess::setMillisecondClock (*p, &fakeClock);
        return p;
    }();
    (void) juceInitialiser;
    reset (*instance, *startTable);
    return *instance;
}

void settle (T617Processor& p)
{
    fakeNow += 5000;
    p.timerCallback();
}

void check (bool invariantsHold)
{
    if (! invariantsHold)
        __builtin_trap();
}

juce::File writeInputFile (const uint8_t* data, size_t size, const char* extension)
{
    static const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                 .getChildFile ("cantavel-fuzz-" + juce::String (juce::Time::currentTimeMillis())
                                                + "-" + juce::String (juce::Random::getSystemRandom().nextInt()))
                                 .withFileExtension (extension);
    juce::FileOutputStream out (file); // no temporary file and no sync: this runs thousands of times
    out.setPosition (0);
    out.truncate();
    out.write (data, size);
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
