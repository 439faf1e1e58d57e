// The editor's paced redraw: a redraw that took long holds the next one back
// for nine times as long, the changes gathered meanwhile reach the window in one
// redraw once it is due, and the picture shown is always what the components
// paint.
#include "editor/EditorTestSupport.h"
#include "editor/window/PacedRedraw.h"

#include <gtest/gtest.h>

namespace
{
using namespace cantavel::test;

double fakeNow = 0.0;
double fakeClock() { return fakeNow; }

// Paints one colour and takes `drawMs` of the fake clock to do it.
struct Square : juce::Component
{
    Square() { setOpaque (true); }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (colour);
        fakeNow += drawMs;
        ++paints;
    }

    void show (juce::Colour c)
    {
        colour = c;
        repaint();
    }

    juce::Colour colour = juce::Colours::red;
    double drawMs = 0.0;
    int paints = 0;
};

// What a window receives from the paced component: the areas passed up to it.
struct WindowSpy : juce::CachedComponentImage
{
    explicit WindowSpy (juce::Component& c, std::shared_ptr<juce::RectangleList<int>> a) : owner (c), asked (std::move (a)) {}
    void paint (juce::Graphics& g) override { owner.paintEntireComponent (g, false); }
    bool invalidateAll() override { return invalidate (owner.getLocalBounds()); }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        asked->add (area);
        return false;
    }
    void releaseResources() override {}
    juce::Component& owner;
    std::shared_ptr<juce::RectangleList<int>> asked;
};

// A window holding a paced panel of two squares side by side.
struct Rig
{
    Rig()
    {
        fakeNow = 1000.0;
        window.setOpaque (true);
        window.setBounds (0, 0, 200, 100);
        panel.setOpaque (true);
        panel.setBounds (0, 0, 200, 100);
        left.setBounds (0, 0, 100, 100);
        right.setBounds (100, 0, 100, 100);
        panel.addAndMakeVisible (left);
        panel.addAndMakeVisible (right);
        window.addAndMakeVisible (panel);
        window.setVisible (true);
        paced = new window::PacedRedraw (panel, &fakeClock);
        panel.setCachedComponentImage (paced);
        window.setCachedComponentImage (new WindowSpy (window, asked));
    }

    juce::Image shown() { return paintToImage (window); }

    juce::Component window, panel;
    Square left, right;
    window::PacedRedraw* paced = nullptr;
    std::shared_ptr<juce::RectangleList<int>> asked = std::make_shared<juce::RectangleList<int>>();
};

TEST (PacedRedraw, TheNextRedrawMayStartOnceTenTimesTheLastOnesTimeHasPassed)
{
    struct Case { double start, draw, allowed; };
    const Case cases[] { { 0.0, 0.0, 0.0 }, { 100.0, 2.0, 120.0 }, { 100.0, 12.0, 220.0 }, { 100.0, -1.0, 100.0 } };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ (window::nextRedrawAllowedAt (c.start, c.draw), c.allowed) << c.start << " + " << c.draw;
}

TEST (PacedRedraw, ShowsThePictureAgainWithoutDrawingWhenNothingChanged)
{
    Rig rig;
    const auto first = rig.shown();
    EXPECT_EQ (pixelAt (first, 50, 50), juce::Colours::red);
    EXPECT_EQ (rig.left.paints, 1);

    fakeNow += 1000.0;
    const auto second = rig.shown();
    EXPECT_EQ (rig.left.paints, 1);
    EXPECT_EQ (pixelAt (second, 150, 50), juce::Colours::red);
}

TEST (PacedRedraw, AQuickRedrawLetsTheNextChangeThroughAtOnce)
{
    Rig rig;
    rig.left.drawMs = rig.right.drawMs = 0.05;
    rig.shown();
    fakeNow += 2.0;
    rig.asked->clear();

    rig.right.show (juce::Colours::blue);
    EXPECT_TRUE (rig.asked->containsRectangle ({ 100, 0, 100, 100 }));
    const auto shown = rig.shown();
    EXPECT_EQ (pixelAt (shown, 150, 50), juce::Colours::blue);
    EXPECT_EQ (pixelAt (shown, 50, 50), juce::Colours::red);
    EXPECT_EQ (rig.left.paints, 1) << "only the changed square is drawn again";
}

TEST (PacedRedraw, ALongRedrawHoldsTheChangesBackAndThenPassesThemOnTogether)
{
    Rig rig;
    rig.left.drawMs = rig.right.drawMs = 5.0; // 10 ms in all: the next may start 100 ms after this one
    rig.shown();
    rig.asked->clear();

    fakeNow += 30.0;
    rig.left.show (juce::Colours::green);
    rig.right.show (juce::Colours::blue);
    EXPECT_TRUE (rig.asked->isEmpty()) << "passed on too soon";
    EXPECT_EQ (rig.paced->pendingArea().getBounds(), juce::Rectangle<int> (0, 0, 200, 100));

    // Painted meanwhile (another window's change, an exposure): the old picture.
    const auto held = rig.shown();
    EXPECT_EQ (pixelAt (held, 50, 50), juce::Colours::red);
    EXPECT_EQ (rig.left.paints, 1);

    // Once due, the gathered area reaches the window, and it is drawn once.
    fakeNow += 80.0;
    const auto until = juce::Time::getMillisecondCounter() + 2000;
    while (rig.asked->isEmpty() && juce::Time::getMillisecondCounter() < until)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    EXPECT_TRUE (rig.asked->containsRectangle ({ 0, 0, 200, 100 }));

    const auto shown = rig.shown();
    EXPECT_EQ (pixelAt (shown, 50, 50), juce::Colours::green);
    EXPECT_EQ (pixelAt (shown, 150, 50), juce::Colours::blue);
    EXPECT_EQ (rig.left.paints, 2);
    EXPECT_EQ (rig.right.paints, 2);
    EXPECT_TRUE (rig.paced->pendingArea().isEmpty());
}

TEST (PacedRedraw, ANewSizeIsDrawnAtOnce)
{
    Rig rig;
    rig.left.drawMs = 50.0;
    rig.shown();

    fakeNow += 1.0;
    rig.panel.setBounds (0, 0, 150, 100);
    rig.left.show (juce::Colours::green);
    const auto shown = rig.shown();
    EXPECT_EQ (pixelAt (shown, 50, 50), juce::Colours::green);
}
} // namespace
