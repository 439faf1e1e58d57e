/*
 * Creates the attachment only when the lookup succeeds, so callers test the result for null rather
 * than handle a missing parameter themselves.
 */
#include "editor/widgets/ParameterBinding.h"

namespace widgets
{
std::unique_ptr<juce::ParameterAttachment> bindParameter (juce::AudioProcessorValueTreeState& state,
                                                          const juce::String& parameterID,
                                                          std::function<void (float)> onPlainValue)
{
    auto* parameter = state.getParameter (parameterID);
    if (parameter == nullptr)
        return nullptr;
    auto attachment = std::make_unique<juce::ParameterAttachment> (*parameter, std::move (onPlainValue),
                                                                   state.undoManager);
    // The callback runs once here, inside the call, so any fields it touches must be ready before
    // bindParameter is called.
    attachment->sendInitialUpdate();
    return attachment;
}
} // namespace widgets
