// One entry of the user bank: a name, a category and the state element it
// restores. The address of the state element identifies the entry across a
// sort; no two entries share one. Message thread only.
#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace t617
{
struct UserPreset
{
    juce::String name;
    juce::String category;
    std::shared_ptr<juce::XmlElement> state;
};
} // namespace t617
