// The headless helpers themselves: a painted image shows what paint drew, mouse
// events arrive in JUCE's order, and repaints are counted.
#include "editor/EditorTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Fills itself red and logs each press with its click count, each release and each double-click,
// so a test can compare what arrived with JUCE's order.
struct Recorder : juce::Component
{
    std::vector<juce::String> events;
    int repaintsAsked = 0;

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::red); }
    void mouseDown (const juce::MouseEvent& e) override { events.push_back ("down" + juce::String (e.getNumberOfClicks())); }
    void mouseUp (const juce::MouseEvent&) override { events.push_back ("up"); }
    void mouseDoubleClick (const juce::MouseEvent&) override { events.push_back ("double"); }
};
} // namespace

TEST (EditorTestSupport, PaintsIntoAnImageAtAScale)
{
    Recorder c;
    c.setSize (10, 8);
    // At scale 2 a 10 x 8 component gives a 20 x 16 image, and pixel (15, 10) lies inside it, so
    // it must hold the red that paint filled.
    const auto image = cantavel::test::paintToImage (c, 2.0f);
    EXPECT_EQ (image.getWidth(), 20);
    EXPECT_EQ (image.getHeight(), 16);
    EXPECT_EQ (image.getPixelAt (15, 10), juce::Colours::red);
}

TEST (EditorTestSupport, DoubleClickArrivesInJuceOrder)
{
    Recorder c;
    c.setSize (10, 10);
    cantavel::test::MouseDriver mouse (c);
    mouse.doubleClick ({ 5.0f, 5.0f });
    // The second press carries a click count of 2, and the double-click comes before the last
    // release.
    EXPECT_EQ (c.events, (std::vector<juce::String> { "down1", "up", "down2", "double", "up" }));
}

TEST (EditorTestSupport, CountsRepaints)
{
    Recorder c;
    c.setSize (10, 10);
    // The counter clears its record after making the component visible, so the count starts at
    // zero.
    cantavel::test::RepaintCounter repaints (c);
    EXPECT_EQ (repaints.count(), 0);
    c.repaint();
    c.repaint (0, 0, 2, 2);
    // One whole repaint and one partial repaint are two requests, hence two recorded areas.
    EXPECT_EQ (repaints.count(), 2);
}
