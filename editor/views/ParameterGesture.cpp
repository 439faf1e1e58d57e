/*
 * Provides read and write helpers for RangedAudioParameter that do nothing on a null parameter,
 * plus GestureSet, which records which parameters it began change gestures on so it ends exactly
 * those. Writes drop non-finite values and clamp into range before notifying the host.
 */
#include "editor/views/ParameterGesture.h"

#include <algorithm>
#include <cmath>

namespace views
{
float readNormalised (const juce::RangedAudioParameter* parameter)
{
    return parameter != nullptr ? parameter->getValue() : 0.0f;
}

float readPlain (const juce::RangedAudioParameter* parameter)
{
    // The plain value is the normalised one converted through the parameter's range.
    return parameter != nullptr ? parameter->convertFrom0to1 (parameter->getValue()) : 0.0f;
}

void writeNormalised (juce::RangedAudioParameter* parameter, float value)
{
    if (parameter == nullptr || ! std::isfinite (value))
        return;
    // Clamped to 0..1 so an overshooting drag writes the range edge.
    parameter->setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, value));
}

void writePlain (juce::RangedAudioParameter* parameter, float plainValue)
{
    if (parameter == nullptr || ! std::isfinite (plainValue))
        return;
    const auto& range = parameter->getNormalisableRange();
    // Clamped in plain units first. For example, 25000 against a range ending at 20000 writes
    // 20000.
    writeNormalised (parameter, parameter->convertTo0to1 (juce::jlimit (range.start, range.end, plainValue)));
}

void GestureSet::begin (std::initializer_list<juce::RangedAudioParameter*> list)
{
    // Ends the previous set first, so a second begin never leaves a gesture open.
    end();
    for (auto* parameter : list)
    {
        // Null parameters and any beyond maxParameters are skipped, so count equals the gestures
        // actually begun.
        if (parameter == nullptr || count == maxParameters)
            continue;
        open[(size_t) count++] = parameter;
        parameter->beginChangeGesture();
    }
}

bool GestureSet::holds (const juce::RangedAudioParameter* parameter) const noexcept
{
    // Searches only the first count slots.
    return parameter != nullptr && std::find (open.begin(), open.begin() + count, parameter) != open.begin() + count;
}

void GestureSet::end()
{
    for (int i = 0; i < count; ++i)
        open[(size_t) i]->endChangeGesture();
    // Clears the slots so holds no longer finds ended parameters.
    open = {};
    count = 0;
}
} // namespace views
