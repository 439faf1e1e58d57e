/*
 * Tests decideTimerActions, which compares a TimerReading (voice count, engine, voice mode, bank
 * version, preset name) with a TimerMemory and returns what the editor's timer should do. A call
 * records the voice count, engine and voice mode in the memory itself. The caller records the bank
 * version and preset name, as the preset list rebuild does. A fresh memory therefore triggers
 * every action, and a repeated reading triggers none.
 */
#include "editor/window/TimerSteps.h"

#include <gtest/gtest.h>

using namespace window;

// Default-constructed memory differs from any first reading, so every action fires.
TEST (TimerSteps, FirstTickActsOnEverythingAndASteadyStateOnNothing)
{
    TimerMemory memory;
    const TimerReading reading { 0, 0, 0, 0, "Init" };

    const auto first = decideTimerActions (memory, reading);
    EXPECT_TRUE (first.repaintVoiceCounter);
    EXPECT_TRUE (first.repaintVoiceModeHint);
    EXPECT_TRUE (first.engineChanged);
    EXPECT_TRUE (first.rebuildPresetList);

    // The rebuild records the bank version and name, as the preset bar does.
    memory.lastBankVersion = reading.bankVersion;
    memory.lastPresetName = reading.presetName;

    for (int tick = 0; tick < 3; ++tick)
        EXPECT_FALSE (decideTimerActions (memory, reading).any());
}

TEST (TimerSteps, EachChangeLeadsToItsOwnAction)
{
    struct Case
    {
        const char* what;
        TimerReading next;
        bool counter, hint;
        bool engine;
        bool rebuild, refresh;
    };
    const TimerReading base { 2, 0, 0, 7, "Init" };
    // An engine change also repaints the voice mode hint. A new bank alone rebuilds the list, and
    // the rebuild covers the new name, so "bank and name" does not also refresh it.
    const Case cases[] {
        { "voices", { 3, 0, 0, 7, "Init" }, true, false, false, false, false },
        { "engine to T617", { 2, 2, 0, 7, "Init" }, false, true, true, false, false },
        { "engine to Clean", { 2, 1, 0, 7, "Init" }, false, true, true, false, false },
        { "voice mode", { 2, 0, 4, 7, "Init" }, false, true, false, false, false },
        { "bank", { 2, 0, 0, 8, "Init" }, false, false, false, true, false },
        { "preset name", { 2, 0, 0, 7, "Warm Pad" }, false, false, false, false, true },
        { "bank and name", { 2, 0, 0, 8, "Warm Pad" }, false, false, false, true, false },
    };

    for (const auto& c : cases)
    {
        // The memory starts equal to base, so only the one field each case changes can trigger an
        // action.
        TimerMemory memory { base.voiceCount, base.engine, base.voiceMode, base.bankVersion, base.presetName };
        const auto a = decideTimerActions (memory, c.next);
        EXPECT_EQ (a.repaintVoiceCounter, c.counter) << c.what;
        EXPECT_EQ (a.repaintVoiceModeHint, c.hint) << c.what;
        EXPECT_EQ (a.engineChanged, c.engine) << c.what;
        EXPECT_EQ (a.rebuildPresetList, c.rebuild) << c.what;
        EXPECT_EQ (a.refreshPresetName, c.refresh) << c.what;

        // The same reading again changes nothing the timer itself remembers.
        const auto again = decideTimerActions (memory, c.next);
        EXPECT_FALSE (again.repaintVoiceCounter || again.repaintVoiceModeHint || again.engineChanged) << c.what;
    }
}
