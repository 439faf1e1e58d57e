// A rotary knob with a caption below it, bound to one parameter through JUCE's
// slider attachment. theme::LookAndFeel draws the ring and body; the knob draws
// the caption, which shows the value text while hovered or dragged. An ID that
// names no parameter gives a knob that moves but binds to nothing.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The knob's slider. JUCE sends a double-click while the second press's drag, and
// with it the host's change gesture, is open; its own reset would open a second,
// nested gesture, which JUCE itself warns against. This one resets inside the
// open gesture instead.
class KnobSlider : public juce::Slider
{
public:
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void startedDragging() override { ++openDrags; }
    void stoppedDragging() override { --openDrags; }

private:
    int openDrags = 0;
};

class Knob : public juce::Component, public juce::SettableTooltipClient, public juce::Slider::Listener
{
public:
    Knob (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID, const juce::String& caption,
          juce::Colour accent);
    ~Knob() override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    KnobSlider slider;

    bool isShowingValue() const { return (hovering || dragging) && parameter != nullptr; }
    juce::String captionText() const;

private:
    juce::RangedAudioParameter* parameter = nullptr;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
    juce::String label;
    bool hovering = false;
    bool dragging = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Knob)
};
