/*
 * The processor's construction, its framework overrides and the audio path of each block. The
 * constructor takes a share of the factory tables, caches the raw parameter pointers, seeds the
 * user table from factory table 0 and starts the one-second timer. processBlock reads program
 * requests from the MIDI, merges the on-screen keyboard, fills the parameter snapshot and renders
 * between enterBlock and leaveBlock. It then publishes the status values and the scope ring. MIDI
 * program changes reach the message thread only through pendingProgram and handleAsyncUpdate,
 * which applies them under hostCallLock.
 */
#include "processor/T617Processor.h"

#include "engine/EngineParams.h"
#include "engine/FactoryTables.h"
#include "engine/MasterChain.h"
#include "engine/RomTables.h"
#include "engine/SynthEngine.h"
#include "processor/Parameters.h"
#include "processor/SharedFactoryTables.h"

namespace raw = t617::raw;

T617Processor::T617Processor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, &undoManager, "T617", t617::createParameterLayout()),
      factoryTables (t617::acquireFactoryTables()),
      engine (std::make_unique<t617::SynthEngine>())
{
    // Gives every ring element and the write position zero before the editor can read them.
    t617::clearScopeRing (scopeBuffer, scopeWritePos);

    // The engine reads these from the audio thread; build them here, never there.
    t617::warmUpRomTables();

    // Cached once, so that param() in processBlock is a plain atomic load with no ID lookup; the
    // assertion catches an ID in RawParams.h that the layout does not define.
    for (size_t i = 0; i < rawParams.size(); ++i)
    {
        rawParams[i] = parameters.getRawParameterValue (t617::rawParamIds[i]);
        jassert (rawParams[i] != nullptr);
    }

    const auto& romTable = *factoryTables->tables[0];
    // The starting user table is a copy of factory table 0 named "User"; the vector is empty
    // because nothing has been published to the audio thread yet.
    userTable = std::make_unique<t617::Wavetable> (romTable);
    userTable->name = "User";
    std::vector<std::unique_ptr<t617::Wavetable>> nothingPublishedYet;
    userTableMirrors.follow (*userTable, romTable, nothingPublishedYet);

    // Each tick runs timerCallback, which frees replaced user tables once they may go.
    startTimer (1000);
}

T617Processor::~T617Processor()
{
    // The update and the timer are stopped first so no new callback starts; taking the lock then
    // waits for one already running on another thread.
    cancelPendingUpdate();
    stopTimer();
    const juce::ScopedLock waitForRunningCallbacks (hostCallLock);
}

const juce::String T617Processor::getName() const { return "Cantavel"; }

void T617Processor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    engine->prepare (sampleRate, maximumExpectedSamplesPerBlock);
}

void T617Processor::releaseResources() {}

void T617Processor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;
    // Brackets every wavetable read of the block, so a replaced table is freed only after the
    // audio thread has left each block that could read it.
    audioBlocks.enterBlock();

    scanMidiForPrograms (midi);

    const int numSamples = buffer.getNumSamples();
    keyboardState.processNextMidiBuffer (midi, 0, numSamples, true);

    t617::EngineParams params;
    t617::TransportInfo transport;
    t617::MasterChainSettings chain;
    fillEngineParams (params, transport);
    fillMasterChainSettings (chain, transport);

    engine->render (buffer, midi, params, transport, chain);

    // Nothing below reads a wavetable.
    audioBlocks.leaveBlock();

    publishStatus();

    if (buffer.getNumChannels() > 0)
    {
        const float* left = buffer.getReadPointer (0);
        // A mono output passes its one channel twice, so the ring stores the sample itself.
        const float* right = buffer.getNumChannels() > 1 ? buffer.getReadPointer (1) : left;
        t617::writeScopeRing (scopeBuffer, scopeWritePos, left, right, numSamples);
    }
}

void T617Processor::scanMidiForPrograms (const juce::MidiBuffer& midi) noexcept
{
    // Raw bytes rather than juce::MidiMessage: building a message from a long
    // (sysex) event would allocate.
    for (const auto event : midi)
    {
        if (event.numBytes < 2)
            continue;

        const auto status = event.data[0] & 0xf0;
        if (status == 0xb0 && event.numBytes >= 3 && event.data[1] == 0)
        {
            // Controller 0 sets the bank for later program changes.
            midiBank = event.data[2] & 0x7f;
        }
        else if (status == 0xc0)
        {
            // Bank 1 with program 5 gives 1 * 128 + 5 = 133. exchange overwrites a request not yet
            // applied, so only the latest one is kept.
            pendingProgram.exchange (midiBank * 128 + (event.data[1] & 0x7f));
            triggerAsyncUpdate();
        }
    }
}

void T617Processor::publishStatus() noexcept
{
    liveWavePosA.store (engine->statusWavePosA);
    liveWavePosB.store (engine->statusWavePosB);
    voiceSounding.store (engine->statusAnyActive);
    activeVoiceCount.store (engine->statusVoiceCount);
    pitchWheelPosition.store (engine->midiBend);
    modWheelPosition.store (engine->midiModWheel);
}

double T617Processor::getTailLengthSeconds() const { return 8.0; }
bool T617Processor::acceptsMidi() const { return true; }
bool T617Processor::producesMidi() const { return false; }
bool T617Processor::isMidiEffect() const { return false; }

namespace
{
T617Processor::EditorFactory editorFactory = nullptr;
}

void T617Processor::setEditorFactory (EditorFactory factory) noexcept { editorFactory = factory; }

juce::AudioProcessorEditor* T617Processor::createEditor()
{
    if (editorFactory != nullptr)
        return editorFactory (*this);
    return new juce::GenericAudioProcessorEditor (*this);
}

bool T617Processor::hasEditor() const { return true; }

bool T617Processor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // An empty output list compares as an empty set and is refused.
    const auto main = layouts.outputBuses.isEmpty() ? juce::AudioChannelSet()
                                                    : layouts.getMainOutputChannelSet();
    return main == juce::AudioChannelSet::stereo() || main == juce::AudioChannelSet::mono();
}

void T617Processor::handleAsyncUpdate()
{
    const juce::ScopedLock lock (hostCallLock);

    // Takes the request and clears it in one step. A number past the program count, such as 133
    // with fewer programs, is dropped.
    const int program = pendingProgram.exchange (-1);
    if (program < 0 || program >= getNumPrograms())
        return;

    setCurrentProgram (program);
    updateHostDisplay (juce::AudioProcessorListener::ChangeDetails().withProgramChanged (true));
}
