// What the window tests share: a processor, the pinned font, and an editor
// opened on it with a clock the test moves.
#pragma once

#include "editor/EditorTestSupport.h"
#include "editor/T617Editor.h"
#include "editor/theme/LookAndFeel.h"
#include "processor/T617Processor.h"

#include <gtest/gtest.h>

namespace cantavel::test
{
inline uint32_t fakeNowMs = 100000;
inline uint32_t fakeClock() { return fakeNowMs; }

class EditorWindowTest : public ::testing::Test
{
protected:
    EditorWindowTest() { theme::useEditorFont(); }

    T617Editor& open()
    {
        editor = std::make_unique<T617Editor> (processor, &fakeClock);
        return *editor;
    }

    juce::Component& component (window::Control control)
    {
        auto* c = editor->componentFor (control);
        if (c == nullptr)
            ADD_FAILURE() << "no component for control " << (int) control;
        return c != nullptr ? *c : *editor;
    }

    void setPlain (const juce::String& id, float value)
    {
        auto* p = processor.parameters.getParameter (id);
        ASSERT_NE (p, nullptr) << id;
        p->setValueNotifyingHost (p->convertTo0to1 (value));
    }

    T617Processor processor;
    std::unique_ptr<T617Editor> editor;
};
} // namespace cantavel::test
