#include "editor/window/TimerSteps.h"

namespace window
{
TimerActions decideTimerActions (TimerMemory& memory, const TimerReading& reading)
{
    TimerActions actions;

    if (reading.voiceCount != memory.lastVoiceCount)
    {
        memory.lastVoiceCount = reading.voiceCount;
        actions.repaintVoiceCounter = true;
    }

    // The voice-mode hint is drawn only outside the T617 engine, and shows the
    // mode: both changes repaint it.
    if (reading.engine != memory.lastEngine)
    {
        memory.lastEngine = reading.engine;
        actions.engineChanged = true;
        actions.repaintVoiceModeHint = true;
    }

    if (reading.voiceMode != memory.lastVoiceMode)
    {
        memory.lastVoiceMode = reading.voiceMode;
        actions.repaintVoiceModeHint = true;
    }

    actions.rebuildPresetList = reading.bankVersion != memory.lastBankVersion;
    actions.refreshPresetName = ! actions.rebuildPresetList && reading.presetName != memory.lastPresetName;
    return actions;
}
} // namespace window
