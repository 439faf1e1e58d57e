// Test helpers for the section views: the parameter tree with plain-value
// access, and a check that a drag left every begun gesture ended.
#pragma once

#include "editor/EditorTestSupport.h"
#include "ParameterTreeHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace cantavel::test
{
// The instrument's parameter tree without an engine (or a partial one, to show
// how a view copes with a parameter the tree lacks), with plain-value access.
struct ViewParameters : ParameterTreeHost
{
    using ParameterTreeHost::ParameterTreeHost;

    // Float parameters named by `ids`, range 0..1, default 0.5.
    static juce::AudioProcessorValueTreeState::ParameterLayout partialLayout (std::initializer_list<const char*> ids)
    {
        juce::AudioProcessorValueTreeState::ParameterLayout layout;
        for (auto* id : ids)
            layout.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 1 }, id,
                                                                     juce::NormalisableRange<float> (0.0f, 1.0f), 0.5f));
        return layout;
    }

    float plain (const char* id) { return param (id).convertFrom0to1 (param (id).getValue()); }
    float normalised (const char* id) { return param (id).getValue(); }
    void setPlain (const char* id, float v) { param (id).setValueNotifyingHost (param (id).convertTo0to1 (v)); }
    void setNormalised (const char* id, float v) { param (id).setValueNotifyingHost (v); }
};

// One outside change and the number of repaints the next refresh must ask for.
struct RefreshStep
{
    const char* what;
    std::function<void()> change;
    int repaints;
};

// The first refresh after construction repaints once (it shows the current
// values); then each step's change is followed by a refresh and a count.
inline void expectRefreshRepaints (juce::Component& view, const std::function<void()>& refresh,
                                   const std::vector<RefreshStep>& steps)
{
    RepaintCounter repaints (view);
    refresh();
    EXPECT_EQ (repaints.count(), 1) << "the first refresh";
    for (const auto& step : steps)
    {
        repaints.reset();
        step.change();
        refresh();
        EXPECT_EQ (repaints.count(), step.repaints) << step.what;
    }
}

// Exactly `expectedGestures` gestures, all ended, none nested in another.
inline void expectGesturesClosed (const GestureCounter& counter, int expectedGestures, const char* what)
{
    EXPECT_EQ (counter.begins, expectedGestures) << what;
    EXPECT_EQ (counter.ends, expectedGestures) << what;
    EXPECT_LE (counter.deepest, 1) << what << ": nested gestures";
}
} // namespace cantavel::test
