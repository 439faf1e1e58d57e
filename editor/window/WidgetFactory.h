// Builds the panel's widgets from the control map: a knob, chip, segmented
// choice, tile row, choice box, wheel or tab strip bound to its parameter with
// its label, accent and tooltip. The window creates its controls by walking the
// map and calling this; the views, framework controls and overlays it builds
// itself. Message thread.
#pragma once

#include "editor/window/ControlMap.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

namespace window
{
// The live positions the wheels merge with their parameters.
struct WheelSources
{
    std::function<float()> pitch, mod;
};

// The widget of a map entry, or null when the entry is not one of the seven
// widgets, or belongs to the wavetable editor (its wave-mode selector).
std::unique_ptr<juce::Component> createWidget (const ControlEntry& entry, juce::AudioProcessorValueTreeState& parameters,
                                               const WheelSources& wheels);
} // namespace window
