// The processor as the framework and hosts see it before any sound is made:
// identity, buses, MIDI flags, the parameter tree and state.
#include <gtest/gtest.h>

#include "processor/T617Processor.h"

namespace
{
using Set = juce::AudioChannelSet;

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
    const Case cases[] = { { Set::stereo(), true },      { Set::mono(), true },
                           { Set::disabled(), false },   { Set::create5point1(), false },
                           { Set::quadraphonic(), false } };

    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.outputBuses.add (c.set);
        EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.supported) << c.set.getDescription();
    }

    EXPECT_FALSE (processor.checkBusesLayoutSupported ({})) << "no output bus at all";
}

TEST (ProcessorCore, parameterTreeHoldsTheLayoutUnderTheStateType)
{
    T617Processor processor;
    EXPECT_EQ (processor.parameters.state.getType().toString(), "T617");
    EXPECT_EQ (processor.getParameters().size(), 104);
    EXPECT_NE (processor.parameters.getParameter ("waTable"), nullptr);
    EXPECT_NE (processor.parameters.getParameter ("master"), nullptr);
}

TEST (ProcessorCore, stateRoundTripsThroughTheBinaryBlob)
{
    T617Processor source;
    source.parameters.getParameter ("fltCutoff")->setValueNotifyingHost (0.25f);
    source.parameters.getParameter ("voiceMode")->setValueNotifyingHost (1.0f);

    juce::MemoryBlock blob;
    source.getStateInformation (blob);

    T617Processor restored;
    restored.setStateInformation (blob.getData(), (int) blob.getSize());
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

    juce::MemoryBlock foreign;
    juce::AudioProcessor::copyXmlToBinary (juce::XmlElement ("SomethingElse"), foreign);
    processor.setStateInformation (foreign.getData(), (int) foreign.getSize());
    const char garbage[] = "not a state";
    processor.setStateInformation (garbage, (int) sizeof (garbage));
    processor.setStateInformation (nullptr, 0);

    EXPECT_FLOAT_EQ (processor.parameters.getParameter ("master")->getValue(), before);
}

TEST (ProcessorCore, processBlockOutputsSilenceForNow)
{
    T617Processor processor;
    processor.prepareToPlay (48000.0, 256);
    juce::AudioBuffer<float> buffer (2, 256);
    buffer.applyGain (0.0f);
    for (int i = 0; i < 256; ++i)
        buffer.setSample (0, i, 1.0f);

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    processor.processBlock (buffer, midi);
    EXPECT_EQ (buffer.getMagnitude (0, 256), 0.0f);
}
} // namespace
