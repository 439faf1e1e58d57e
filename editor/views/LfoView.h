// The LFO view of the VIBRATO LFO card: the vibrato over the first six seconds
// after note-on at its rate and shape, shaped by its delay and fade-in, with a
// flag at the end of the delay and one at the end of the fade. Dragging a flag
// writes "l1Delay" or "l1Fade" inside a change gesture; shape, rate, division and
// sync are only shown. The editor's 30 Hz timer calls refresh. Message thread only.
#pragma once

#include "editor/views/LfoCurve.h"
#include "editor/views/ParameterGesture.h"
#include "editor/views/ReadoutHolder.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

class LfoView : public juce::Component,
                public juce::SettableTooltipClient,
                public views::ReadoutHolder
{
public:
    explicit LfoView (juce::AudioProcessorValueTreeState& parameterTree);

    // Repaints when any of the six normalised values changed at all.
    void refresh();

    float timeToX (float seconds) const { return axis().timeToX (seconds); }
    float xToTime (float x) const { return axis().xToTime (x); }

    int getDragFlag() const noexcept { return dragFlag; }

    // The band at the top where the two flags' labels show, wherever the flags stand.
    juce::Rectangle<int> getReadoutArea() const override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    views::LfoAxis axis() const { return views::LfoAxis (getLocalBounds().toFloat()); }
    void drawFlag (juce::Graphics&, int flag, float seconds, const juce::String& text) const;

    juce::RangedAudioParameter* delayParam;
    juce::RangedAudioParameter* fadeParam;
    juce::RangedAudioParameter* rateParam;
    juce::RangedAudioParameter* divisionParam;
    juce::RangedAudioParameter* syncParam;
    juce::RangedAudioParameter* waveParam;
    float lastValues[6] {};
    int dragFlag = -1; // -1 none, 0 delay, 1 fade
    views::GestureSet gestures;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoView)
};
