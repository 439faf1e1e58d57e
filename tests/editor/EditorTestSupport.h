// Headless helpers for editor tests: painting a component into an image, mouse
// events in the order JUCE sends them, counting a parameter's change gestures and
// counting a component's repaints, a scratch folder and a pump for the messages
// that asynchronous dialogs post. TestMain sets up JUCE's GUI initialiser.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace juce
{
// JUCE's own message pump step (juce_events); the build allows no modal loops.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace cantavel::test
{
// Delivers the messages waiting on the message queue (modal callbacks, async
// updates), at most `limit` of them.
inline void pumpMessages (int limit = 100)
{
    for (int i = 0; i < limit && juce::dispatchNextMessageOnSystemQueue (true); ++i) {}
}

// A folder of its own for a test's files, removed with everything in it.
struct TempFolder
{
    juce::TemporaryFile holder;
    juce::File folder = holder.getFile();
    TempFolder() { folder.createDirectory(); }
    ~TempFolder() { folder.deleteRecursively(); }
};

// Paints the component (and its children) into an ARGB image at the given scale
// with the software renderer.
inline juce::Image paintToImage (juce::Component& component, float scale = 1.0f)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

inline juce::Colour pixelAt (const juce::Image& image, int x, int y) { return image.getPixelAt (x, y); }

// Sends mouse events straight to a component, positions in its own coordinates,
// the way JUCE would: a click is down then up; a double-click is down, up, down
// (second click), mouseDoubleClick, up.
class MouseDriver
{
public:
    explicit MouseDriver (juce::Component& target) : component (target) {}

    void down (juce::Point<float> p, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier, int clicks = 1)
    {
        downPos = p;
        downTime = juce::Time::getCurrentTime();
        dragged = false;
        component.mouseDown (makeEvent (p, mods, clicks));
    }

    void drag (juce::Point<float> p, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        dragged = true;
        component.mouseDrag (makeEvent (p, mods, 1));
    }

    void up (juce::Point<float> p, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier, int clicks = 1)
    {
        component.mouseUp (makeEvent (p, mods, clicks));
    }

    void click (juce::Point<float> p, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        down (p, mods);
        up (p, mods);
    }

    void doubleClick (juce::Point<float> p)
    {
        const auto mods = juce::ModifierKeys::leftButtonModifier;
        down (p, mods, 1);
        up (p, mods, 1);
        down (p, mods, 2);
        component.mouseDoubleClick (makeEvent (p, mods, 2));
        up (p, mods, 2);
    }

    void move (juce::Point<float> p) { component.mouseMove (makeEvent (p, {}, 0)); }
    void enter (juce::Point<float> p) { component.mouseEnter (makeEvent (p, {}, 0)); }
    void exit (juce::Point<float> p) { component.mouseExit (makeEvent (p, {}, 0)); }

    void wheel (juce::Point<float> p, float deltaY)
    {
        juce::MouseWheelDetails details { 0.0f, deltaY, false, false, false };
        component.mouseWheelMove (makeEvent (p, {}, 0), details);
    }

private:
    juce::MouseEvent makeEvent (juce::Point<float> p, juce::ModifierKeys mods, int clicks)
    {
        return { juce::Desktop::getInstance().getMainMouseSource(), p, mods, juce::MouseInputSource::defaultPressure,
                 juce::MouseInputSource::defaultOrientation, juce::MouseInputSource::defaultRotation,
                 juce::MouseInputSource::defaultTiltX, juce::MouseInputSource::defaultTiltY, &component, &component,
                 juce::Time::getCurrentTime(), downPos, downTime, clicks, dragged };
    }

    juce::Component& component;
    juce::Point<float> downPos;
    juce::Time downTime;
    bool dragged = false;
};

// Puts a component on the desktop with the pointer over it, as the display
// server reports a pointer entering a window (the editor makes its tooltip
// window only then); takes it off the desktop again when it goes.
class PointerOverWindow
{
public:
    explicit PointerOverWindow (juce::Component& c) : component (c)
    {
        component.setVisible (true);
        component.addToDesktop (0);
        if (auto* peer = component.getPeer())
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, { 10.0f, 10.0f }, {},
                                    juce::MouseInputSource::defaultPressure,
                                    juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    }

    ~PointerOverWindow() { component.removeFromDesktop(); }

private:
    juce::Component& component;
    JUCE_DECLARE_NON_COPYABLE (PointerOverWindow)
};

// Counts begin and end of change gestures (and value changes) of one parameter;
// `deepest` is the most gestures open at once (above 1: a nested gesture).
class GestureCounter : private juce::AudioProcessorParameter::Listener
{
public:
    explicit GestureCounter (juce::AudioProcessorParameter& p) : parameter (p) { parameter.addListener (this); }
    ~GestureCounter() override { parameter.removeListener (this); }

    int begins = 0, ends = 0, changes = 0;
    int deepest = 0;

private:
    void parameterValueChanged (int, float) override { ++changes; }
    void parameterGestureChanged (int, bool starting) override
    {
        ++(starting ? begins : ends);
        deepest = std::max (deepest, begins - ends);
    }

    juce::AudioProcessorParameter& parameter;
};

// Counts repaint requests of a component without a window: JUCE reports them to
// the component's cached image, which the component owns from then on. A
// visible child's requests reach its parent's too, so a counter on a window sees
// every area that a real window would paint again, in the window's coordinates.
class RepaintCounter
{
public:
    explicit RepaintCounter (juce::Component& c)
    {
        c.setVisible (true);
        c.setCachedComponentImage (new CountingImage (record, c));
        reset();
    }

    int count() const { return (int) record->areas.size(); }
    // The requested areas, in the component's own coordinates (all of it for a
    // whole repaint).
    const std::vector<juce::Rectangle<int>>& areas() const { return record->areas; }
    void reset() { record->areas.clear(); }

private:
    struct Record
    {
        std::vector<juce::Rectangle<int>> areas;
    };

    struct CountingImage : juce::CachedComponentImage
    {
        CountingImage (std::shared_ptr<Record> r, juce::Component& c) : record (std::move (r)), owner (c) {}
        void paint (juce::Graphics&) override {}
        bool invalidateAll() override { record->areas.push_back (owner.getLocalBounds()); return true; }
        bool invalidate (const juce::Rectangle<int>& area) override { record->areas.push_back (area); return true; }
        void releaseResources() override {}
        std::shared_ptr<Record> record;
        juce::Component& owner;
    };

    std::shared_ptr<Record> record = std::make_shared<Record>();
};
} // namespace cantavel::test
