// Whether a saved state element is whole: one "PARAM" per parameter, each with
// the value the parameter holds, and no other child carrying a parameter's id.
// Shared by the state tests and the fuzz harness.
#pragma once

#include "processor/T617Processor.h"

#include <set>

namespace cantavel::test
{
// Empty when whole, else the first thing wrong.
inline juce::String whyNotWhole (const juce::XmlElement& state, T617Processor& p)
{
    std::set<juce::String> seen;

    for (auto* child : state.getChildIterator())
    {
        const auto id = child->getStringAttribute ("id");
        auto* raw = p.parameters.getRawParameterValue (id);
        if (raw == nullptr)
            continue;

        if (! child->hasTagName ("PARAM"))
            return "<" + child->getTagName() + "> carries " + id;
        if (! seen.insert (id).second)
            return "twice " + id;
        if (! child->hasAttribute ("value"))
            return "no value for " + id;
        if ((float) child->getDoubleAttribute ("value") != raw->load())
            return id + " written as " + child->getStringAttribute ("value") + ", holds " + juce::String (raw->load());
    }

    size_t parameters = 0;
    for (auto* parameter : p.getParameters())
        parameters += dynamic_cast<juce::RangedAudioParameter*> (parameter) != nullptr ? 1 : 0;

    if (seen.size() != parameters)
        return juce::String ((int) seen.size()) + " of " + juce::String ((int) parameters) + " parameters written";
    return {};
}
} // namespace cantavel::test
