// The audio processor every host and the standalone program talk to: buses,
// parameters, block processing, the published engine status and scope ring, the
// user wavetable and host state.
//
// Threads: processBlock runs on the host's audio thread. It takes no lock of ours
// (merging the on-screen keyboard takes the one inside juce::MidiKeyboardState),
// allocates nothing and reads the parameters once per block through rawParams.
// Everything else runs on the message thread. What crosses between them:
//   - the published status values, pendingProgram and the scope ring: atomics
//     written by the audio thread;
//   - the parameters: the tree's atomic raw values;
//   - the user wavetable: the audio thread reads only publishedUserTable, a
//     mirror of userTable that is never written while a block may read it
//     (UserTableMirrors.h); replaced tables are freed by the timer once they are
//     more than 2 s old and the audio thread has left every block that could
//     have read them (AudioBlockGate.h).
//
// The public section is what hosts and the editor use; the engine, the cached
// parameter pointers, the per-block buffers and the snapshot fill are private
// (tests reach them through T617ProcessorTestAccess). The member functions are
// defined by concern:
//   T617Processor.cpp            construction, the framework overrides, processBlock
//   EngineParamsFill.cpp         the per-block parameter snapshot
//   ProgramModel.cpp             programs; FactoryPresetApply.cpp: applying a factory preset
//   StateOperations.cpp          the state element of the current sound
//   HostState.cpp                the host state blob
//   PresetFileOperations.cpp     preset and bank files
//   UserBankOperations.cpp       the user bank
//   UserWavetables.cpp           the user wavetable and the retirement timer
//
// Construction order, member order and destruction order matter: members are
// declared in the order they are built and torn down in reverse, so the engine
// goes before the tables it may point to and the parameter tree after everything
// that reads it.
#pragma once

#include "engine/Wavetable.h"
#include "processor/AudioBlockGate.h"
#include "processor/FileOutcome.h"
#include "processor/RawParams.h"
#include "processor/ScopeRing.h"
#include "processor/UserPreset.h"
#include "processor/UserTableMirrors.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace t617
{
class SynthEngine;
class FactoryTables;
struct EngineParams;
struct TransportInfo;
struct MasterChainSettings;
struct FactoryPreset;
struct DecodedState;
struct LoadedBank;
} // namespace t617

class T617Processor : public juce::AudioProcessor,
                      public juce::AsyncUpdater,
                      public juce::Timer
{
    // Declared first: the parameter tree takes it in its constructor.
    juce::UndoManager undoManager { 30000, 30 };

public:
    //==============================================================================
    // What hosts and the editor use.

    // The framework's processor interface (hosts and the plug-in wrappers).
    T617Processor();
    ~T617Processor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    // The editor lives in a layer above the processor: the plug-in's entry point
    // installs its factory. Without one (headless tests) JUCE's generic editor.
    using EditorFactory = juce::AudioProcessorEditor* (*) (T617Processor&);
    static void setEditorFactory (EditorFactory factory) noexcept;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    // Applies a program requested by MIDI (message thread).
    void handleAsyncUpdate() override;
    // Every second: frees retired wavetables (message thread).
    void timerCallback() override;

    // Programs, preset files and bank files (preset bar and bank browser; message
    // thread): the factory presets while the factory bank is selected, otherwise
    // the user bank. Failures show only in the result; a refused file's says why.
    juce::String getProgramCategory (int index);
    // A selection the user makes in the editor: applied even when it names the
    // program a state restore just set (that skip is for the host's repeat only).
    void selectProgramByUser (int index);
    void selectFactoryBank();
    bool savePresetFile (const juce::File& file);
    t617::FileOutcome loadPresetFile (const juce::File& file);
    // Taken: `entry` is the new entry's index.
    t617::FileOutcome importPresetFile (const juce::File& file, const juce::String& category);
    // The same for a preset file's root element already read (t617::readPresetFile),
    // `name` being the file's name without its extension: one read serves both.
    bool loadPresetElement (const juce::XmlElement& root, const juce::String& name);
    int importPresetElement (std::unique_ptr<juce::XmlElement> root, const juce::String& name,
                             const juce::String& category);
    bool saveBankFile (const juce::File& file);
    t617::FileOutcome loadBankFile (const juce::File& file);

    // User bank edits (bank browser; message thread): ignored while the factory
    // bank is selected; every change raises bankVersion.
    void newUserBank (const juce::String& name, bool fromFactory);
    int addCurrentPreset (const juce::String& name, const juce::String& category);
    void storePreset (int index);
    void renamePreset (int index, const juce::String& name, const juce::String& category);
    void deletePreset (int index);
    void movePreset (int index, int offset);

    // The bank as the editor reads it (message thread only).
    int currentProgram = 0;
    bool factoryBankSelected = true;
    juce::String bankName { "User Bank" };
    std::vector<t617::UserPreset> userBank;
    int bankVersion = 0;
    juce::String presetName { "Init" };

    // The user wavetable (wavetable editor; message thread).
    static constexpr int userTableIndex = 48;
    // A replaced user table is freed no sooner than this after its replacement.
    static constexpr uint32_t retirementDelayMs = 2000;

    // Index 48 and above: the user table, which the editor may edit in place and
    // then rebuild; negative: factory table 0; otherwise that factory table,
    // clamped to the list.
    t617::Wavetable* getTable (int index);
    // nearest("waTable") for oscillator 0, nearest("wbTable") for any other.
    int getTableIndex (int oscillator) const;
    juce::RangedAudioParameter* getPositionParameter (int oscillator);
    // After editing frames of getTable(48) in place: rebuilds and hands them to
    // the audio thread.
    void rebuildUserTableFrame (int frame);
    void rebuildUserTable();
    // What the user table holds: the user's own work (drawn, generated,
    // imported, or restored with a state or preset) rather than an untouched copy
    // of a factory table, and whether that work is saved anywhere (the state or
    // preset file it came with, a preset file, a bank entry or an exported file)
    // since it last changed. The editor asks before an edit of another table
    // replaces work that would be lost. A host's project counts once it is
    // reloaded: hosts ask for the state at any time without saving it.
    struct UserTableWork
    {
        bool usersOwn = false;
        bool saved = false;
    };
    UserTableWork getUserTableWork() const noexcept { return { userTableIsUsersOwn.load(), userTableIsSaved.load() }; }
    // After the user table was written to a file of its own (a WAV export).
    void noteUserTableSaved() noexcept { userTableIsSaved = true; }

    // Makes `table` the user table (the pointer is emptied); null is ignored.
    // `work` says what it holds: by default new work of the user's.
    void installUserTable (std::unique_ptr<t617::Wavetable>& table, UserTableWork work = { true, false });
    // Unless the oscillator plays the user table already, copies its table into a
    // new user table and points the oscillator at it. Returns the user table.
    t617::Wavetable* copyTableToUser (int oscillator);

    // The user table's serial: tells one user table from the next where an
    // address cannot (a freed table's address is soon reused).
    uint64_t getUserTableSerial() const noexcept { return userTable->serial; }

    // The user table as the audio thread plays it (for displays and tests).
    const t617::Wavetable* getPublishedUserTable() const noexcept { return publishedUserTable.load(); }

    // Published for the editor after every block (audio thread writes, any
    // thread reads; each value on its own, no reader relies on seeing one block's
    // values together).
    std::atomic<float> liveWavePosA { 0.0f };
    std::atomic<float> liveWavePosB { 0.0f };
    std::atomic<bool> voiceSounding { false };
    std::atomic<int> activeVoiceCount { 0 };
    std::atomic<float> pitchWheelPosition { 0.0f };  // last MIDI pitch bend, -1..1
    std::atomic<float> modWheelPosition { 0.0f };    // last controller 1, 0..1

    // The oscilloscope ring (ScopeRing.h).
    t617::ScopeSamples scopeBuffer;
    std::atomic<int> scopeWritePos { 0 };            // where the next sample goes

    // The last user-set editor size, 0 = never resized; travels in the host state.
    int editorW = 0, editorH = 0;

    // The parameter tree (every control addresses its parameter by ID) and the
    // on-screen keyboard's state, merged into every block.
    juce::AudioProcessorValueTreeState parameters;
    juce::MidiKeyboardState keyboardState;

private:
    //==============================================================================
    friend struct T617ProcessorTestAccess;

    struct RetiredTable
    {
        std::unique_ptr<t617::Wavetable> table;
        uint32_t retiredAtMs = 0;
        uint64_t retiredAtBlock = 0; // AudioBlockGate mark
    };

    // Block processing and the parameter snapshot (audio thread). The records
    // must arrive freshly initialised.
    void scanMidiForPrograms (const juce::MidiBuffer& midi) noexcept;
    void fillEngineParams (t617::EngineParams& params, t617::TransportInfo& transport);
    void fillRomEngineParams (t617::EngineParams& params);
    void fillMasterChainSettings (t617::MasterChainSettings& chain, const t617::TransportInfo& transport) noexcept;
    void publishStatus() noexcept;
    float param (int index) const noexcept { return rawParams[(size_t) index]->load (std::memory_order_relaxed); }
    const t617::Wavetable* audioTable (int index) const noexcept;
    void makeRomWave (std::array<int16_t, 512>& out, int tableIndex, float position, bool reverse, bool flip,
                      bool invert) noexcept;

    // Programs, states and banks (message thread).
    void applyProgram (int index); // setCurrentProgram's work, on the thread it belongs to
    // How long a host's call waits for the message thread to take up its work
    // before doing it on the host's thread (a message loop that no longer runs).
    static constexpr int messageThreadTimeoutMs = 500;
    void resetParametersToDefaults();
    void applyFactoryPreset (const t617::FactoryPreset& preset);
    std::unique_ptr<juce::XmlElement> factoryPresetToXml (const t617::FactoryPreset& preset);
    juce::ValueTree createStateTree();
    void applyStateXml (const juce::XmlElement& element);
    void applyDecodedState (t617::DecodedState&& state);
    std::shared_ptr<juce::XmlElement> currentStateXml();
    std::unique_ptr<juce::XmlElement> createBankXml() const;
    bool loadBankXml (const juce::XmlElement& bank);
    void replaceUserBank (t617::LoadedBank&& bank);
    void sortUserBank();
    int limitProgram (int program); // into 0 .. getNumPrograms() - 1

    // The retirement of replaced user tables (message thread). The clock is the
    // framework's millisecond counter; tests inject their own.
    using MillisecondClock = uint32_t (*)();
    void retire (std::unique_ptr<t617::Wavetable> table, uint32_t nowMs, uint64_t blockMark);

    std::shared_ptr<const t617::FactoryTables> factoryTables;
    std::unique_ptr<t617::Wavetable> userTable;                 // the editor's user table
    std::atomic<const t617::Wavetable*> publishedUserTable { nullptr }; // what the audio thread plays
    t617::AudioBlockGate audioBlocks;
    t617::UserTableMirrors userTableMirrors { publishedUserTable, audioBlocks };
    std::vector<RetiredTable> retiredTables;
    // What the user table holds (UserTableWork); atomic because a VST2 host
    // restores states from its own thread. The initial table is a factory copy.
    std::atomic<bool> userTableIsUsersOwn { false }, userTableIsSaved { false };
    void setUserTableWork (UserTableWork work) noexcept
    {
        userTableIsUsersOwn = work.usersOwn;
        userTableIsSaved = work.saved;
    }
    MillisecondClock millisecondClock = &juce::Time::getMillisecondCounter;

    // JUCE's VST2 wrapper on Linux runs the plug-in's message loop on a thread of
    // its own (so does its VST3 wrapper until an editor attaches the host's run
    // loop), so the timer and the MIDI program update run there while the host
    // calls in from its own thread. Both callbacks and the host's state and
    // program calls take this lock (never the audio thread), and the destructor
    // takes it to wait for a callback that is still running. Nobody waits for
    // the message thread while holding it.
    juce::CriticalSection hostCallLock;

    std::unique_ptr<t617::SynthEngine> engine;                  // audio thread only

    // The parameter tree's raw (plain) values in the order of RawParams.h.
    std::array<std::atomic<float>*, t617::raw::count> rawParams {};

    // The "T617" engine's waves for this block, built by fillRomEngineParams.
    std::array<int16_t, 512> romWaveBufferA {};
    std::array<int16_t, 512> romWaveBufferB {};

    int midiBank = 0;                   // last bank select (controller 0), audio thread only
    std::atomic<int> pendingProgram { -1 }; // program requested by MIDI and not yet applied, -1 = none
    bool stateRestored = false;         // the next selection of the restored program is skipped

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (T617Processor)
};
