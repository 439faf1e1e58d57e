// The attachment the segment, tile and chip widgets share: a juce::ParameterAttachment
// on the named parameter with the tree's undo manager, sending its first update at
// once so a new widget shows the current value. Null when the ID names no parameter.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

namespace widgets
{
std::unique_ptr<juce::ParameterAttachment> bindParameter (juce::AudioProcessorValueTreeState& state,
                                                          const juce::String& parameterID,
                                                          std::function<void (float)> onPlainValue);
} // namespace widgets
