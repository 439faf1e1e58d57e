/*
 * Paints the panel in two layers: a static one (background gradient, screws, header, cards and
 * analog captions) and a live one (voice counter and voice mode hint) drawn from PanelPaintState.
 * paintPanel draws both at design scale. PanelBackdrop keeps the static layer in an image sized to
 * the window and repaints it only when the size or the card bounds change, then draws the live
 * layer scaled over it. The live layer skips whatever lies outside the clip region, so a small
 * repaint redraws only what it touches.
 */
#include "editor/window/PanelPainting.h"

#include "editor/theme/Palette.h"
#include "editor/window/SizeRules.h"
#include "engine/ParameterChoices.h"

namespace window
{
namespace
{
using P = theme::Palette;

juce::Rectangle<float> inset (juce::Rectangle<float> r)
{
    // Moves the edges half a pixel in, so a 1-pixel stroke lies inside the rectangle; the width
    // and height shrink by 1, not below 0.
    return { r.getX() + 0.5f, r.getY() + 0.5f, juce::jmax (0.0f, r.getWidth() - 1.0f), juce::jmax (0.0f, r.getHeight() - 1.0f) };
}

void paintBackground (juce::Graphics& g)
{
    // A vertical gradient over the design height: slightly brighter at the top, darker at the
    // bottom.
    g.setGradientFill (juce::ColourGradient (P::background.brighter (0.06f), 0.0f, 0.0f,
                                             P::background.darker (0.15f), 0.0f, (float) designHeight, false));
    g.fillRect (juce::Rectangle<int> (0, 0, designWidth, designHeight));
}

void paintScrews (juce::Graphics& g)
{
    for (auto c : screwCentres)
    {
        g.setColour (juce::Colour (0xff1a1d21));
        g.fillEllipse (c.x - 3.5f, c.y - 3.5f, 7.0f, 7.0f);
        g.setColour (P::outline);
        // A slot line from lower left to upper right across each screw head.
        g.drawLine (c.x - 2.5f, c.y + 2.5f, c.x + 2.5f, c.y - 2.5f, 1.0f);
    }
}

void paintHeader (juce::Graphics& g)
{
    const auto h = headerArea;
    juce::Font title (30.0f, juce::Font::bold);
    title.setExtraKerningFactor (0.14f);
    g.setColour (P::accent);
    g.setFont (title);
    g.drawText ("CANTAVEL", h.withWidth (196), juce::Justification::centredLeft, true);

    g.setColour (P::text);
    g.setFont (juce::Font (11.0f, juce::Font::bold));
    // With headerArea at x 16 and width 280, this column starts at x 216 and is 80 wide; "HYBRID"
    // sits at its top, 8 down.
    g.drawText ("HYBRID", juce::Rectangle<int> (h.getX() + 200, h.getY() + 8, juce::jmax (0, h.getWidth() - 200),
                                                juce::jmax (0, h.getHeight() - 8)),
                juce::Justification::topLeft, false);

    g.setColour (P::textDim);
    g.setFont (juce::Font (9.5f, juce::Font::plain));
    // Same column as "HYBRID", aligned to the bottom 8 pixels higher.
    g.drawText ("WAVETABLE SYNTH", juce::Rectangle<int> (h.getX() + 200, h.getY(), 96, juce::jmax (0, h.getHeight() - 8)),
                juce::Justification::bottomLeft, false);
}

void paintVoiceCounter (juce::Graphics& g, int voiceCount)
{
    const auto r = voiceCountArea.toFloat();
    g.setColour (P::inset);
    g.fillRoundedRectangle (r, 5.0f);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawRoundedRectangle (inset (r), 5.0f, 1.0f);

    g.setColour (voiceCountColour (voiceCount));
    g.setFont (juce::Font (18.0f, juce::Font::bold));
    // The number takes the top 26 of the counter's 38 pixels; "VOICES" starts 22 down, so the two
    // overlap by 4.
    g.drawText (juce::String (voiceCount), r.withHeight (juce::jmax (0.0f, r.getHeight() - 12.0f)),
                juce::Justification::centred, false);

    g.setColour (P::textDim);
    g.setFont (juce::Font (9.5f, juce::Font::plain));
    g.drawText ("VOICES", juce::Rectangle<float> (r.getX(), r.getY() + 22.0f, r.getWidth(), juce::jmax (0.0f, r.getHeight() - 22.0f)),
                juce::Justification::centred, false);
}

void paintCard (juce::Graphics& g, const PanelCard& card)
{
    const auto r = card.bounds.toFloat();
    g.setColour (P::panel);
    g.fillRoundedRectangle (inset (r), 7.0f);
    g.setColour (P::outline);
    g.drawRoundedRectangle (inset (r), 7.0f, 1.0f);

    if (card.title.isEmpty())
        return;

    g.setColour (card.accent);
    // A 4 by 12 accent mark 10 in from the card's left and 9 down, with the title 20 in.
    g.fillRoundedRectangle (r.getX() + 10.0f, r.getY() + 9.0f, 4.0f, 12.0f, 2.0f);
    g.setColour (P::text);
    g.setFont (juce::Font (13.0f, juce::Font::bold));
    g.drawText (card.title, juce::Rectangle<float> (r.getX() + 20.0f, r.getY() + 4.0f, r.getWidth() - 30.0f, 22.0f),
                juce::Justification::centredLeft, true);
}

void paintAnalogCaptions (juce::Graphics& g)
{
    g.setColour (P::textDim);
    g.setFont (juce::Font (10.0f, juce::Font::bold));
    // With analogCaptionArea at y 478 and 74 tall, the bands start at y 478, 502 and 526, the same
    // rows as the sub wave, PWM source and HPF choices.
    const auto bands = analogCaptionBands (analogCaptionArea.toFloat());
    for (size_t i = 0; i < bands.size(); ++i)
        g.drawText (analogCaptions[i], bands[i], juce::Justification::centredLeft, false);
}

juce::Rectangle<int> hintBox (const PanelCard& card)
{
    // One pixel larger on each side than the smallest whole-pixel box around the hint area.
    return voiceModeHintArea (card.bounds).getSmallestIntegerContainer().expanded (1);
}

void paintVoiceModeHint (juce::Graphics& g, const PanelCard& card, int voiceMode)
{
    g.setColour (P::textDim);
    g.setFont (juce::Font (11.0f, juce::Font::plain));
    // At most two lines; longer text is fitted into them.
    g.drawFittedText (voiceModeHint (voiceMode), voiceModeHintArea (card.bounds).toNearestInt(),
                      juce::Justification::centredLeft, 2);
}
} // namespace

void paintStaticLayer (juce::Graphics& g, const std::vector<PanelCard>& cards)
{
    paintBackground (g);
    paintScrews (g);
    paintHeader (g);

    for (const auto& card : cards)
        paintCard (g, card);

    paintAnalogCaptions (g);
}

void paintLiveLayer (juce::Graphics& g, const std::vector<PanelCard>& cards, const PanelPaintState& state)
{
    // A repaint that does not touch the counter leaves it alone.
    if (g.clipRegionIntersects (voiceCountArea))
        paintVoiceCounter (g, state.voiceCount);

    // The hint is drawn only on the card with the voice accent, only while the engine is not the
    // T617 one, and only where the clip reaches it.
    for (const auto& card : cards)
        if (drawsVoiceModeHint (card, state.engine) && g.clipRegionIntersects (hintBox (card)))
            paintVoiceModeHint (g, card, state.voiceMode);
}

void paintPanel (juce::Graphics& g, const std::vector<PanelCard>& cards, const PanelPaintState& state)
{
    paintStaticLayer (g, cards);
    paintLiveLayer (g, cards, state);
}

void PanelBackdrop::paint (juce::Graphics& g, int windowWidth, const std::vector<PanelCard>& cards,
                           const PanelPaintState& state)
{
    const auto scale = designScale (windowWidth);
    // With no scale for this width, nothing is painted.
    if (! scale)
        return;

    std::vector<juce::Rectangle<int>> cardBounds;
    for (const auto& card : cards)
        cardBounds.push_back (card.bounds);

    const auto height = heightForWidth (windowWidth);
    // The cached layer depends only on the window size and the card bounds, so other changes reuse
    // it.
    if (cache.getWidth() != windowWidth || cache.getHeight() != height || cardBounds != cachedCards)
    {
        cache = juce::Image (juce::Image::RGB, windowWidth, height, false); // opaque: copied, not blended
        juce::Graphics cg (cache);
        cg.addTransform (juce::AffineTransform::scale (*scale));
        paintStaticLayer (cg, cards);
        cachedCards = std::move (cardBounds);
    }

    // The cache is already at window scale, so it is drawn as is; the scale is added only for the
    // live layer.
    g.drawImageAt (cache, 0, 0);
    g.addTransform (juce::AffineTransform::scale (*scale));
    paintLiveLayer (g, cards, state);
}

juce::Colour voiceCountColour (int voiceCount)
{
    // Accent colour while any voice sounds, dim at 0 or below.
    return voiceCount > 0 ? P::accent : P::textDim;
}

std::array<juce::Rectangle<float>, 3> analogCaptionBands (juce::Rectangle<float> area)
{
    std::array<juce::Rectangle<float>, 3> bands;
    for (size_t i = 0; i < bands.size(); ++i)
    {
        if (i > 0)
            area.removeFromTop (juce::jmin (area.getHeight(), 4.0f));
        bands[i] = area.removeFromTop (juce::jmin (area.getHeight(), 20.0f));
    }
    return bands;
}

juce::String voiceModeHint (int voiceMode)
{
    static const std::array<const char*, t617::VoiceMode::count> hints {
        "Poly: up to 16 voices, one per note",
        "Mono: single voice, last-note priority, legato / glide",
        "Dual: 2 voices per note (Detune / Interval / Spread)",
        "Quad: 4 voices per note for a thick, fat stack",
        "Unison: mono, 8 stacked voices",
    };
    // Out-of-range modes are clamped: -1 shows the first hint and 7 the last.
    return hints[(size_t) juce::jlimit (0, t617::VoiceMode::count - 1, voiceMode)];
}

juce::Rectangle<float> voiceModeHintArea (juce::Rectangle<int> card)
{
    // For the voice card (864, 370, 368 x 196): body 176, height 34, so the hint spans x 876 to
    // 1220 and y 522 to 556, at the bottom of the card's body.
    const auto body = juce::jmax (0, card.getHeight() - 20);
    const auto height = juce::jmin (body, 34);
    return juce::Rectangle<int> (card.getX() + 12, card.getY() + 10 + body - height, juce::jmax (0, card.getWidth() - 24),
                                 height)
        .toFloat();
}

juce::Rectangle<int> voiceModeHintBox (const std::vector<PanelCard>& cards)
{
    // Finds the voice card by its accent colour; with no such card the box is empty.
    for (const auto& card : cards)
        if (card.accent == theme::Palette::voice)
            return hintBox (card);
    return {};
}

bool drawsVoiceModeHint (const PanelCard& card, int engine)
{
    return card.accent == theme::Palette::voice && engine != t617::EngineChoice::t617;
}
} // namespace window
