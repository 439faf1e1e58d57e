#include "processor/StateElement.h"

#include "processor/BankElement.h"
#include "processor/UserTableCodec.h"

#include <cmath>
#include <limits>

namespace t617
{
namespace
{
// The parameter tree connects every direct child whose "id" names a parameter,
// whatever its tag, so every such child is checked.
void replaceNonFiniteValues (juce::XmlElement& element, const juce::AudioProcessorValueTreeState& parameters)
{
    for (auto* child : element.getChildIterator())
    {
        if (! child->hasAttribute ("id") || ! child->hasAttribute ("value"))
            continue;

        auto* parameter = parameters.getParameter (child->getStringAttribute ("id"));

        if (parameter == nullptr || isFiniteNumberText (child->getStringAttribute ("value")))
            continue;

        child->setAttribute ("value", (double) parameter->convertFrom0to1 (parameter->getDefaultValue()));
    }
}

// Value trees have no text nodes; leave none for ValueTree::fromXml to trip on.
void removeTextElements (juce::XmlElement& element)
{
    for (auto* child = element.getFirstChildElement(); child != nullptr;)
    {
        auto* next = child->getNextElement();

        if (child->isTextElement())
            element.removeChildElement (child, true);
        else
            removeTextElements (*child);

        child = next;
    }
}

std::unique_ptr<Wavetable> takeUserTable (juce::XmlElement& element)
{
    std::unique_ptr<Wavetable> table;
    bool first = true;

    for (auto* child = element.getFirstChildElement(); child != nullptr;)
    {
        auto* next = child->getNextElement();

        if (child->getTagName() == userTableTag) // exact, as the tree finds it
        {
            if (first)
                table = decodeUserTable (child->getStringAttribute ("data"), readIntAttribute (*child, "frames", 0));

            first = false;
            element.removeChildElement (child, true);
        }

        child = next;
    }

    return table;
}

bool isDigit (juce::juce_wchar c) noexcept { return c >= '0' && c <= '9'; }
} // namespace

juce::ValueTree createStateTree (juce::AudioProcessorValueTreeState& parameters, int program,
                                 const juce::String& presetName, const Wavetable* userTable)
{
    auto state = parameters.copyState();

    if (! state.isValid())
        return state;

    state.setProperty ("program", program, nullptr);
    state.setProperty ("presetName", presetName, nullptr);

    for (auto old = state.getChildWithName (userTableTag); old.isValid(); old = state.getChildWithName (userTableTag))
        state.removeChild (old, nullptr);

    if (userTable != nullptr)
    {
        juce::ValueTree table (userTableTag);
        table.setProperty ("frames", userTable->numFrames, nullptr);
        table.setProperty ("data", encodeUserTable (*userTable), nullptr);
        state.appendChild (table, nullptr);
    }

    return state;
}

std::optional<DecodedState> decodeStateElement (const juce::XmlElement& element,
                                                const juce::AudioProcessorValueTreeState& parameters)
{
    const auto type = parameters.state.getType().toString();

    if (! element.hasTagName (type))
        return std::nullopt;

    juce::XmlElement copy (element);
    copy.setTagName (type);
    removeBankChildren (copy);
    removeTextElements (copy);

    DecodedState decoded;
    decoded.userTable = takeUserTable (copy);
    replaceNonFiniteValues (copy, parameters);
    decoded.program = readIntAttribute (copy, "program", 0);
    decoded.presetName = copy.getStringAttribute ("presetName", defaultPresetName);
    decoded.tree = juce::ValueTree::fromXml (copy);
    return decoded;
}

std::vector<StoredValue> storedPlainValues (const juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& parameters)
{
    std::vector<StoredValue> stored;

    for (const auto& child : tree)
    {
        const auto id = child.getProperty ("id").toString();
        auto* parameter = parameters.getParameter (id);

        if (parameter != nullptr && child.hasProperty ("value"))
            stored.push_back ({ parameter, parameters.getRawParameterValue (id), (float) (double) child.getProperty ("value") });
    }

    return stored;
}

void restoreExactPlainValues (const std::vector<StoredValue>& stored)
{
    constexpr int maxSteps = 16;

    for (const auto& s : stored)
    {
        auto* parameter = s.parameter;

        if (s.raw == nullptr || ! std::isfinite (s.value) || s.raw->load() == s.value)
            continue;

        const auto rawFor = [parameter] (float normalised) {
            return parameter->convertFrom0to1 (parameter->convertTo0to1 (parameter->convertFrom0to1 (normalised)));
        };

        const float start = parameter->getValue();
        float up = start, down = start;

        for (int step = 0; step < maxSteps; ++step)
        {
            up = std::nextafter (up, 1.0f);
            down = std::nextafter (down, 0.0f);

            if (rawFor (up) == s.value)
            {
                parameter->setValueNotifyingHost (up);
                break;
            }

            if (rawFor (down) == s.value)
            {
                parameter->setValueNotifyingHost (down);
                break;
            }
        }
    }
}

int readIntText (const juce::String& text, int fallback)
{
    auto p = text.getCharPointer().findEndOfWhitespace();
    const bool negative = *p == '-';

    if (*p == '-' || *p == '+')
        ++p;

    if (! isDigit (*p))
        return fallback;

    constexpr juce::int64 limit = (juce::int64) std::numeric_limits<int>::max() + 1;
    juce::int64 value = 0;

    for (; isDigit (*p); ++p)
        value = juce::jmin (limit, value * 10 + (*p - '0'));

    if (negative)
        return (int) -value;

    return (int) juce::jmin (value, limit - 1);
}

int readIntAttribute (const juce::XmlElement& element, const juce::String& name, int fallback)
{
    if (! element.hasAttribute (name))
        return fallback;

    return readIntText (element.getStringAttribute (name), fallback);
}

bool isFiniteNumberText (const juce::String& text)
{
    // A plain decimal number: sign, digits with at most one point (at least one
    // digit), an optional exponent with digits. Anything else ("nan", "inf", "",
    // "1,5") is no number, whatever String::getDoubleValue would make of it.
    const auto trimmed = text.trim();
    auto p = trimmed.getCharPointer();

    if (*p == '+' || *p == '-')
        ++p;

    int digits = 0;

    for (; isDigit (*p); ++p)
        ++digits;

    if (*p == '.')
        for (++p; isDigit (*p); ++p)
            ++digits;

    if (digits == 0)
        return false;

    if (*p == 'e' || *p == 'E')
    {
        ++p;

        if (*p == '+' || *p == '-')
            ++p;

        if (! isDigit (*p))
            return false;

        while (isDigit (*p))
            ++p;
    }

    if (! p.isEmpty())
        return false;

    const double value = trimmed.getDoubleValue();
    return std::isfinite (value) && std::abs (value) <= (double) std::numeric_limits<float>::max();
}
} // namespace t617
