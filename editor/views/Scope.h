// The oscilloscope of the editor's header: the instrument's latest output from
// the processor's 8192-sample ring, triggered on a rising zero crossing and
// scaled to its peak. The editor's 30 Hz timer calls refresh, which repaints the
// scope's box only when the trace the ring gives now differs visibly from the
// one on screen: silence or a host that processes nothing costs no painting.
// Message thread only.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class T617Processor;

class Scope : public juce::Component
{
public:
    explicit Scope (T617Processor& processor);

    void refresh();
    void paint (juce::Graphics&) override;

private:
    // The trace the ring gives now, as heights above the centre line.
    void readTrace (std::vector<float>& heights);

    T617Processor& processor;
    std::vector<float> snapshot;
    std::vector<float> shownTrace; // as last painted, or as the pending repaint will paint it
    std::vector<float> latestTrace;
    int readPosition = -1; // the ring's write position at the last read

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Scope)
};
