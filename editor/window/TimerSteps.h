// The decisions of the editor's 30 Hz timer that depend on what changed since the
// last tick: repainting the voice counter's box or the voice-mode hint's, the
// T617 program controls' visibility (ControlRules.h), the preset list and the
// shown preset name. The window reads a TimerReading every tick and acts on the
// TimerActions; nothing is repainted or rebuilt when nothing changed. Message
// thread.
#pragma once

#include <juce_core/juce_core.h>


namespace window
{
// What the timer reads every tick.
struct TimerReading
{
    int voiceCount = 0;        // the processor's sounding-voice count
    int engine = 0;            // "engine", rounded
    int voiceMode = 0;         // "voiceMode", rounded
    int bankVersion = 0;
    juce::String presetName;
};

// What the timer remembers between ticks; -1 forces the first tick to act.
struct TimerMemory
{
    int lastVoiceCount = -1;
    int lastEngine = -1;
    int lastVoiceMode = -1;
    int lastBankVersion = -1;
    juce::String lastPresetName;
};

struct TimerActions
{
    bool repaintVoiceCounter = false;          // only the counter's box
    bool repaintVoiceModeHint = false;         // only the hint's box: the engine or the voice mode changed
    bool engineChanged = false;                // apply VisibilityStep::engineChanged
    bool rebuildPresetList = false;            // the bank changed
    bool refreshPresetName = false;            // the preset name changed

    bool any() const
    {
        return repaintVoiceCounter || repaintVoiceModeHint || engineChanged || rebuildPresetList || refreshPresetName;
    }
};

// Compares a reading with the memory and updates the counter, engine and voice-
// mode entries. The bank version and the preset name are recorded by the preset
// list's rebuild and refresh themselves (they also run outside the timer).
TimerActions decideTimerActions (TimerMemory& memory, const TimerReading& reading);
} // namespace window
