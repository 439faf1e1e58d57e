// The envelope view of the ENVELOPES card: one of the three ADSR envelopes
// (0 amplifier, 1 filter, 2 modulation) as a curve with three draggable nodes.
// The editor picks the envelope through selectEnvelope (its tab strip) and calls
// refresh from its 30 Hz timer; the view reads its parameters when it paints and
// writes them, normalised and clamped, inside change gestures.
//
// A drag keeps editing the envelope it began on, even when another envelope is
// selected meanwhile, and ends exactly the gestures it began; a view destroyed
// mid-drag ends them too (GestureSet), so no host gesture stays open. A
// disabled view takes no input. Message thread only.
#pragma once

#include "editor/views/EnvelopeGeometry.h"
#include "editor/views/ParameterGesture.h"
#include "editor/views/ReadoutHolder.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

class EnvelopeView : public juce::Component,
                     public juce::SettableTooltipClient,
                     public views::ReadoutHolder
{
public:
    explicit EnvelopeView (juce::AudioProcessorValueTreeState& parameterTree);

    void selectEnvelope (int index);
    int getEnvelope() const noexcept { return envelope; }
    juce::Colour getColour() const noexcept { return colour; }

    // Repaints when a parameter of the shown envelope moved by more than 1e-5.
    void refresh();

    views::EnvelopeLayout computeLayout() const;
    int hitTestNode (juce::Point<float> p) const;

    // Parameter i (0 A, 1 D, 2 S, 3 R) of the shown envelope; a missing one reads
    // 0 and is not written.
    float getNormalisedValue (int i) const;
    void setNormalisedValue (int i, float value);

    // The readout for a node: "Attack ..", "Decay ..  Sustain ..", "Release ..".
    juce::String readoutText (int node) const;
    // The line at the top where that readout shows.
    juce::Rectangle<int> getReadoutArea() const override;

    int getHoverNode() const noexcept { return hoverNode; }
    int getDragNode() const noexcept { return dragNode; }

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    juce::RangedAudioParameter* parameterOf (int env, int i) const;
    views::EnvelopeLayout layoutOf (int env) const;
    juce::Rectangle<int> readoutTextArea() const;

    juce::AudioProcessorValueTreeState* parameters;
    int envelope = 0;
    juce::RangedAudioParameter* envelopeParams[3][4] {};
    juce::Colour colour;
    int hoverNode = -1;
    int dragNode = -1;
    int dragEnvelope = 0; // the envelope the current drag edits
    float lastValues[4] {};
    views::GestureSet gestures;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopeView)
};
