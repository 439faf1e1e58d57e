// The oscilloscope of the editor's header: the instrument's latest output from
// the processor's 8192-sample ring, triggered on a rising zero crossing and
// scaled to its peak. It keeps no state but the snapshot it paints from; the
// editor repaints it on every timer tick. Message thread only.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class T617Processor;

class Scope : public juce::Component
{
public:
    explicit Scope (T617Processor& processor);

    void paint (juce::Graphics&) override;

private:
    T617Processor& processor;
    std::vector<float> snapshot;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Scope)
};
