/*
 * Builds the design-space tables once, on first use, and serves them by reference. buildPlacements
 * lists the controls section by section, expanding knob rows through rowSlots so each slot matches
 * what layoutRow gives a component in the same area; envelopePages reads the control map to fill
 * the three envelope pages in map order. Several controls are given identical bounds where the
 * section comments say they share a place. boundsOf searches the placements in order and returns
 * the first match.
 */
#include "editor/window/PanelLayout.h"

#include "editor/theme/Palette.h"
#include "editor/window/ControlMap.h"

namespace window
{
namespace
{
using C = Control;
using R = juce::Rectangle<int>;

// A nullopt entry still uses up its slot, so the controls after it keep their positions and the
// gap stays.
void addRow (std::vector<Placement>& out, R area, int slot, std::initializer_list<std::optional<Control>> row)
{
    const auto slots = rowSlots (area, (int) row.size(), slot);
    size_t i = 0;
    for (const auto& c : row)
    {
        if (c.has_value())
            out.push_back ({ *c, slots[i] });
        ++i;
    }
}

// The same geometry serves both oscillator cards, offset by x; `a` picks card A's controls, else
// card B's.
void addOscillatorCard (std::vector<Placement>& out, int x, bool a)
{
    const auto pick = [a] (Control first, Control second) { return a ? first : second; };
    out.push_back ({ pick (C::waTableBox, C::wbTableBox), { x, 92, 280, 24 } });
    out.push_back ({ pick (C::waveStripA, C::waveStripB), { x, 122, 280, 46 } });
    // Four 70-wide slots fill the 280 width exactly; the three-knob row below leaves the last 70
    // unused.
    addRow (out, { x, 174, 280, 78 }, 70,
            { pick (C::waPosKnob, C::wbPosKnob), pick (C::waEnvPosKnob, C::wbEnvPosKnob),
              pick (C::waLfoPosKnob, C::wbLfoPosKnob), pick (C::waLevelKnob, C::wbLevelKnob) });
    addRow (out, { x, 252, 280, 78 }, 70,
            { pick (C::waOctKnob, C::wbOctKnob), pick (C::waSemiKnob, C::wbSemiKnob), pick (C::waFineKnob, C::wbFineKnob) });
    // Three 89-wide chips at steps of 95 leave 6-pixel gaps, the last ending at x + 279.
    out.push_back ({ pick (C::waRevChip, C::wbRevChip), { x, 332, 89, 24 } });
    out.push_back ({ pick (C::waFlipChip, C::wbFlipChip), { x + 95, 332, 89, 24 } });
    out.push_back ({ pick (C::waInvChip, C::wbInvChip), { x + 190, 332, 89, 24 } });
}

std::vector<Placement> buildPlacements()
{
    // bankPanel and about span the whole 1240 x 880 design space.
    std::vector<Placement> p {
        { C::prevPresetButton, { 300, 16, 26, 26 } },
        { C::presetBox, { 330, 16, 248, 26 } },
        { C::nextPresetButton, { 582, 16, 26, 26 } },
        { C::saveButton, { 616, 16, 52, 26 } },
        { C::loadButton, { 672, 16, 52, 26 } },
        { C::bankButton, { 728, 16, 52, 26 } },
        { C::bankPanel, { 0, 0, 1240, 880 } },
        { C::scope, { 886, 8, 146, 42 } },
        { C::bassBoostKnob, { 1036, 2, 72, 56 } },
        { C::masterKnob, { 1110, 2, 72, 56 } },
        { C::aboutButton, { 1188, 16, 46, 26 } },
        { C::pitchWheelControl, { 12, 800, 40, 72 } },
        { C::modWheelControl, { 58, 800, 40, 72 } },
        { C::keyboard, { 106, 800, 1126, 72 } },
        { C::about, { 0, 0, 1240, 880 } },
    };

    // Card A's controls start at 18, card B's at 942, each 10 inside its panel card.
    addOscillatorCard (p, 18, true);
    addOscillatorCard (p, 942, false);
    p.push_back ({ C::waveDisplay, { 324, 70, 592, 284 } });

    // ANALOG OSC
    p.push_back ({ C::anWaveChoice, { 118, 375, 180, 20 } });
    p.push_back ({ C::anRouteChoice, { 302, 375, 96, 20 } });
    addRow (p, { 18, 400, 380, 76 }, 63,
            { C::anLevelKnob, C::anPWKnob, C::anPwmKnob, C::anOctKnob, C::anSemiKnob, C::anFineKnob });
    p.push_back ({ C::subLevelKnob, { 18, 476, 63, 76 } });
    p.push_back ({ C::subWaveChoice, { 115, 478, 145, 20 } });
    p.push_back ({ C::anPwmSrcChoice, { 115, 502, 145, 20 } });
    p.push_back ({ C::anHpfChoice, { 115, 526, 145, 20 } });
    addRow (p, { 266, 476, 132, 76 }, 63, { C::noiseLevelKnob, C::driftKnob });

    // VCF
    p.push_back ({ C::fltTypeChoice, { 478, 375, 368, 20 } });
    p.push_back ({ C::fltAnalogChip, { 426, 536, 164, 22 } });
    p.push_back ({ C::filterView, { 426, 402, 164, 128 } });
    // Four 63-wide slots in 246: after three, 57 is left, so the last knob gets 57 instead of 63.
    addRow (p, { 600, 402, 246, 76 }, 63, { C::fltCutoffKnob, C::fltResoKnob, C::fltDriveKnob, C::fltEnvKnob });
    addRow (p, { 600, 478, 246, 76 }, 63, { C::fltKeyKnob, C::fltVelKnob, C::fltLfoKnob, C::mwCutKnob });

    // VOICE
    p.push_back ({ C::voiceModeChoice, { 938, 375, 284, 20 } });
    p.push_back ({ C::legatoChip, { 874, 404, 92, 22 } });
    p.push_back ({ C::keySyncChip, { 972, 404, 98, 22 } });
    p.push_back ({ C::engineChoice, { 1076, 404, 146, 22 } });
    addRow (p, { 874, 432, 348, 76 }, 69,
            { C::glideKnob, C::stackDetuneKnob, C::stackSpreadKnob, C::stackIntervalKnob, C::bendRangeKnob });
    p.push_back ({ C::romPrevButton, { 874, 514, 24, 24 } });
    p.push_back ({ C::hwProgBox, { 901, 514, 126, 24 } });
    p.push_back ({ C::romNextButton, { 1030, 514, 24, 24 } });
    p.push_back ({ C::hwTuneSlider, { 1062, 514, 150, 24 } });

    // ENVELOPES: the three pages share one row.
    p.push_back ({ C::envelopeTabs, { 148, 578, 270, 22 } });
    p.push_back ({ C::envelopeView, { 18, 606, 400, 100 } });
    // All three pages use the same row area, so each page's knob in slot i sits where the other
    // pages' knobs in slot i sit.
    for (const auto& page : envelopePages())
    {
        // Seven 57-wide slots in 396: after six, 54 is left, so the seventh slot is 54 wide.
        const auto slots = rowSlots ({ 22, 712, 396, 76 }, (int) page.size(), 57);
        for (size_t i = 0; i < page.size(); ++i)
            if (page[i].has_value())
                p.push_back ({ *page[i], slots[i] });
    }

    // VIBRATO LFO: the free and the synced rate share a place.
    p.push_back ({ C::l1SyncChip, { 728, 579, 70, 20 } });
    p.push_back ({ C::l1WaveChoice, { 556, 579, 164, 20 } });
    p.push_back ({ C::lfoView, { 446, 606, 352, 92 } });
    p.push_back ({ C::l1RateKnob, { 446, 704, 50, 76 } });
    // Same bounds as l1RateKnob, as the section comment says.
    p.push_back ({ C::l1DivKnob, { 446, 704, 50, 76 } });
    addRow (p, { 496, 704, 302, 76 }, 50,
            { C::l1DelayKnob, C::l1FadeKnob, C::l1PitchKnob, C::l1WheelKnob, C::l1CutKnob, C::l1AmpKnob });

    // MOD LFO
    p.push_back ({ C::l2WaveBox, { 826, 606, 150, 24 } });
    p.push_back ({ C::l2SyncChip, { 826, 636, 150, 22 } });
    p.push_back ({ C::l2RateKnob, { 861, 662, 80, 80 } });
    // Same bounds as l2RateKnob.
    p.push_back ({ C::l2DivKnob, { 861, 662, 80, 80 } });
    p.push_back ({ C::modLfoHint, { 826, 742, 150, 40 } });

    // FX: the pages share their places.
    p.push_back ({ C::fxTabs, { 1004, 604, 218, 22 } });
    addRow (p, { 1004, 634, 218, 76 }, 72, { C::chMixKnob, C::chRateKnob, C::chDepthKnob });
    // The reverb row takes the same three slots as the chorus row.
    addRow (p, { 1004, 634, 218, 76 }, 72, { C::rvMixKnob, C::rvSizeKnob, C::rvDampKnob });
    p.push_back ({ C::dlMixKnob, { 1004, 634, 54, 76 } });
    p.push_back ({ C::dlTimeKnob, { 1058, 634, 54, 76 } });
    // Same bounds as dlTimeKnob.
    p.push_back ({ C::dlDivKnob, { 1058, 634, 54, 76 } });
    p.push_back ({ C::dlFbKnob, { 1112, 634, 54, 76 } });
    p.push_back ({ C::dlDampKnob, { 1166, 634, 54, 76 } });
    p.push_back ({ C::chModeTiles, { 1024, 714, 180, 40 } });
    p.push_back ({ C::dlSyncChip, { 1004, 720, 106, 24 } });
    p.push_back ({ C::dlPingChip, { 1116, 720, 106, 24 } });
    return p;
}
} // namespace

const std::vector<PanelCard>& panelCards()
{
    using P = theme::Palette;
    // Painting order: the two wave cards, the untitled centre card, then the six section cards.
    static const std::vector<PanelCard> cards {
        { { 8, 62, 300, 300 }, juce::String::fromUTF8 ("WAVE A \xc2\xb7 WAVES OSC"), P::waveA },
        { { 932, 62, 300, 300 }, juce::String::fromUTF8 ("WAVE B \xc2\xb7 WAVES SUB"), P::waveB },
        { { 316, 62, 608, 300 }, {}, P::accent },
        { { 8, 370, 400, 196 }, "ANALOG OSC", P::analog },
        { { 416, 370, 440, 196 }, "VCF", P::vcf },
        { { 864, 370, 368, 196 }, "VOICE", P::voice },
        { { 8, 574, 420, 218 }, "ENVELOPES", P::envelopes },
        { { 436, 574, 372, 218 }, "VIBRATO LFO", P::vibrato },
        { { 816, 574, 170, 218 }, "MOD LFO", P::modLfo },
        { { 994, 574, 238, 218 }, "FX", P::fx },
    };
    return cards;
}

std::vector<juce::Rectangle<int>> rowSlots (juce::Rectangle<int> area, int count, int slotWidth)
{
    std::vector<juce::Rectangle<int>> slots;
    auto x = area.getX();
    auto left = area.getWidth();

    for (int i = 0; i < count; ++i)
    {
        // The width is the slot width or what is left, never below 0: 4 slots of 63 in 246 give
        // 63, 63, 63, 57; once nothing is left, later slots get 0 width while x keeps advancing.
        slots.emplace_back (x, area.getY(), juce::jlimit (0, slotWidth, left), area.getHeight());
        x += slotWidth;
        left -= slotWidth;
    }
    return slots;
}

void layoutRow (juce::Rectangle<int> area, const std::vector<juce::Component*>& components, int slotWidth)
{
    const auto slots = rowSlots (area, (int) components.size(), slotWidth);
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i] != nullptr)
            components[i]->setBounds (slots[i]);
}

const std::array<EnvelopePage, 3>& envelopePages()
{
    // The pages' knobs in map order, the free slots left empty.
    static const auto pages = []
    {
        // Each page fills its slots in the order its entries come in the control map, so any slots
        // after the last entry stay empty.
        std::array<EnvelopePage, 3> result {};
        std::array<size_t, 3> used {};
        for (const auto& entry : controlMap())
        {
            // Entries of other pages map to -1 and are skipped.
            const auto page = entry.page == Page::amp ? 0 : entry.page == Page::filter ? 1 : entry.page == Page::modEnv ? 2 : -1;
            if (page >= 0)
                result[(size_t) page][used[(size_t) page]++] = entry.control;
        }
        return result;
    }();
    return pages;
}

const std::vector<Placement>& placements()
{
    // Built once on the first call and kept for the program's life.
    static const std::vector<Placement> table = buildPlacements();
    return table;
}

juce::Rectangle<int> boundsOf (Control control)
{
    // Returns the first match; a control with no entry gets an empty rectangle.
    for (const auto& p : placements())
        if (p.control == control)
            return p.bounds;
    return {};
}
} // namespace window
