// Draws the editor through a picture of its own and redraws it no more than a
// tenth of the time: after a redraw that took d milliseconds, the next one waits
// until 10 d have passed since the first began. Until then the picture as it
// stands is shown and the changed areas wait, gathered, for one redraw.
//
// Why: a plug-in window draws on the host's thread, inside the host's call that
// lets the plug-in run its messages. JUCE's VST2 host holds its lock on the
// plug-in for that call, and takes the same lock for every parameter it sets or
// reads, so while the editor redraws, a host playing automation waits. When
// automation moves every control at once, a full redraw takes several
// milliseconds; without pacing the editor would redraw on every call and keep
// the host waiting most of the time. A redraw of a knob being dragged takes a
// fraction of a millisecond and holds the next back by no more than nine times
// that; only redraws of most of the window come further apart.
//
// Install with Component::setCachedComponentImage on the component to pace; it
// covers the component and all its children. Message thread only.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace window
{
// Milliseconds, fractional: the redraws to pace are short.
using HiResClock = double (*)();

// The redraw share: a redraw that took `drawMs` from `startMs` lets the next
// one start no sooner than this.
double nextRedrawAllowedAt (double startMs, double drawMs);

class PacedRedraw : public juce::CachedComponentImage, private juce::Timer
{
public:
    explicit PacedRedraw (juce::Component& owner, HiResClock clock = &juce::Time::getMillisecondCounterHiRes);

    void paint (juce::Graphics&) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>& area) override;
    void releaseResources() override;

    // What is changed and not yet redrawn (for tests).
    const juce::RectangleList<int>& pendingArea() const noexcept { return pending; }

private:
    bool mayRedrawNow() const;
    void holdBack();
    void timerCallback() override;

    juce::Component& owner;
    HiResClock now;
    juce::Image picture;
    juce::RectangleList<int> pending;
    double redrawAllowedAt = 0.0;
    bool releasing = false; // the timer passing the held-back area on
};
} // namespace window
