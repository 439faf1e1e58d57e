// The editor window's own picture, in design units: background, screw heads,
// header texts, voice counter, the cards, the analog selectors' captions and the
// voice-mode hint, painted in that order. The window's paint() sets the design
// transform and calls paintPanel; the geometry of each step is a function the
// tests check without painting. Message thread.
#pragma once

#include "editor/window/PanelLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace window
{
// What the picture depends on besides the tables.
struct PanelPaintState
{
    int voiceCount = 0;
    int engine = 0;     // "engine", rounded
    int voiceMode = 0;  // "voiceMode", rounded
};

void paintPanel (juce::Graphics& g, const std::vector<PanelCard>& cards, const PanelPaintState& state);

// The same picture in two layers: what never changes (background, screws, header
// texts, cards, captions) and what the timer changes (the voice counter, the
// voice-mode hint). They do not overlap, so painting them apart keeps the order.
// The live layer skips a part that lies outside the clip: a repaint of a view's
// box lays out no text of the window's.
void paintStaticLayer (juce::Graphics& g, const std::vector<PanelCard>& cards);
void paintLiveLayer (juce::Graphics& g, const std::vector<PanelCard>& cards, const PanelPaintState& state);

// Paints the panel into a window of the given width, the static layer from an
// image kept at the window's pixel size: a full repaint at 2480 wide is then a
// copy plus the live layer, and a repaint of the counter's box copies only that
// box. The image is redrawn when the width or the cards change.
class PanelBackdrop
{
public:
    void paint (juce::Graphics& g, int windowWidth, const std::vector<PanelCard>& cards, const PanelPaintState& state);

private:
    juce::Image cache;
    std::vector<juce::Rectangle<int>> cachedCards;
};

inline constexpr std::array<juce::Point<float>, 4> screwCentres { { { 6.0f, 6.0f }, { 1234.0f, 6.0f },
                                                                   { 6.0f, 874.0f }, { 1234.0f, 874.0f } } };

// The counter's number colour: accent while voices sound, dim otherwise.
juce::Colour voiceCountColour (int voiceCount);

// The three caption bands "SUB", "PWM", "HPF", from the top of the area, each at
// most 20 high with gaps of 4, never past the area's bottom.
std::array<juce::Rectangle<float>, 3> analogCaptionBands (juce::Rectangle<float> area);
inline constexpr std::array<const char*, 3> analogCaptions { "SUB", "PWM", "HPF" };

// The hint text for a rounded "voiceMode" value, clamped to the five modes.
juce::String voiceModeHint (int voiceMode);

// Where the hint goes in a card: the bottom of the card's body, at most 34 high.
juce::Rectangle<float> voiceModeHintArea (juce::Rectangle<int> card);

// What a change of the hint repaints, in design units: the hint's area in the
// VOICE card with a unit to spare for the glyphs' soft edges; empty without
// that card.
juce::Rectangle<int> voiceModeHintBox (const std::vector<PanelCard>& cards);

// The hint is drawn only in the VOICE card and only outside the T617 engine,
// whose program controls take its place.
bool drawsVoiceModeHint (const PanelCard& card, int engine);
} // namespace window
