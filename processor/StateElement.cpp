#include "processor/StateElement.h"

#include "processor/BankElement.h"
#include "processor/DecimalText.h"

#include "processor/UserTableCodec.h"
#include "processor/XmlInput.h"

#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace t617
{
namespace
{
// Made once: each Identifier built from text is a lookup in JUCE's global
// string pool, under its lock, and these run for every parameter of a restore.
const juce::Identifier& idAttribute()
{
    static const juce::Identifier id ("id");
    return id;
}

const juce::Identifier& valueAttribute()
{
    static const juce::Identifier id ("value");
    return id;
}

const juce::Identifier& parameterType()
{
    static const juce::Identifier type (parameterTag);
    return type;
}

// The parameter tree connects every direct child whose "id" names a parameter,
// whatever its tag, so every such child is checked. Each value is written back
// in our own number form: JUCE reads the tree's value texts with its own number
// parser, which must never see a text from outside.
void replaceParameterValues (juce::XmlElement& element, const juce::AudioProcessorValueTreeState& parameters)
{
    for (auto* child : element.getChildIterator())
    {
        if (! child->hasAttribute ("id") || ! child->hasAttribute ("value"))
            continue;

        auto* parameter = parameters.getParameter (child->getStringAttribute ("id"));

        if (parameter == nullptr)
            continue;

        const auto value = readFiniteValue (child->getStringAttribute ("value"));
        child->setAttribute (valueAttribute(), value ? *value : (double) parameter->convertFrom0to1 (parameter->getDefaultValue()));
    }
}

// One "PARAM" per parameter: the tree connects each parameter to the last child
// that carries its id, whatever the tag, so earlier ones are dropped and the one
// that counts is tagged "PARAM". What is read stays the same.
void keepOneChildPerParameter (juce::XmlElement& element, const juce::AudioProcessorValueTreeState& parameters)
{
    std::set<juce::String> seen;
    std::vector<juce::XmlElement*> children;

    for (auto* child : element.getChildIterator())
        children.push_back (child);

    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        auto* child = *it;
        const auto id = child->getStringAttribute ("id");

        if (! child->hasAttribute ("id") || parameters.getParameter (id) == nullptr)
            continue;

        if (! seen.insert (id).second)
            element.removeChildElement (child, true);
        else if (child->getTagName() != parameterTag)
            child->setTagName (parameterTag);
    }
}

// The first of each attribute. JUCE's parser keeps every repeat of a name, and
// the tree then holds both: it reads the first, but writes them into one
// attribute where the last wins, so a state saved again would carry a value the
// parameter never had. "base64:name" is the same property as "name".
void keepFirstOfEachAttribute (juce::XmlElement& element)
{
    std::vector<std::pair<juce::String, juce::String>> kept;
    std::set<juce::String> seen;

    for (int i = 0; i < element.getNumAttributes(); ++i)
    {
        const auto name = element.getAttributeName (i);
        if (seen.insert (name.startsWith ("base64:") ? name.substring (7) : name).second)
            kept.emplace_back (name, element.getAttributeValue (i));
    }

    if ((int) kept.size() == element.getNumAttributes())
        return;

    element.removeAllAttributes();
    for (const auto& [name, value] : kept)
        element.setAttribute (name, value);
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

    // The tree writes a value only when it changed since the last copy, and a
    // parameter the restored element had no value for has none: every value is
    // written here, as the parameter holds it.
    for (auto child : state)
    {
        const auto id = child.getProperty (idAttribute()).toString();

        if (auto* raw = parameters.getRawParameterValue (id); raw != nullptr && child.hasType (parameterType()))
            child.setProperty (valueAttribute(), raw->load(), nullptr);
    }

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
    removeTextNodes (copy); // value trees have none
    keepOneChildPerParameter (copy, parameters);
    keepFirstOfEachAttribute (copy);
    for (auto* child : copy.getChildIterator())
        keepFirstOfEachAttribute (*child);

    DecodedState decoded;
    decoded.userTable = takeUserTable (copy);
    replaceParameterValues (copy, parameters);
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
        const auto id = child.getProperty (idAttribute()).toString();
        auto* parameter = parameters.getParameter (id);

        if (parameter != nullptr && child.hasProperty (valueAttribute()))
            stored.push_back ({ parameter, parameters.getRawParameterValue (id), (float) (double) child.getProperty (valueAttribute()) });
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

void settleOnOffParameters (juce::AudioProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
    {
        auto* onOff = dynamic_cast<juce::AudioParameterBool*> (parameter);

        if (onOff == nullptr)
            continue;

        const float exact = onOff->get() ? 1.0f : 0.0f;

        if (parameter->getValue() != exact)
            parameter->setValueNotifyingHost (exact);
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

std::optional<double> readFiniteValue (const juce::String& text)
{
    const auto value = readDecimalText (text);

    if (! value || ! std::isfinite (*value) || std::abs (*value) > (double) std::numeric_limits<float>::max())
        return std::nullopt;

    return value;
}

bool isFiniteNumberText (const juce::String& text) { return readFiniteValue (text).has_value(); }
} // namespace t617
