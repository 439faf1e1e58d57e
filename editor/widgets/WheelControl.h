// A pitch or modulation wheel. It has no attachment: it reads its parameter when
// it paints, writes it inside change gestures of its own, and merges the live
// MIDI wheel position the processor publishes. The editor's 30 Hz timer calls
// refresh() so outside changes reach the screen. The pitch wheel (bipolar,
// -1..1) springs back to 0 on release; the modulation wheel (0..1) stays.
// An ID that names no parameter gives a wheel that shows 0 and writes nothing.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

class WheelControl : public juce::Component, public juce::SettableTooltipClient
{
public:
    WheelControl (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID, bool isBipolar,
                  std::function<float()> live, const juce::String& caption);
    ~WheelControl() override;

    // The value the wheel shows: parameter and live position merged.
    float displayValue() const;
    // Repaints when the shown value moved by more than 0.0001 since the last time.
    void refresh();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    float plainValue() const;
    float liveOrZero() const;
    void write (float plain);
    void releaseWheel();

    juce::RangedAudioParameter* parameter = nullptr;
    bool bipolar = false;
    std::function<float()> liveValue;
    juce::String label;
    float dragStartValue = 0.0f;
    float lastShownValue = -9.0f; // outside every display value: the first refresh repaints
    bool gestureOpen = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WheelControl)
};
