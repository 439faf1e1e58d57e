#include "editor/EditorTestSupport.h"
#include "editor/about/AboutOverlay.h"
#include "editor/theme/LookAndFeel.h"
#include "editor/theme/Palette.h"

#include <gtest/gtest.h>

using namespace cantavel::test;
using about::AboutOverlay;

namespace
{
// An overlay whose browser and clipboard only record.
class AboutOverlayTest : public ::testing::Test
{
protected:
    AboutOverlayTest()
    {
        theme::useEditorFont();
        overlay.setActions ({ [this] (const juce::URL& url) { opened.add (url.toString (false)); },
                              [this] (const juce::String& text) { copied.add (text); } });
        show (1240, 880);
    }

    void show (int width, int height)
    {
        overlay.setBounds (0, 0, width, height);
        overlay.setVisible (true);
    }

    // A position given from the box's top-left corner.
    juce::Point<float> inBox (float x, float y) const { return overlay.getBoxArea().getPosition() + juce::Point<float> (x, y); }

    AboutOverlay overlay;
    juce::StringArray opened, copied;
};
} // namespace

TEST_F (AboutOverlayTest, BeforeTheFirstPaintEveryClickHides)
{
    for (const auto& p : { juce::Point<float> (5, 5), inBox (300, 218), inBox (300, 480) })
    {
        overlay.setVisible (true);
        MouseDriver (overlay).click (p);
        EXPECT_FALSE (overlay.isVisible()) << p.toString();
    }
    EXPECT_TRUE (opened.isEmpty());
    EXPECT_TRUE (copied.isEmpty());
}

// Every kind of click, at the design size and in a bigger component, where the
// box stays 600 x 500 and centred and the clicks follow it.
TEST_F (AboutOverlayTest, ClicksAfterAPaintOpenCopyOrHide)
{
    const auto rows = about::infoRowContents();
    const auto cells = about::linkRowContents();
    struct Click
    {
        float x, y;
        juce::String opens, copies, status;  // status after the click, from a fresh "Version" copy
        bool staysVisible;
    };
    const juce::String versionCopied = "Version copied to clipboard";
    const std::vector<Click> clicks {
        { 300, 218, rows[0].url, {}, versionCopied, true },              // "Website": opens, status unchanged
        { 60, 246, {}, rows[1].text, "Version copied to clipboard", true },
        { 540, 274, {}, rows[2].text, "License copied to clipboard", true },
        { 51, 291, {}, rows[3].text, "Report copied to clipboard", true },  // the pill's top edge
        { 190, 390, cells[0].url, {}, versionCopied, true },
        { 300, 368, cells[1].url, {}, versionCopied, true },
        { 464.9f, 425.9f, cells[2].url, {}, versionCopied, true },
        { 300, 483, about::siteAddress, {}, versionCopied, true },
        { 300, 40, {}, {}, {}, false },    // title
        { 300, 140, {}, {}, {}, false },   // credit
        { 300, 195, {}, {}, {}, false },   // heading
        { 300, 231, {}, {}, {}, false },   // gap between rows
        { 49, 218, {}, {}, {}, false },    // left of a row
        { 300, 327, {}, {}, {}, false },   // hint line
        { 300, 360, {}, {}, {}, false },   // "Follow"
        { 100, 400, {}, {}, {}, false },   // beside the cells
        { 149, 483, {}, {}, {}, false },   // beside the web address
        { -20, -20, {}, {}, {}, false },   // backdrop
    };

    for (const auto& size : { juce::Point<int> (1240, 880), juce::Point<int> (1700, 1111) })
    {
        for (const auto& c : clicks)
        {
            show (size.x, size.y);
            paintToImage (overlay);
            MouseDriver mouse (overlay);
            mouse.click (inBox (60, 246)); // the "Version" row
            opened.clear();
            copied.clear();

            const auto at = inBox (c.x, c.y);
            mouse.move (at);
            EXPECT_EQ (overlay.getMouseCursor() == juce::MouseCursor::PointingHandCursor, c.staysVisible)
                << c.x << ", " << c.y;
            mouse.click (at);
            const auto where = juce::String (c.x) + ", " + juce::String (c.y) + " in " + size.toString();
            EXPECT_EQ (overlay.isVisible(), c.staysVisible) << where;
            EXPECT_EQ (opened.joinIntoString ("|"), c.opens) << where;
            EXPECT_EQ (copied.joinIntoString ("|"), c.copies) << where;
            EXPECT_EQ (overlay.getStatusText(), c.status) << where;
        }
    }
}

TEST_F (AboutOverlayTest, TheStatusReplacesTheHintUntilTheOverlayHides)
{
    // The hint line's pixels at the status's first letters, where the hint has none
    // (the status line is wider than the hint).
    const auto hintInk = [&]
    {
        const auto image = paintToImage (overlay);
        const auto line = overlay.getBoxArea().toNearestInt().getPosition() + juce::Point<int> (0, 318);
        int ink = 0;
        for (int x = 30; x < 570; ++x)
            for (int y = 4; y < 14; ++y)
                ink += image.getPixelAt (line.x + x, line.y + y).getBrightness() > 0.4f ? 1 : 0;
        return ink;
    };

    const auto withHint = hintInk();
    EXPECT_GT (withHint, 0);
    MouseDriver mouse (overlay);
    mouse.click (inBox (300, 246));
    EXPECT_EQ (overlay.getStatusText(), "Version copied to clipboard");
    const auto withStatus = hintInk();
    EXPECT_NE (withStatus, withHint);

    mouse.click (inBox (300, 274));
    EXPECT_EQ (overlay.getStatusText(), "License copied to clipboard");

    mouse.click (inBox (5, 5));
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_TRUE (overlay.getStatusText().isEmpty());
    overlay.setVisible (true);
    EXPECT_EQ (hintInk(), withHint);
}

TEST_F (AboutOverlayTest, PaintsWithThePalette)
{
    for (const auto& size : { juce::Point<int> (1240, 880), juce::Point<int> (1600, 1000) })
    {
        show (size.x, size.y);
        const auto image = paintToImage (overlay);
        const auto box = overlay.getBoxArea().toNearestInt().getPosition();
        const auto at = [&] (int x, int y) { return image.getPixelAt (box.x + x, box.y + y); };

        const auto backdrop = image.getPixelAt (3, 3);
        EXPECT_EQ (backdrop.getAlpha(), (juce::uint8) juce::roundToInt (0.62f * 255.0f));
        EXPECT_EQ (backdrop.getBrightness(), 0.0f);
        EXPECT_EQ (at (20, 250), theme::Palette::panel);
        EXPECT_EQ (at (52, 218), theme::Palette::inset);   // a row's pill, left of its label
        EXPECT_EQ (at (300, 232), theme::Palette::panel);  // the gap between two rows

        // The icons: a colour of the palette around their initial.
        EXPECT_EQ (at (135 + 40, 368 + 18), theme::Palette::waveB);
        EXPECT_EQ (at (245 + 55, 368 + 4), theme::Palette::vcf);
        EXPECT_EQ (at (355 + 40, 368 + 4), theme::Palette::envelopes);
    }
}
