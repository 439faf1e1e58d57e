// The user wavetable's life cycle: lookup, replacement and retirement, copying
// an oscillator's table, in-place edits reaching the audio thread, and freeing
// replaced tables only when they are old enough and no block can still read them.
#include "ProcessorTestRig.h"
#include "tests/processor/ProcessorTestAccess.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{
using namespace t617::test;
using t617::Wavetable;

// Two tables count as equal only when the frame count and all derived buffers match. Name and
// version are not compared.
bool sameSamples (const Wavetable& a, const Wavetable& b)
{
    return a.numFrames == b.numFrames && a.frames == b.frames && a.mips == b.mips && a.frames512 == b.frames512
           && a.frames128 == b.frames128;
}

// rebuildAll is called so the derived buffers match the samples before the table is installed or
// compared.
std::unique_ptr<Wavetable> makeTable (int frames, float amplitude)
{
    auto t = std::make_unique<Wavetable> ("User", frames);
    for (int f = 0; f < frames; ++f)
        for (int i = 0; i < Wavetable::frameSize; ++i)
            t->frameData (f)[i] = amplitude * std::sin (juce::MathConstants<float>::twoPi * (float) ((f + 1) * i)
                                                        / (float) Wavetable::frameSize);
    t->rebuildAll();
    return t;
}

class UserTable : public ::testing::Test
{
protected:
    // The processor reads FakeClock, so each test sets the ages of retired tables through
    // FakeClock::now.
    void SetUp() override
    {
        FakeClock::now = 1000;
        T617ProcessorTestAccess::setMillisecondClock (processor, &FakeClock::read);
    }

    T617Processor processor;
};

//==============================================================================
TEST_F (UserTable, startsAsACopyOfTheRomTableNamedUser)
{
    // Index 48 is the slot after factory tables 0 to 47. It starts as a separate eight-frame copy
    // of factory table 0 and shares that table's version.
    const auto& rom = *T617ProcessorTestAccess::factoryTables (processor)->tables[0];
    auto* user = processor.getTable (48);
    ASSERT_NE (user, nullptr);
    EXPECT_EQ (user->name, "User");
    EXPECT_EQ (user->numFrames, 8);
    EXPECT_TRUE (sameSamples (*user, rom));
    EXPECT_EQ (user->version.load(), rom.version.load());
    EXPECT_NE (user, &rom);

    // The published table is the copy the audio thread plays, and it matches the ROM table too.
    const auto* played = processor.getPublishedUserTable();
    ASSERT_NE (played, nullptr);
    EXPECT_TRUE (sameSamples (*played, rom));
    EXPECT_EQ (T617ProcessorTestAccess::numRetiredTables (processor), 0u);
}

TEST_F (UserTable, indicesAreClampedIntoTheTableList)
{
    const auto& factory = T617ProcessorTestAccess::factoryTables (processor)->tables;
    struct Case
    {
        int index;
        const Wavetable* expected;
    };
    // Indices below 0 are held to factory table 0, and indices above 48 are held to the user
    // table.
    const Case cases[] = { { -1, factory[0].get() },   { -1000, factory[0].get() }, { 0, factory[0].get() },
                           { 17, factory[17].get() },  { 47, factory[47].get() },   { 48, processor.getTable (48) },
                           { 100, processor.getTable (48) } };
    for (const auto& c : cases)
        EXPECT_EQ (processor.getTable (c.index), c.expected) << c.index;
}

TEST_F (UserTable, oscillatorIndicesAndPositionParameters)
{
    setRaw (processor, "waTable", 12.0f);
    setRaw (processor, "wbTable", 48.0f);
    EXPECT_EQ (processor.getTableIndex (0), 12);
    EXPECT_EQ (processor.getTableIndex (1), 48);
    EXPECT_EQ (processor.getTableIndex (-3), 48) << "any oscillator but 0 is B";

    EXPECT_EQ (processor.getPositionParameter (0)->getParameterID(), "waPos");
    EXPECT_EQ (processor.getPositionParameter (1)->getParameterID(), "wbPos");
    // As with the table index, any oscillator but 0 gets "wbPos".
    EXPECT_EQ (processor.getPositionParameter (5)->getParameterID(), "wbPos");
}

//==============================================================================
TEST_F (UserTable, installingNothingChangesNothing)
{
    auto* before = processor.getTable (48);
    std::unique_ptr<Wavetable> none;
    // An empty pointer is ignored: the user table stays the same and nothing is retired.
    processor.installUserTable (none);
    EXPECT_EQ (processor.getTable (48), before);
    EXPECT_EQ (T617ProcessorTestAccess::numRetiredTables (processor), 0u);
}

TEST_F (UserTable, installReplacesTheTableAndRetiresThePreviousOne)
{
    auto* previous = processor.getTable (48);
    auto table = makeTable (3, 0.5f);
    auto* fresh = table.get();
    const int version = fresh->version.load();

    // installUserTable takes the table out of the pointer and raises its version by one. The
    // previous table is put on the retired list, not freed, because a block may still read it.
    processor.installUserTable (table);
    EXPECT_EQ (table, nullptr);
    EXPECT_EQ (processor.getTable (48), fresh);
    EXPECT_EQ (fresh->version.load(), version + 1);
    EXPECT_TRUE (T617ProcessorTestAccess::isRetired (processor, previous));

    // The audio thread plays a copy of it from the next block on.
    const auto* played = processor.getPublishedUserTable();
    ASSERT_NE (played, nullptr);
    // The audio thread plays a separate copy of the table. Once waTable selects 48, the snapshot's
    // tableA points at that copy.
    EXPECT_NE (played, fresh);
    EXPECT_TRUE (sameSamples (*played, *fresh));
    setRaw (processor, "waTable", 48.0f);
    EXPECT_EQ (takeSnapshot (processor).params.tableA, played);
}

// retiredAt is the clock reading when the table is replaced, and tickAfter is how many
// milliseconds later the timer runs. freed says whether the retired list should then be empty.
struct RetirementCase
{
    const char* label;
    uint32_t retiredAt;
    uint32_t tickAfter;
    bool freed;
};

TEST_F (UserTable, replacedTablesAreFreedAtTheFirstTickMoreThan2000MsLater)
{
    // A table is freed only when more than 2000 ms have passed. The retiredAt + tickAfter sums in
    // the wrap cases overflow 32 bits past zero, yet the ages still read as 2000 and 2001 ms.
    const RetirementCase cases[] = {
        { "one second", 5000, 1000, false },
        { "exactly 2000 ms", 5000, 2000, false },
        { "2001 ms", 5000, 2001, true },
        { "much later", 5000, 60000, true },
        { "just before the counter wraps, 2000 ms", 0xfffff000u, 2000, false },
        { "just before the counter wraps, 2001 ms", 0xfffff000u, 2001, true },
        { "at the top of the counter", 0xffffffffu, 2001, true },
    };

    for (const auto& c : cases)
    {
        // A fresh processor per case keeps earlier retirements out of the count. The ASSERT_GT
        // checks that the starting user table really went onto the retired list.
        T617Processor p;
        T617ProcessorTestAccess::setMillisecondClock (p, &FakeClock::read);
        FakeClock::now = c.retiredAt;
        auto table = makeTable (1, 0.3f);
        p.installUserTable (table);
        ASSERT_GT (T617ProcessorTestAccess::numRetiredTables (p), 0u);

        FakeClock::now = c.retiredAt + c.tickAfter;
        p.timerCallback();
        EXPECT_EQ (T617ProcessorTestAccess::numRetiredTables (p) == 0, c.freed) << c.label;
    }
}

TEST_F (UserTable, laterRetirementsWaitTheirOwnTurn)
{
    // The original table is retired at 10000 and the first replacement at 11500. The tick at 12001
    // is 2001 ms after the first retirement but only 501 ms after the second. Each table's age is
    // counted from its own retirement.
    FakeClock::now = 10000;
    auto* original = processor.getTable (48);
    auto first = makeTable (1, 0.3f);
    auto* firstTable = first.get();
    processor.installUserTable (first);

    FakeClock::now = 11500;
    auto second = makeTable (1, 0.4f);
    processor.installUserTable (second);
    ASSERT_TRUE (T617ProcessorTestAccess::isRetired (processor, original));
    ASSERT_TRUE (T617ProcessorTestAccess::isRetired (processor, firstTable));

    FakeClock::now = 12001;
    processor.timerCallback();
    EXPECT_FALSE (T617ProcessorTestAccess::isRetired (processor, original));
    EXPECT_TRUE (T617ProcessorTestAccess::isRetired (processor, firstTable)) << "only the first replacement is old enough";

    FakeClock::now = 13501;
    processor.timerCallback();
    EXPECT_EQ (T617ProcessorTestAccess::numRetiredTables (processor), 0u);
}

// A play head that holds the audio thread inside a block until released.
class StallingPlayHead : public juce::AudioPlayHead
{
public:
    // The test relies on processBlock calling getPosition on the audio thread. The call flags
    // entry, wakes the waiting test thread and then blocks until release() is called.
    juce::Optional<PositionInfo> getPosition() const override
    {
        std::unique_lock<std::mutex> lock (mutex);
        entered = true;
        changed.notify_all();
        changed.wait (lock, [this] { return released; });
        return {};
    }

    void waitUntilEntered()
    {
        std::unique_lock<std::mutex> lock (mutex);
        changed.wait (lock, [this] { return entered; });
    }

    void release()
    {
        std::lock_guard<std::mutex> lock (mutex);
        released = true;
        changed.notify_all();
    }

private:
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    // This is mutable because the const getPosition sets it. released is set only by release().
    mutable bool entered = false;
    bool released = false;
};

TEST_F (UserTable, aStalledAudioBlockKeepsReplacedTablesAliveWhateverTheirAge)
{
    processor.prepareToPlay (rigSampleRate, rigBlockSize);
    setRaw (processor, "waTable", 48.0f);

    StallingPlayHead playHead;
    processor.setPlayHead (&playHead);

    std::thread audio ([this] {
        juce::AudioBuffer<float> buffer (2, rigBlockSize);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    });
    // Once this returns, the audio thread is inside processBlock, so the install below happens
    // while a block is in progress.
    playHead.waitUntilEntered();

    auto* previous = processor.getTable (48);
    auto table = makeTable (2, 0.5f);
    processor.installUserTable (table);

    // 10000 ms is far past the 2000 ms limit, but the table must stay while the stalled block is
    // still running.
    FakeClock::now += 10000;
    processor.timerCallback();
    EXPECT_TRUE (T617ProcessorTestAccess::isRetired (processor, previous)) << "the block in progress may still read it";

    playHead.release();
    audio.join();
    // The play head is detached before the stalled play head object goes out of scope.
    processor.setPlayHead (nullptr);

    // The block has finished and the clock is already far ahead, so this tick frees every retired
    // table.
    processor.timerCallback();
    EXPECT_EQ (T617ProcessorTestAccess::numRetiredTables (processor), 0u);
}

//==============================================================================
TEST_F (UserTable, copyingTheUserTableToItselfChangesNothing)
{
    setRaw (processor, "waTable", 48.0f);
    auto* user = processor.getTable (48);
    const auto version = user->version.load();

    // When the oscillator already plays the user table, copying returns that same table. There is
    // no new version, nothing is retired and the parameter stays at 48.
    EXPECT_EQ (processor.copyTableToUser (0), user);
    EXPECT_EQ (processor.getTable (48), user);
    EXPECT_EQ (user->version.load(), version);
    EXPECT_EQ (T617ProcessorTestAccess::numRetiredTables (processor), 0u);
    EXPECT_EQ (plainValue (processor, "waTable"), 48.0f);
}

TEST_F (UserTable, copyingAFactoryTablePointsTheOscillatorAtTheCopyAndTellsTheHost)
{
    // Records each host notification as a parameter index and its normalised value.
    struct ParameterListener : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
        {
            changes.push_back ({ index, value });
        }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        std::vector<std::pair<int, float>> changes;
    };

    for (int oscillator : { 0, 1 })
    {
        T617Processor p;
        const char* own = oscillator == 0 ? "waTable" : "wbTable";
        const char* other = oscillator == 0 ? "wbTable" : "waTable";
        // The oscillator under test plays factory table 5, and the other oscillator plays the user
        // table.
        setPlainNotifying (p, own, 5.0f);
        setPlainNotifying (p, other, 48.0f);

        auto* previous = p.getTable (48);
        ParameterListener listener;
        p.addListener (&listener);
        // The copy of factory table 5 replaces the user table and retires the old one. Its own
        // table parameter is set to 48, and the host is told exactly once.
        auto* copy = p.copyTableToUser (oscillator);
        p.removeListener (&listener);

        ASSERT_NE (copy, nullptr);
        EXPECT_EQ (copy, p.getTable (48));
        EXPECT_EQ (copy->name, "User");
        EXPECT_TRUE (sameSamples (*copy, *T617ProcessorTestAccess::factoryTables (p)->tables[5]));
        EXPECT_EQ (plainValue (p, own), 48.0f);
        EXPECT_TRUE (T617ProcessorTestAccess::isRetired (p, previous));

        ASSERT_EQ (listener.changes.size(), 1u);
        EXPECT_EQ (listener.changes[0].second, 1.0f) << "48 is the top of the table choice";
        EXPECT_EQ (p.getParameters()[listener.changes[0].first],
                   p.parameters.getParameter (own));

        // Both oscillators now play the copy.
        const auto s = takeSnapshot (p);
        // Both oscillators select 48, so both point at the same published copy.
        EXPECT_EQ (s.params.tableA, p.getPublishedUserTable());
        EXPECT_EQ (s.params.tableB, p.getPublishedUserTable());
        EXPECT_TRUE (sameSamples (*s.params.tableA, *T617ProcessorTestAccess::factoryTables (p)->tables[5]));
    }
}

//==============================================================================
TEST_F (UserTable, anEditInPlaceReachesTheAudioThreadAtTheRebuild)
{
    // A waPos of 3/7 points at frame 3 of the eight, which is the frame edited below.
    setRaw (processor, "engine", 2.0f);
    setRaw (processor, "waTable", 48.0f);
    setRaw (processor, "waPos", 3.0f / 7.0f);

    auto* user = processor.getTable (48);
    const auto version = user->version.load();
    const auto* playedBefore = processor.getPublishedUserTable();

    // A square wave is written straight into frame 3, and no rebuild follows yet.
    for (int i = 0; i < Wavetable::frameSize; ++i)
        user->frameData (3)[i] = (i < Wavetable::frameSize / 2) ? 0.75f : -0.75f;

    // Not yet rebuilt: the audio thread still plays the old frame.
    takeSnapshot (processor);
    // The audio copy is recorded before the rebuild, to be compared with the copy after it.
    const auto romUnchanged = T617ProcessorTestAccess::romWaveBufferA (processor);
    EXPECT_EQ (processor.getPublishedUserTable(), playedBefore);

    // A frame rebuild keeps the table's identity, raises its version once, retires nothing and
    // publishes a new copy for the audio thread.
    processor.rebuildUserTableFrame (3);
    EXPECT_EQ (processor.getTable (48), user) << "an edit keeps the table's identity";
    EXPECT_EQ (user->version.load(), version + 1);
    EXPECT_EQ (T617ProcessorTestAccess::numRetiredTables (processor), 0u) << "nothing is retired for an edit";

    const auto* played = processor.getPublishedUserTable();
    EXPECT_TRUE (sameSamples (*played, *user));

    takeSnapshot (processor);
    EXPECT_NE (T617ProcessorTestAccess::romWaveBufferA (processor), romUnchanged);
    EXPECT_EQ (T617ProcessorTestAccess::romWaveBufferA (processor)[10], 767) << "0.75 on the 10-bit grid";
    // The second half of the square, at -0.75, gives the mirrored value.
    EXPECT_EQ (T617ProcessorTestAccess::romWaveBufferA (processor)[400], -767);
}

TEST_F (UserTable, rebuildingTheWholeTablePublishesEveryFrame)
{
    auto* user = processor.getTable (48);
    for (int f = 0; f < user->numFrames; ++f)
        for (int i = 0; i < Wavetable::frameSize; ++i)
            user->frameData (f)[i] = 0.1f * (float) (f + 1) * std::sin ((float) i * 0.01f);

    const auto version = user->version.load();
    processor.rebuildUserTable();
    EXPECT_EQ (user->version.load(), version + 1);
    EXPECT_TRUE (sameSamples (*processor.getPublishedUserTable(), *user));

    processor.rebuildUserTableFrame (-1); // out of range: only the version moves
    processor.rebuildUserTableFrame (8);
    // The version moves three times: once for the full rebuild and once for each out-of-range
    // frame call.
    EXPECT_EQ (user->version.load(), version + 3);
    EXPECT_TRUE (sameSamples (*processor.getPublishedUserTable(), *user));
}

TEST_F (UserTable, drawingReusesTheAudioCopiesInsteadOfCopyingTheTable)
{
    processor.prepareToPlay (rigSampleRate, rigBlockSize);
    juce::AudioBuffer<float> buffer (2, 64);
    auto* user = processor.getTable (48);
    // The mirrors are the audio-side copies of the user table. numFrameCopies counts the frames
    // copied into them.
    const auto& mirrors = T617ProcessorTestAccess::userTableMirrors (processor);
    const auto copiesBefore = mirrors.numFrameCopies();

    constexpr int strokes = 50;
    for (int k = 0; k < strokes; ++k)
    {
        user->frameData (2)[k] = 0.5f;
        processor.rebuildUserTableFrame (2);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        // At most one spare copy waits at any time, so a drawing stroke never piles copies up.
        EXPECT_LE (mirrors.numSpares(), 1u);
    }

    // Each publication brings a spare up to date: the frame of this edit and of
    // the one before, never the whole table.
    EXPECT_LE (mirrors.numFrameCopies() - copiesBefore, (size_t) (2 * strokes));
    EXPECT_TRUE (sameSamples (*processor.getPublishedUserTable(), *user));
    EXPECT_EQ (T617ProcessorTestAccess::numRetiredTables (processor), 0u);
}

// What the user table holds follows what happens to it: a factory copy is no
// work of the user's; an edit, an import or a restore is; saving it anywhere
// keeps it until the next edit.
TEST_F (UserTable, itsWorkIsTheUsersOnceChangedAndSavedOnceKept)
{
    // Returns whether the user table counts as the user's own work and whether that work has been
    // saved.
    const auto work = [this] { return std::pair (processor.getUserTableWork().usersOwn, processor.getUserTableWork().saved); };
    juce::TemporaryFile preset (".cantavel");

    EXPECT_FALSE (work().first) << "the initial copy of the ROM table";

    setPlainNotifying (processor, "waTable", 5.0f);
    processor.copyTableToUser (0);
    EXPECT_FALSE (work().first) << "an untouched copy";

    processor.rebuildUserTableFrame (0);
    EXPECT_EQ (work(), std::pair (true, false));
    ASSERT_TRUE (processor.savePresetFile (preset.getFile()));
    EXPECT_EQ (work(), std::pair (true, true));
    processor.rebuildUserTable();
    EXPECT_EQ (work(), std::pair (true, false));

    processor.newUserBank ("Bank", false);
    processor.addCurrentPreset ("Kept", "Pad");
    // Adding the current sound to a bank counts as keeping the table.
    EXPECT_EQ (work(), std::pair (true, true));
    processor.rebuildUserTableFrame (1);
    // Storing into an entry after an edit also counts as a save.
    processor.storePreset (0);
    EXPECT_EQ (work(), std::pair (true, true));

    auto imported = makeTable (2, 0.5f);
    processor.installUserTable (imported);
    EXPECT_EQ (work(), std::pair (true, false));
    // noteUserTableSaved marks the current table as saved directly.
    processor.noteUserTableSaved();
    EXPECT_EQ (work(), std::pair (true, true));

    processor.rebuildUserTable();
    // Loading the preset brings back the table it saved, so that table is saved already.
    ASSERT_TRUE (processor.loadPresetFile (preset.getFile()));
    EXPECT_EQ (work(), std::pair (true, true)) << "kept in the file it came from";

    processor.rebuildUserTable();
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    EXPECT_EQ (work(), std::pair (true, false)) << "a host asking for the state has saved nothing yet";
    processor.setStateInformation (state.getData(), (int) state.getSize());
    // A restore from host state counts as kept, because the table came from that saved state.
    EXPECT_EQ (work(), std::pair (true, true));
}
} // namespace
