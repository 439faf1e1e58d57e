#include "processor/T617Processor.h"

#include "engine/RomTables.h"
#include "processor/Parameters.h"

T617Processor::T617Processor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, &undoManager, "T617", t617::createParameterLayout())
{
    // The engine reads these from the audio thread; build them here, never there.
    t617::warmUpRomTables();
    startTimer (1000);
}

T617Processor::~T617Processor()
{
    cancelPendingUpdate();
    stopTimer();
}

const juce::String T617Processor::getName() const { return "Cantavel"; }

void T617Processor::prepareToPlay (double, int) {}

void T617Processor::releaseResources() {}

void T617Processor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    buffer.clear();
}

double T617Processor::getTailLengthSeconds() const { return 8.0; }
bool T617Processor::acceptsMidi() const { return true; }
bool T617Processor::producesMidi() const { return false; }
bool T617Processor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* T617Processor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

bool T617Processor::hasEditor() const { return true; }

int T617Processor::getNumPrograms() { return 1; }
int T617Processor::getCurrentProgram() { return currentProgram; }
void T617Processor::setCurrentProgram (int) {}
const juce::String T617Processor::getProgramName (int) { return "Init"; }
void T617Processor::changeProgramName (int, const juce::String&) {}

void T617Processor::getStateInformation (juce::MemoryBlock& destData)
{
    if (auto xml = parameters.copyState().createXml())
        copyXmlToBinary (*xml, destData);
}

void T617Processor::setStateInformation (const void* data, int sizeInBytes)
{
    if (auto xml = getXmlFromBinary (data, sizeInBytes))
        if (xml->hasTagName (parameters.state.getType()))
            parameters.replaceState (juce::ValueTree::fromXml (*xml));
}

bool T617Processor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto main = layouts.outputBuses.isEmpty() ? juce::AudioChannelSet()
                                                    : layouts.getMainOutputChannelSet();
    return main == juce::AudioChannelSet::stereo() || main == juce::AudioChannelSet::mono();
}

void T617Processor::handleAsyncUpdate() {}

void T617Processor::timerCallback() {}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new T617Processor();
}
