#include "engine/SynthEngine.h"

#include "engine/RomTables.h"

#include <algorithm>

namespace t617
{
namespace
{
constexpr double minSampleRate = 1.0;
constexpr double maxSampleRate = 2.0e6;

enum Controller
{
    modWheelController = 1,
    sustainController = 64,
    allSoundOffController = 120,
    allNotesOffController = 123
};

// Only complete channel messages (notes, pressure, controllers, wheel) are
// looked at. Everything else is skipped before a juce::MidiMessage is made of
// it, since a copy of a long system-exclusive message would allocate.
bool isChannelMessage (const juce::MidiMessageMetadata& event) noexcept
{
    if (event.data == nullptr || event.numBytes < 2 || event.numBytes > 3)
        return false;
    const juce::uint8 status = event.data[0];
    return status >= 0x80 && status < 0xf0 && event.numBytes >= juce::MidiMessage::getMessageLengthFromFirstByte (status);
}
} // namespace

SynthEngine::SynthEngine()
{
    // The ROM tables are built once per process; doing it here keeps that first
    // use off the audio thread.
    warmUpRomTables();
}

void SynthEngine::prepare (double newSampleRate, int maxBlockSize)
{
    if (! (newSampleRate >= minSampleRate && newSampleRate <= maxSampleRate))
    {
        prepared = false;
        reset();
        return;
    }

    for (int v = 0; v < numVoices; ++v)
        allocator.voice (v).prepare (newSampleRate);
    romEngine.setSampleRate (newSampleRate);
    lfo.setSampleRate (newSampleRate);

    scratchRight.assign ((size_t) std::max (maxSubBlock, maxBlockSize), 0.0f);
    chain.prepare (newSampleRate, maxBlockSize);

    lfo.seed (ModLfo::prepareSeed);
    prepared = true;
    reset();
}

void SynthEngine::reset()
{
    allocator.silenceAll();
    allocator.sustainPedal = false;
    chain.reset();
    lfo.resetPhase();
}

//==============================================================================
void SynthEngine::render (juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midi, const EngineParams& params,
                          const TransportInfo& transport, const MasterChainSettings& chainSettings)
{
    buffer.clear();

    applySettingChanges (params);
    fixBlockModulation (params);
    ++voiceSettingsKey;

    const int numSamples = buffer.getNumSamples();
    const int numChannels = buffer.getNumChannels();

    if (! prepared || numChannels <= 0)
    {
        // Nothing to render into yet; the keys still count, so that note-offs
        // and controllers of this block are not lost.
        for (const auto event : midi)
            if (isChannelMessage (event))
                handleMidi (event.getMessage(), params);
        return;
    }

    float* left = buffer.getWritePointer (0);
    float* right;
    if (numChannels >= 2)
    {
        right = buffer.getWritePointer (1);
    }
    else
    {
        if ((size_t) numSamples > scratchRight.size())
            scratchRight.resize ((size_t) numSamples);
        right = scratchRight.data();
        std::fill (right, right + numSamples, 0.0f);
    }

    if (params.engine == EngineChoice::t617)
    {
        romBlock = params.rom;
        romBlock.bendSemitones = bendSemitones;
    }
    lfo.beginBlock (params, transport);

    int cursor = 0;
    for (const auto event : midi)
    {
        const int position = std::clamp (event.samplePosition, 0, numSamples);
        while (cursor < position)
        {
            const int count = std::min (position - cursor, maxSubBlock);
            renderSubBlock (left + cursor, right + cursor, cursor, count, params);
            cursor += count;
        }
        if (isChannelMessage (event))
        {
            handleMidi (event.getMessage(), params);
            ++voiceSettingsKey;
        }
    }

    while (cursor < numSamples)
    {
        const int count = std::min (numSamples - cursor, maxSubBlock);
        renderSubBlock (left + cursor, right + cursor, cursor, count, params);
        cursor += count;
    }

    chain.process (left, right, numSamples, numChannels == 1 ? 1 : 2, chainSettings, params.bassBoost,
                   params.hybrid);
}

void SynthEngine::applySettingChanges (const EngineParams& params) noexcept
{
    // The pedal is left as it is by both changes.
    if (params.voiceMode != lastVoiceMode)
    {
        allocator.allNotesOff();
        lastVoiceMode = params.voiceMode;
    }

    if (params.engine != lastEngine)
    {
        if (lastEngine == EngineChoice::t617)
            romEngine.releaseAll();
        else
            allocator.allNotesOff();
        allocator.noteStack.clear();
        lastEngine = params.engine;
    }
}

void SynthEngine::fixBlockModulation (const EngineParams& params) noexcept
{
    bendSemitones = (float) params.bendRange * std::clamp (midiBend + params.pitchWheel, -1.0f, 1.0f);
    modAmount = std::max (params.modWheel, midiModWheel);
}

bool SynthEngine::anyVoiceActive() const noexcept
{
    for (int v = 0; v < numVoices; ++v)
        if (allocator.voice (v).active)
            return true;
    return false;
}

void SynthEngine::renderSubBlock (float* left, float* right, int firstSample, int count, const EngineParams& params)
{
    // Only sounding full voices read the LFO values; otherwise the LFO just
    // advances, which keeps its phase and draws exactly the same.
    const bool valuesNeeded = params.engine != EngineChoice::t617 && anyVoiceActive();
    lfo.process (valuesNeeded ? lfoBuffer.data() : nullptr, firstSample, count);
    renderVoices (left, right, count, params);
}

void SynthEngine::renderVoices (float* left, float* right, int count, const EngineParams& params)
{
    if (params.engine == EngineChoice::t617)
    {
        romBlock.vibratoDepth = (modAmount + pressure) * params.l1Wheel;
        romEngine.render (left, right, count, romBlock);
        statusVoiceCount = romEngine.activeVoiceCount();
        statusAnyActive = statusVoiceCount > 0;
        return;
    }

    // Each sounding voice runs its control pass into a lane of the control
    // bank, the bank runs the slow chains side by side, each voice renders up
    // to its filter into the same lane of the filter bank (a "Hybrid" cutoff
    // that moves goes through the same lane of the cutoff bank, which smooths
    // and warps them side by side into the filter bank's lanes), the filter
    // bank runs, and the voices finish in their order.
    int laneVoice[numVoices];
    int lanes = 0;
    for (int v = 0; v < numVoices; ++v)
    {
        Voice& voice = allocator.voice (v);
        if (voice.active
            && voice.renderControls (controlBank, lanes, count, params, lfoBuffer.data(), bendSemitones, modAmount,
                                     pressure, voiceSettingsKey))
            laneVoice[lanes++] = v;
    }

    controlBank.run (lanes, count);
    for (int lane = 0; lane < lanes; ++lane)
        allocator.voice (laneVoice[lane]).renderToFilterLane (controlBank, cutoffBank, filterBank, lane);

    cutoffBank.run (lanes, count, VoiceFilter::kindOf (params.fltType), filterBank.lane (0).w, VoiceFilterBank::maxLanes);

    filterBank.run (params.fltType, params.fltAnalog, lanes, count);

    Voice* laneVoices[numVoices];
    for (int lane = 0; lane < lanes; ++lane)
        laneVoices[lane] = &allocator.voice (laneVoice[lane]);
    Voice::finishFromFilterLanes (laneVoices, lanes, count, cutoffBank, filterBank, left, right);

    int sounding = 0;
    int newest = -1;
    uint64_t newestAge = 0;
    for (int lane = 0; lane < lanes; ++lane)
    {
        const int v = laneVoice[lane];
        const Voice& voice = allocator.voice (v);
        if (voice.active)
        {
            ++sounding;
            if (voice.age > newestAge)
            {
                newestAge = voice.age;
                newest = v;
            }
        }
    }

    statusVoiceCount = sounding;
    statusAnyActive = sounding > 0;
    if (newest >= 0)
    {
        statusWavePosA = allocator.voice (newest).wavePosA;
        statusWavePosB = allocator.voice (newest).wavePosB;
    }
}

//==============================================================================
void SynthEngine::handleMidi (const juce::MidiMessage& message, const EngineParams& params)
{
    const bool rom = params.engine == EngineChoice::t617;

    if (message.isNoteOn())
    {
        const int note = message.getNoteNumber();
        const float velocity = (float) message.getVelocity() / 127.0f;
        if (rom)
        {
            romEngine.noteParams = params.rom;
            romEngine.noteOn (note, velocity);
        }
        else
        {
            allocator.noteOn (note, velocity, params);
        }
        return;
    }

    if (message.isNoteOff (true))
    {
        if (rom)
            romEngine.noteOff (message.getNoteNumber());
        else
            allocator.noteOff (message.getNoteNumber(), params);
        return;
    }

    if (message.isPitchWheel())
    {
        midiBend = (float) (message.getPitchWheelValue() - 8192) / 8192.0f;
        return;
    }

    if (message.isChannelPressure())
    {
        pressure = (float) message.getChannelPressureValue() / 127.0f;
        return;
    }

    if (! message.isController())
        return;

    const int value = message.getControllerValue();
    switch (message.getControllerNumber())
    {
        case modWheelController:
            midiModWheel = (float) value / 127.0f;
            break;

        case sustainController:
            allocator.setSustainPedal (value >= 64);
            break;

        case allSoundOffController:
            // Also silences the full voices, which may still be releasing from
            // before a change to "T617".
            if (rom)
                romEngine.releaseAll();
            allocator.silenceAll();
            break;

        case allNotesOffController:
            if (rom)
                romEngine.releaseAll();
            allocator.allNotesOff();
            break;

        default:
            break;
    }
}
} // namespace t617
