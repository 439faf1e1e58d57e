/*
 * Records every parameter's value at the outermost before(), flags each one that differs at the
 * matching outermost after(), and later resends the flagged values to listeners from the async
 * callback, clearing each flag as it reads it.
 */
#include "processor/HostParameterEcho.h"

namespace t617
{
HostParameterEcho::HostParameterEcho (juce::AudioProcessor& p) : processor (p) {}

HostParameterEcho::~HostParameterEcho() { cancelPendingUpdate(); }

void HostParameterEcho::before()
{
    // Only the outermost call records; nested calls just count depth.
    if (depth++ > 0)
        return;

    const auto& parameters = processor.getParameters();

    if (moved == nullptr) // the parameters are all there once a program can change
    {
        count = (size_t) parameters.size();
        moved = std::make_unique<std::atomic<bool>[]> (count);
        valuesBefore.resize (count);
    }

    for (size_t i = 0; i < count; ++i)
        valuesBefore[i] = parameters[(int) i]->getValue();
}

void HostParameterEcho::after()
{
    // An after() with no open before() is ignored, and only the last closing call compares.
    if (depth == 0 || --depth > 0)
        return;

    const auto& parameters = processor.getParameters();
    bool any = false;

    for (size_t i = 0; i < count; ++i)
    {
        if (parameters[(int) i]->getValue() != valuesBefore[i])
        {
            moved[i].store (true);
            any = true;
        }
    }

    if (any)
        triggerAsyncUpdate();
}

void HostParameterEcho::handleAsyncUpdate()
{
    const auto& parameters = processor.getParameters();

    for (size_t i = 0; i < count; ++i)
        if (moved[i].exchange (false))
            parameters[(int) i]->sendValueChangedMessageToListeners (parameters[(int) i]->getValue());
}
} // namespace t617
