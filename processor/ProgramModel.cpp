// The program interface that hosts, MIDI program changes, the preset bar and the
// bank browser see: the factory presets while the factory bank is selected,
// otherwise the entries of the user bank. Message thread only (a MIDI program
// change arrives through handleAsyncUpdate).
#include "processor/T617Processor.h"

#include "presets/FactoryPresets.h"
#include "processor/MessageThreadCall.h"
#include "processor/StateElement.h"
#include "processor/UserBank.h"

namespace
{
const char* const emptyBankProgramName = "(empty bank)";

int factoryProgramCount() { return (int) t617::getFactoryPresets().size(); }
} // namespace

int T617Processor::getNumPrograms()
{
    if (factoryBankSelected)
        return factoryProgramCount();

    return juce::jmax (1, (int) userBank.size());
}

int T617Processor::getCurrentProgram()
{
    // JUCE's VST3 wrapper fixes the range of its program parameter when it is
    // built, with the factory bank's program count. A larger index (the end of a
    // long user bank) would come back from it clamped, as a selection of another
    // program applied over the current sound; so VST3 hosts see the nearest
    // program the parameter can hold.
    if (wrapperType == wrapperType_VST3)
        return juce::jmin (currentProgram, factoryProgramCount() - 1);

    return currentProgram;
}

void T617Processor::setCurrentProgram (int index)
{
    // JUCE 7.0.5's VST3 wrapper passes a parameter change on to the host at once
    // only when it is made on JUCE's message thread (juce_VST3_Wrapper.cpp,
    // JuceVST3EditController::paramChanged, lines 1277-1291). Made on any other
    // thread, it waits in the output queue of the next audio block, which JUCE's
    // own host hands to the plug-in's edit controller but never to its view of
    // the parameters (juce_VST3PluginFormat.cpp, lines 2686-2689), and which may
    // arrive after a restore has replaced the values, putting them back into the
    // plug-in. On Linux JUCE runs its message loop on a thread of its own until an
    // editor attaches the host's run loop (EventHandler::updateCurrentMessageThread,
    // lines 276-285), so a host selecting a program through the program parameter
    // calls in on another thread. The program is therefore applied on the message
    // thread while the host's call waits: the host hears every value before its
    // call returns.
    //
    // The wrapper calls this only from its program parameter's setNormalized
    // (lines 915-921), which hosts reach through the edit controller's
    // setParamNormalized on their UI thread; a program parameter change in an
    // audio block only sets the wrapper's own copy of it (processParameterChanges,
    // lines 3442-3445, inside a parameter-changed callback that paramChanged
    // ignores), so the audio thread never waits here. The host's thread holds
    // none of our locks while it waits, and nothing the work does waits for the
    // audio thread; its calls back into the host (performEdit) are UI-thread
    // calls that VST3 hosts take from the thread they were made on. A message
    // thread held up by the host itself leaves the work to the host's thread
    // after the timeout.
    if (wrapperType == wrapperType_VST3 && ! juce::MessageManager::existsAndIsCurrentThread())
    {
        t617::runOnMessageThreadAndWait ([this, index] { applyProgram (index); }, messageThreadTimeoutMs);
        return;
    }

    applyProgram (index);
}

void T617Processor::applyProgram (int index)
{
    const juce::ScopedLock lock (hostCallLock);

    // The host selects the restored program again right after a restore; the
    // restored sound must survive that.
    const bool skip = stateRestored && index == currentProgram;
    stateRestored = false;

    if (skip)
        return;

    if (factoryBankSelected)
    {
        const auto& presets = t617::getFactoryPresets();

        if (! juce::isPositiveAndBelow (index, (int) presets.size()))
            return;

        currentProgram = index;
        applyFactoryPreset (presets[(size_t) index]);
        return;
    }

    if (! t617::isValidEntryIndex (userBank, index))
        return;

    const auto entry = userBank[(size_t) index]; // the state stays alive whatever applying it does

    if (entry.state != nullptr)
    {
        if (auto decoded = t617::decodeStateElement (*entry.state, parameters))
        {
            resetParametersToDefaults();
            applyDecodedState (std::move (*decoded));
        }
    }

    currentProgram = index;
    presetName = entry.name;
}

const juce::String T617Processor::getProgramName (int index)
{
    if (factoryBankSelected)
    {
        const auto& presets = t617::getFactoryPresets();
        return juce::isPositiveAndBelow (index, (int) presets.size()) ? presets[(size_t) index].name : juce::String();
    }

    if (userBank.empty())
        return index == 0 ? juce::String (emptyBankProgramName) : juce::String();

    return t617::isValidEntryIndex (userBank, index) ? userBank[(size_t) index].name : juce::String();
}

void T617Processor::changeProgramName (int, const juce::String&) {}

juce::String T617Processor::getProgramCategory (int index)
{
    if (factoryBankSelected)
    {
        const auto& presets = t617::getFactoryPresets();
        return juce::isPositiveAndBelow (index, (int) presets.size()) ? presets[(size_t) index].category : juce::String();
    }

    return t617::isValidEntryIndex (userBank, index) ? userBank[(size_t) index].category : juce::String();
}

void T617Processor::selectProgramByUser (int index)
{
    stateRestored = false;
    setCurrentProgram (index);
}

void T617Processor::selectFactoryBank()
{
    ++bankVersion;
    factoryBankSelected = true;
    currentProgram = 0;
}

int T617Processor::limitProgram (int program)
{
    return juce::jlimit (0, getNumPrograms() - 1, program);
}
