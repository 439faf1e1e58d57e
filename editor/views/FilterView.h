// The filter view of the VCF card: the magnitude response of the voice filter
// for the current type, cutoff and emphasis on a logarithmic frequency axis.
// Dragging is relative to the press: left/right moves the cutoff (the plot width
// is three decades), up/down the emphasis (the plot height is its whole range).
// The view reads its parameters when it paints, writes them inside change
// gestures and learns of outside changes through refresh (the editor's 30 Hz
// timer). A disabled view takes no input. Message thread only.
#pragma once

#include "editor/views/FilterResponse.h"
#include "editor/views/ParameterGesture.h"
#include "editor/views/ReadoutHolder.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

class FilterView : public juce::Component,
                   public juce::SettableTooltipClient,
                   public views::ReadoutHolder
{
public:
    explicit FilterView (juce::AudioProcessorValueTreeState& parameterTree);

    // Repaints when the normalised cutoff, resonance or type changed at all.
    void refresh();

    static float responseDb (float f, float fc, float r, int type) { return views::filterResponseDb (f, fc, r, type); }

    // The line at the top where cutoff and emphasis show.
    juce::Rectangle<int> getReadoutArea() const override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    juce::Rectangle<int> readoutTextArea() const;

    juce::RangedAudioParameter* cutoffParam;
    juce::RangedAudioParameter* resonanceParam;
    juce::RangedAudioParameter* typeParam;
    float lastValues[3] { -1.0f, -1.0f, -1.0f };
    juce::Point<float> mouseDownPosition;
    float startCutoff = 0.0f;    // normalised, at mouse-down
    float startResonance = 0.0f; // normalised, at mouse-down
    views::GestureSet gestures;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterView)
};
