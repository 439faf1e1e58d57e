// The editor's controls that are plain framework components, set up here so the
// window only creates and places them: the T617 program buttons, the T617 tune
// bar, the on-screen keyboard and the mod LFO's hint label. Message thread.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>

namespace window
{
inline constexpr int romProgramChoices = 33; // "Panel", "ROM 01" .. "ROM 32"

// The program index after one step of "<" (-1) or ">" (+1), wrapping around.
int steppedRomProgram (int index, int step);

// A click of a T617 program button: reads "hwProg", sets the stepped index inside
// one change gesture with host notification. Does nothing without "hwProg".
void stepRomProgram (juce::AudioProcessorValueTreeState& parameters, int step);

// The tune bar's look and tooltip; its attachment is made after this.
void setUpTuneSlider (juce::Slider& slider);
inline constexpr const char* tuneSuffix = "  tune";

// Key range, key sizes and colours of the on-screen keyboard.
struct KeyboardSettings
{
    int lowestKey = 12, highestKey = 108;
    int middleCOctave = 4;
    float keyWidth = 24.0f;
    int lowestVisibleKey = 24;
    int scrollButtonWidth = 18;
};
void setUpKeyboard (juce::MidiKeyboardComponent& keyboard, const KeyboardSettings& settings = {});

void setUpModLfoHint (juce::Label& label);
} // namespace window
