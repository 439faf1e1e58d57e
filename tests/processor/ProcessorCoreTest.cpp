// The processor as the framework and hosts see it: identity, buses, MIDI flags,
// the parameter tree and its cached raw values, initial members and state.
#include <gtest/gtest.h>

#include "processor/T617Processor.h"
#include "tests/processor/ProcessorTestAccess.h"

#include <set>

namespace
{
using Set = juce::AudioChannelSet;

// Each expectation is a fixed answer the framework reads from the processor: its name, an
// eight-second tail, MIDI in but none out, and an editor. A fresh processor also reports program
// 0.
TEST (ProcessorCore, answersTheFrameworksQuestions)
{
    T617Processor processor;
    EXPECT_EQ (processor.getName(), "Cantavel");
    EXPECT_DOUBLE_EQ (processor.getTailLengthSeconds(), 8.0);
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getCurrentProgram(), 0);
}

TEST (ProcessorCore, hasOneStereoOutputNamedOutputAndNoInput)
{
    T617Processor processor;
    // Input buses are counted with true and output buses with false. The processor has no input
    // bus and exactly one output bus, which is enabled, named "Output" and stereo by default.
    EXPECT_EQ (processor.getBusCount (true), 0);
    ASSERT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getBus (false, 0)->getCurrentLayout(), Set::stereo());
    EXPECT_TRUE (processor.getBus (false, 0)->isEnabled());
}

TEST (ProcessorCore, acceptsOnlyMonoOrStereoOutput)
{
    T617Processor processor;
    struct Case
    {
        Set set;
        bool supported;
    };
    // Each candidate output layout is paired with the answer expected for it. Among those listed,
    // only stereo and mono are accepted; disabled, 5.1 and quadraphonic are refused.
    const Case cases[] = { { Set::stereo(), true },      { Set::mono(), true },
                           { Set::disabled(), false },   { Set::create5point1(), false },
                           { Set::quadraphonic(), false } };

    for (const auto& c : cases)
    {
        // Each case builds a layout with one output bus and no input bus, which matches the
        // processor's own bus arrangement.
        juce::AudioProcessor::BusesLayout layout;
        layout.outputBuses.add (c.set);
        EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.supported) << c.set.getDescription();
    }

    // An empty layout, with no output bus at all, is refused as well.
    EXPECT_FALSE (processor.checkBusesLayoutSupported ({})) << "no output bus at all";
}

TEST (ProcessorCore, parameterTreeHoldsTheLayoutUnderTheStateType)
{
    T617Processor processor;
    // The parameter tree's state type is "T617", not the "SomethingElse" root that a later test
    // expects the processor to ignore.
    EXPECT_EQ (processor.parameters.state.getType().toString(), "T617");
    // There are 104 parameters, which matches the raw cache checked below, where the last index is
    // 103.
    EXPECT_EQ (processor.getParameters().size(), 104);
    EXPECT_NE (processor.parameters.getParameter ("waTable"), nullptr);
    EXPECT_NE (processor.parameters.getParameter ("master"), nullptr);
}

TEST (ProcessorCore, stateRoundTripsThroughTheBinaryBlob)
{
    T617Processor source;
    // Two parameters are moved off their defaults, so the round trip has to carry values that a
    // fresh processor would not already hold.
    source.parameters.getParameter ("fltCutoff")->setValueNotifyingHost (0.25f);
    source.parameters.getParameter ("voiceMode")->setValueNotifyingHost (1.0f);

    juce::MemoryBlock blob;
    source.getStateInformation (blob);

    T617Processor restored;
    restored.setStateInformation (blob.getData(), (int) blob.getSize());
    // Every parameter is compared by ID on its normalised value. The ASSERT on the cast stops the
    // test if any parameter is not ranged, because getParameterID needs a ranged parameter.
    for (auto* p : source.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p);
        ASSERT_NE (ranged, nullptr);
        EXPECT_FLOAT_EQ (restored.parameters.getParameter (ranged->getParameterID())->getValue(), ranged->getValue())
            << ranged->getParameterID();
    }
}

TEST (ProcessorCore, ignoresStateThatIsNotOurs)
{
    T617Processor processor;
    const auto before = processor.parameters.getParameter ("master")->getValue();

    // Three inputs are tried in turn: a well-formed blob whose XML root has another name, bytes
    // that are not a blob, and a null pointer with size zero. None of them may move "master".
    juce::MemoryBlock foreign;
    juce::AudioProcessor::copyXmlToBinary (juce::XmlElement ("SomethingElse"), foreign);
    processor.setStateInformation (foreign.getData(), (int) foreign.getSize());
    const char garbage[] = "not a state";
    processor.setStateInformation (garbage, (int) sizeof (garbage));
    processor.setStateInformation (nullptr, 0);

    EXPECT_FLOAT_EQ (processor.parameters.getParameter ("master")->getValue(), before);
}

TEST (ProcessorCore, cachesEveryParameterOnceInTheFixedOrder)
{
    T617Processor processor;
    std::set<juce::String> seen;
    // The cache is walked by index. rawParamIds gives the ID expected at each index, and the
    // cached pointer must be the tree's own raw value pointer for that ID.
    for (size_t i = 0; i < T617ProcessorTestAccess::rawParams (processor).size(); ++i)
    {
        const auto* id = t617::rawParamIds[i];
        ASSERT_NE (id, nullptr) << i;
        // std::set::insert returns false in .second for an element already present, so an ID
        // listed twice fails here.
        EXPECT_TRUE (seen.insert (id).second) << id << " listed twice";
        EXPECT_EQ (T617ProcessorTestAccess::rawParams (processor)[i], processor.parameters.getRawParameterValue (id)) << id;
    }

    // This loop checks the other direction: every layout parameter must appear among the cached
    // IDs, so none is left out of the cache.
    for (auto* p : processor.getParameters())
        EXPECT_EQ (seen.count (dynamic_cast<juce::RangedAudioParameter&> (*p).getParameterID()), 1u)
            << "layout parameter missing from the cache";

    // Three points of the fixed order are pinned: the first entry, index 85, and the last entry at
    // index 103.
    EXPECT_EQ (juce::String (t617::rawParamIds[0]), "waTable");
    EXPECT_EQ (juce::String (t617::rawParamIds[85]), "master");
    EXPECT_EQ (juce::String (t617::rawParamIds[103]), "bassBoost");
}

TEST (ProcessorCore, startsWithItsInitialStatusAndBankValues)
{
    T617Processor processor;
    EXPECT_EQ (processor.liveWavePosA.load(), 0.0f);
    EXPECT_EQ (processor.liveWavePosB.load(), 0.0f);
    EXPECT_FALSE (processor.voiceSounding.load());
    EXPECT_EQ (processor.activeVoiceCount.load(), 0);
    // A value of -1 means no MIDI program is waiting; the async update test below shows the slot
    // returning to -1 after each update.
    EXPECT_EQ (T617ProcessorTestAccess::pendingProgram (processor).load(), -1);
    EXPECT_EQ (processor.pitchWheelPosition.load(), 0.0f);
    EXPECT_EQ (processor.modWheelPosition.load(), 0.0f);
    EXPECT_EQ (processor.editorW, 0);
    EXPECT_EQ (processor.editorH, 0);
    EXPECT_FALSE (T617ProcessorTestAccess::stateRestored (processor));
    EXPECT_EQ (T617ProcessorTestAccess::midiBank (processor), 0);
    EXPECT_EQ (processor.scopeWritePos.load(), 0);
    for (const auto& s : processor.scopeBuffer)
        ASSERT_EQ (s.load(), 0.0f);
    for (auto s : T617ProcessorTestAccess::romWaveBufferA (processor))
        ASSERT_EQ (s, 0);

    EXPECT_EQ (processor.currentProgram, 0);
    // The factory bank starts out selected, while the bank name already reads "User Bank" and the
    // user bank is empty.
    EXPECT_TRUE (processor.factoryBankSelected);
    EXPECT_EQ (processor.bankName, "User Bank");
    EXPECT_TRUE (processor.userBank.empty());
    EXPECT_EQ (processor.bankVersion, 0);
    EXPECT_EQ (processor.presetName, "Init");
    // A timer is running from construction, with a 1000 ms interval.
    EXPECT_TRUE (processor.isTimerRunning());
    EXPECT_EQ (processor.getTimerInterval(), 1000);
}

TEST (ProcessorCore, asyncUpdateTakesThePendingProgramOnce)
{
    struct ProgramListener : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        // Only notifications whose details flag a program change are counted; parameter changes
        // are ignored.
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            if (details.programChanged)
                ++programChanges;
        }
        int programChanges = 0;
    };

    T617Processor processor;
    ProgramListener listener;
    processor.addListener (&listener);

    // Writing 0 stands for a program left pending by the MIDI path. handleAsyncUpdate takes it,
    // resets the slot to -1 and announces exactly one program change.
    T617ProcessorTestAccess::pendingProgram (processor) = 0;
    processor.handleAsyncUpdate();
    EXPECT_EQ (T617ProcessorTestAccess::pendingProgram (processor).load(), -1);
    EXPECT_EQ (listener.programChanges, 1);

    // An index past the program list is still consumed, so the slot goes back to -1. It is neither
    // applied nor announced, so the count stays at 1.
    T617ProcessorTestAccess::pendingProgram (processor) = 100000; // no such program: dropped silently
    processor.handleAsyncUpdate();
    EXPECT_EQ (T617ProcessorTestAccess::pendingProgram (processor).load(), -1);
    EXPECT_EQ (listener.programChanges, 1);

    processor.handleAsyncUpdate(); // nothing pending
    EXPECT_EQ (listener.programChanges, 1);
    // The listener is removed before it is destroyed; it was declared after the processor, so it
    // goes out of scope first.
    processor.removeListener (&listener);
}
} // namespace
