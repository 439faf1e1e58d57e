/*
 * Renders the panel backdrop into images at several scales and samples pixels at design-space
 * points. The checks cover card fills and title accents, the margin shading and screw heads, the
 * voice counter's colour and mode hint, and the analog caption bands. A cached PanelBackdrop is
 * also compared with a direct paint. paintAt renders at a scale, at maps a design point to a
 * pixel, and near compares colours channel by channel.
 */
#include "editor/theme/Palette.h"
#include "editor/window/PanelPainting.h"
#include "editor/window/SizeRules.h"

#include <gtest/gtest.h>

using namespace window;
using P = theme::Palette;

namespace
{
juce::Image paintAt (float scale, const PanelPaintState& state)
{
    // The image is cleared to transparent. The scale transform lets paintPanel draw in design
    // coordinates whatever the image's pixel size.
    juce::Image image (juce::Image::ARGB, juce::roundToInt (designWidth * scale), juce::roundToInt (designHeight * scale), true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    paintPanel (g, panelCards(), state);
    return image;
}

juce::Colour at (const juce::Image& image, float x, float y, float scale)
{
    // A design point becomes a pixel by scaling and rounding: (4, 100) at scale 0.75 reads pixel
    // (3, 75).
    return image.getPixelAt (juce::roundToInt (x * scale), juce::roundToInt (y * scale));
}

bool near (juce::Colour a, juce::Colour b, int tolerance = 6)
{
    // Only red, green and blue are compared and alpha is ignored, each within the tolerance, which
    // defaults to 6.
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

// Whether anything other than the card's fill is drawn in an area.
bool hasInk (const juce::Image& image, juce::Rectangle<float> area, float scale)
{
    // Steps one design unit at a time; at scales above 1 this skips the pixels in between, which
    // is enough to find drawn text. A tolerance of 20 keeps slight shading of the fill from
    // counting as ink.
    for (float y = area.getY(); y < area.getBottom(); y += 1.0f)
        for (float x = area.getX(); x < area.getRight(); x += 1.0f)
            if (! near (at (image, x, y, scale), P::panel, 20))
                return true;
    return false;
}
} // namespace

TEST (PanelPainting, CardsMarksAndBackgroundAtEveryScale)
{
    for (const auto scale : { 0.75f, 1.0f, 2.0f })
    {
        const auto image = paintAt (scale, {});
        const auto& cards = panelCards();

        for (const auto& card : cards)
        {
            const auto b = card.bounds.toFloat();
            // A point 4 units above a card's bottom centre must show the plain card fill.
            EXPECT_TRUE (near (at (image, b.getCentreX(), b.getBottom() - 4, scale), P::panel)) << card.title;
            // Near the top-left corner, titled cards show their accent colour, while the untitled
            // centre card shows only its fill.
            if (card.title.isNotEmpty())
                EXPECT_TRUE (near (at (image, b.getX() + 12, b.getY() + 15, scale), card.accent)) << card.title;
            else
                EXPECT_TRUE (near (at (image, b.getX() + 12, b.getY() + 15, scale), P::panel)) << "untitled centre card";
        }

        // The margin left of the cards gets darker downwards; the screw heads are dark.
        const auto top = at (image, 4, 100, scale), bottom = at (image, 4, 780, scale);
        // Compares a point near the top of the left margin with one near the bottom, at x = 4.
        EXPECT_GT (top.getBrightness(), bottom.getBrightness());
        // The top-left corner must be within 12 per channel of the given dark colour.
        EXPECT_TRUE (near (at (image, 6, 4, scale), juce::Colour (0xff1a1d21), 12));
    }
}

TEST (PanelPainting, VoiceCounterColourAndHint)
{
    // No voices gives the dim text colour; any voice count gives the accent.
    EXPECT_EQ (voiceCountColour (0), P::textDim);
    EXPECT_EQ (voiceCountColour (3), P::accent);

    const auto voiceCard = panelCards()[5];
    EXPECT_EQ (voiceModeHintArea (voiceCard.bounds), juce::Rectangle<float> (876, 522, 344, 34));
    // The hint is drawn only on the voice card (index 5) and only for engine 0. Engine 2 and the
    // neighbouring card get none.
    EXPECT_TRUE (drawsVoiceModeHint (voiceCard, 0));
    EXPECT_FALSE (drawsVoiceModeHint (voiceCard, 2));
    EXPECT_FALSE (drawsVoiceModeHint (panelCards()[4], 0));
    // Out-of-range modes read as the nearest end: 9 gives mode 4's text and −1 gives mode 0's.
    EXPECT_EQ (voiceModeHint (4), "Unison: mono, 8 stacked voices");
    EXPECT_EQ (voiceModeHint (9), voiceModeHint (4));
    EXPECT_EQ (voiceModeHint (-1), voiceModeHint (0));

    const auto hintArea = voiceModeHintArea (voiceCard.bounds);
    // The state's second field is the engine. With 0 the hint area holds ink, and with 2 it shows
    // only card fill.
    EXPECT_TRUE (hasInk (paintAt (1.0f, { 0, 0, 4 }), hintArea, 1.0f));
    EXPECT_FALSE (hasInk (paintAt (1.0f, { 0, 2, 4 }), hintArea, 1.0f)) << "no hint under the T617 engine";

    // The counter's number: accent with voices, dim without.
    const auto digits = voiceCountArea.toFloat().withHeight (26).reduced (30, 4);
    const auto countsInk = [&] (int voices, juce::Colour colour)
    {
        const auto image = paintAt (2.0f, { voices, 0, 0 });
        // Half-unit steps at scale 2 reach every pixel of the area.
        for (float y = digits.getY(); y < digits.getBottom(); y += 0.5f)
            for (float x = digits.getX(); x < digits.getRight(); x += 0.5f)
                if (near (at (image, x, y, 2.0f), colour, 10))
                    return true;
        return false;
    };
    EXPECT_TRUE (countsInk (3, P::accent));
    EXPECT_FALSE (countsInk (0, P::accent));
    EXPECT_TRUE (countsInk (0, P::textDim));
}

TEST (PanelPainting, AnalogCaptionBandsLevelWithTheSelectors)
{
    const auto bands = analogCaptionBands (analogCaptionArea.toFloat());
    // Bands are 20 tall and start 24 apart (478, 502, 526), keeping the x and width of the caption
    // area.
    EXPECT_EQ (bands[0], juce::Rectangle<float> (81, 478, 34, 20));
    EXPECT_EQ (bands[1], juce::Rectangle<float> (81, 502, 34, 20));
    EXPECT_EQ (bands[2], juce::Rectangle<float> (81, 526, 34, 20));

    // In an area only 30 tall, the second band starts at 24 and is cut to 30 − 24 = 6. The third
    // gets no height and never passes the bottom.
    const auto squeezed = analogCaptionBands ({ 0, 0, 34, 30 });
    EXPECT_EQ (squeezed[1].getHeight(), 6.0f);
    EXPECT_EQ (squeezed[2].getHeight(), 0.0f);
    EXPECT_LE (squeezed[2].getBottom(), 30.0f);
}

// The cached backdrop gives the same picture as painting everything, follows a
// new width, and keeps the live layer live.
TEST (PanelBackdrop, SamePictureAsAFullPaintAtEveryWidth)
{
    // One backdrop serves every width and the engine sequence 0, 2, 0. Its cache must therefore
    // follow a width change and go back to an engine it drew before.
    PanelBackdrop backdrop;
    for (const auto width : { 1240, 2480, 930 })
    {
        // designScale yields an optional, dereferenced here because each of these widths has a
        // scale.
        const auto scale = *designScale (width);
        for (const auto engine : { 0, 2, 0 })
        {
            const PanelPaintState state { 3, engine, 1 };
            juce::Image cached (juce::Image::RGB, width, heightForWidth (width), true);
            {
                juce::Graphics g (cached);
                backdrop.paint (g, width, panelCards(), state);
            }
            const auto direct = paintAt (scale, state);

            // The points sample the margin, cards, the screw head and the lower right area at the
            // current width's scale. The tolerance of 2 allows only rounding differences.
            for (const auto p : { juce::Point<float> (4, 100), { 20, 70 }, { 600, 200 }, { 1000, 470 }, { 6, 4 },
                                  { 1100, 800 } })
                EXPECT_TRUE (near (at (cached, p.x, p.y, scale), at (direct, p.x, p.y, scale), 2)) << width << " " << p.toString();

            const auto hint = voiceModeHintArea (panelCards()[5].bounds);
            EXPECT_EQ (hasInk (cached, hint, scale), engine != 2) << width;
        }
    }

    juce::Image untouched (juce::Image::RGB, 10, 10, true);
    juce::Graphics g (untouched);
    // Width 0 leaves the image untouched, so its cleared black pixel remains.
    backdrop.paint (g, 0, panelCards(), {}); // a window without a size paints nothing
    EXPECT_EQ (untouched.getPixelAt (5, 5), juce::Colour (0xff000000));
}
