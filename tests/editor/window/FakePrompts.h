// Prompts that record what was asked and keep the answer for the test to give
// (or to give after the asker is gone). The state is shared, so a test keeps
// reading it after handing the prompts to their owner.
#pragma once

#include "editor/window/PresetFileDialogs.h"

#include <functional>
#include <memory>
#include <utility>

namespace cantavel::test
{
struct FakePrompts : window::Prompts
{
    struct State
    {
        int questions = 0, notes = 0, textRequests = 0;
        juce::String lastTitle, lastMessage, lastYesText;
        std::function<void (bool)> pending;
        std::function<void (const juce::String&)> pendingText;

        // Gives the pending answer once.
        void answer (bool yes) { std::exchange (pending, nullptr) (yes); }
        void answerText (const juce::String& text) { std::exchange (pendingText, nullptr) (text); }
    };
    std::shared_ptr<State> state = std::make_shared<State>();

    void confirm (const juce::String& title, const juce::String& message, const juce::String& yesText,
                  std::function<void (bool)> answer) override
    {
        ++state->questions;
        state->lastTitle = title;
        state->lastMessage = message;
        state->lastYesText = yesText;
        state->pending = std::move (answer);
    }
    void tell (const juce::String& title, const juce::String& message) override
    {
        ++state->notes;
        state->lastTitle = title;
        state->lastMessage = message;
    }
    void askText (const juce::String& title, const juce::String& message, const juce::String&, const juce::String&,
                  std::function<void (const juce::String&)> onText) override
    {
        ++state->textRequests;
        state->lastTitle = title;
        state->lastMessage = message;
        state->pendingText = std::move (onText);
    }
};
} // namespace cantavel::test
