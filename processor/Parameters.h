// The 104 automatable parameters: IDs, names, ranges, skews, defaults and the
// value texts hosts show. The layout order is the host's parameter index; the ID
// is a parameter's identity everywhere else (state, presets, editor).
//
// Every parameter also reads back the texts it shows (see ParameterText.h), so
// a value typed into a host or the editor lands where its text says; text that
// cannot be read leaves the parameter unchanged.
//
// Called on the message thread when a processor is constructed.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace t617
{
// Builds a fresh layout owning all 104 parameters, in host order.
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
} // namespace t617
