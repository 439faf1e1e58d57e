/*
 * Checks the window's fixed design layout through free functions of the window namespace, with no
 * state shared between tests. The row helpers split a strip into slots, shrinking them when the
 * strip is too narrow and leaving gaps for null entries. The ten cards are checked to lie inside
 * the design area without overlapping. Every control from the control map is placed exactly once
 * inside its section's card, chosen controls have pinned bounds, and the envelope pages keep their
 * slot order.
 */
#include "editor/window/ControlMap.h"
#include "editor/window/PanelLayout.h"
#include "editor/window/SizeRules.h"

#include <gtest/gtest.h>

#include <map>

using namespace window;
using C = Control;

TEST (PanelLayout, RowSlotsShrinkWhenTheWidthRunsOut)
{
    // The fourth slot ends on the row's right edge (789 + 57 = 846 = 600 + 246) and is narrower
    // than the 63 asked. In the seven-slot row, 7 × 57 = 399 exceeds 396, so the last slot gets
    // 396 − 6 × 57 = 54. In a 100-wide row of three 60s, the second slot gets the 40 left and the
    // third gets nothing.
    const auto vcf = rowSlots ({ 600, 402, 246, 76 }, 4, 63);
    EXPECT_EQ (vcf[3], juce::Rectangle<int> (789, 402, 57, 76));
    const auto env = rowSlots ({ 22, 712, 396, 76 }, 7, 57);
    EXPECT_EQ (env[6].getWidth(), 54);
    const auto over = rowSlots ({ 0, 0, 100, 10 }, 3, 60);
    EXPECT_EQ (over[1].getWidth(), 40);
    EXPECT_EQ (over[2].getWidth(), 0);

    // A null entry leaves the gap of its slot.
    juce::Component a, b;
    // Slots of 70 sit side by side from x = 10, so b lands at 10 + 2 × 70 = 150. The null entry's
    // slot, from 80 to 150, stays empty, and every slot keeps the row's height of 50.
    layoutRow ({ 10, 20, 300, 50 }, { &a, nullptr, &b }, 70);
    EXPECT_EQ (a.getBounds(), juce::Rectangle<int> (10, 20, 70, 50));
    EXPECT_EQ (b.getBounds(), juce::Rectangle<int> (150, 20, 70, 50));
}

TEST (PanelLayout, TenCardsInOrder)
{
    const auto& cards = panelCards();
    ASSERT_EQ (cards.size(), 10u);
    // The first title holds a non-ASCII character, given as UTF-8 bytes so the comparison does not
    // depend on the source file's encoding.
    EXPECT_EQ (cards[0].title, juce::String::fromUTF8 ("WAVE A \xc2\xb7 WAVES OSC"));
    EXPECT_TRUE (cards[2].title.isEmpty());
    EXPECT_EQ (cards[5].title, "VOICE");
    EXPECT_EQ (cards[9].bounds, juce::Rectangle<int> (994, 574, 238, 218));

    const juce::Rectangle<int> design (0, 0, designWidth, designHeight);
    // The inner loop starts at i + 1, so each pair of cards is tested once for overlap.
    for (size_t i = 0; i < cards.size(); ++i)
    {
        EXPECT_TRUE (design.contains (cards[i].bounds));
        for (size_t j = i + 1; j < cards.size(); ++j)
            EXPECT_FALSE (cards[i].bounds.intersects (cards[j].bounds)) << i << " and " << j;
    }
}

// Every control the window places sits inside the card of its section (the
// header and the keyboard row sit outside the cards).
TEST (PanelLayout, EveryControlSitsInItsCard)
{
    // Maps each section to its position in panelCards(); the order the previous test pins is what
    // makes these indices right.
    const std::map<Card, int> cardIndex { { Card::waveA, 0 }, { Card::waveB, 1 }, { Card::centre, 2 },
                                          { Card::analog, 3 }, { Card::vcf, 4 }, { Card::voice, 5 },
                                          { Card::envelopes, 6 }, { Card::vibrato, 7 }, { Card::modLfo, 8 },
                                          { Card::fx, 9 } };
    std::map<Control, int> placed;
    for (const auto& p : placements())
    {
        ++placed[p.control];
        EXPECT_FALSE (p.bounds.isEmpty()) << (int) p.control;
        const auto card = entryOf (p.control).card;
        // Controls whose card has no entry here, the header and the keyboard row, only need to
        // stay inside the design area.
        if (auto it = cardIndex.find (card); it != cardIndex.end())
            EXPECT_TRUE (panelCards()[(size_t) it->second].bounds.contains (p.bounds))
                << (int) p.control << " at " << p.bounds.toString();
        else
            EXPECT_TRUE (juce::Rectangle<int> (0, 0, designWidth, designHeight).contains (p.bounds));
    }

    // The counts come from the placements above. Every control in the map must be placed exactly
    // once, except wtModeChoice, which the window never places.
    for (const auto& entry : controlMap())
        EXPECT_EQ (placed[entry.control], entry.control == C::wtModeChoice ? 0 : 1) << (int) entry.control;
}

TEST (PanelLayout, ChosenBounds)
{
    struct Case { Control c; juce::Rectangle<int> r; };
    // These values agree with the row helpers. fltEnvKnob is the vcf row's fourth slot from the
    // first test. ampVelKnob sits at 22 + 4 × 57 = 250 in the envelope row, and modPitchKnob sits
    // at 22 + 6 × 57 = 364 with the shrunk width of 54.
    const Case cases[] {
        { C::presetBox, { 330, 16, 248, 26 } },
        { C::waLevelKnob, { 228, 174, 70, 78 } },
        { C::wbFineKnob, { 1082, 252, 70, 78 } },
        { C::wbInvChip, { 1132, 332, 89, 24 } },
        { C::anFineKnob, { 333, 400, 63, 76 } },
        { C::driftKnob, { 329, 476, 63, 76 } },
        { C::fltEnvKnob, { 789, 402, 57, 76 } },
        { C::mwCutKnob, { 789, 478, 57, 76 } },
        { C::bendRangeKnob, { 1150, 432, 69, 76 } },
        { C::ampVelKnob, { 250, 712, 57, 76 } },
        { C::filterPageVelKnob, { 307, 712, 57, 76 } },
        { C::modPitchKnob, { 364, 712, 54, 76 } },
        { C::l1AmpKnob, { 746, 704, 50, 76 } },
        { C::rvDampKnob, { 1148, 634, 72, 76 } },
        { C::l2DivKnob, { 861, 662, 80, 80 } },
        { C::about, { 0, 0, 1240, 880 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (boundsOf (c.c), c.r) << (int) c.c;
}

TEST (PanelLayout, EnvelopePagesLeaveTheirFreeSlotsEmpty)
{
    using Slots = std::vector<std::optional<Control>>;
    // Each page has seven slots; std::nullopt marks a free slot, which stays an empty gap in the
    // row. Copying into a vector of optionals lets the pages compare whatever container they come
    // in.
    const auto& pages = envelopePages();
    EXPECT_EQ (Slots (pages[0].begin(), pages[0].end()),
               (Slots { C::ampAKnob, C::ampDKnob, C::ampSKnob, C::ampRKnob, C::ampVelKnob, std::nullopt, std::nullopt }));
    EXPECT_EQ (Slots (pages[1].begin(), pages[1].end()),
               (Slots { C::fltAKnob, C::fltDKnob, C::fltSKnob, C::fltRKnob, C::filterPageEnvKnob, C::filterPageVelKnob,
                        std::nullopt }));
    EXPECT_EQ (Slots (pages[2].begin(), pages[2].end()),
               (Slots { C::modAKnob, C::modDKnob, C::modSKnob, C::modRKnob, C::modPageWaEnvPosKnob, C::modPageWbEnvPosKnob,
                        C::modPitchKnob }));
}
