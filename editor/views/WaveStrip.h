// The wave strip at the top of a wavetable oscillator card: up to 16 frames of
// the oscillator's current table side by side, the cells nearest the position
// highlighted, a marker at the position and, while a voice sounds, a brighter
// marker at the live position the engine reports. Clicking and dragging sets
// the oscillator's position inside one change gesture.
//
// The strip reads the processor's tables, parameters and published status; the
// editor's 30 Hz timer calls refresh, which repaints only when something shown
// changed, and only the live marker's column when nothing else did. A replaced
// table is noticed by its serial, so the strip never reads a table it no longer
// holds. Message thread only.
#pragma once

#include "editor/views/ParameterGesture.h"
#include "editor/views/StripGeometry.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

class T617Processor;

class WaveStrip : public juce::Component,
                  public juce::SettableTooltipClient
{
public:
    WaveStrip (T617Processor& processor, int oscillator, juce::Colour accent);

    void refresh();
    void setPositionFromX (float x);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    views::StripState currentState() const;
    int currentFlags() const;
    void repaintLiveMarker(); // where `last` puts it

    T617Processor* processor;
    int oscillator;
    juce::Colour accent;
    views::StripState last;

    juce::RangedAudioParameter* positionParam;
    std::atomic<float>* reverseValue;
    std::atomic<float>* flipValue;
    std::atomic<float>* invertValue;
    std::atomic<float>* liveValue;
    views::GestureSet gestures;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveStrip)
};
