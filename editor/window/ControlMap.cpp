/*
 * Builds, on first use, one table describing every editor control: its widget kind, card and page,
 * the parameter ID it binds to, its captions, accent and tooltip source. Small helpers fill a
 * ControlEntry for each kind of entry. buildControlMap pushes them in a fixed order, and
 * controlMap keeps the result in a function-local static. entryOf, knobsInCreationOrder,
 * controlsBoundTo and tabColours all read that one vector, so their answers follow its order and
 * contents.
 */
#include "editor/window/ControlMap.h"

#include "editor/theme/Palette.h"
#include "editor/window/Tooltips.h"

#include <algorithm>
#include <array>

namespace window
{
namespace
{
using P = theme::Palette;

// Reads the literal as UTF-8, so multi-byte characters in captions or tooltips stay single
// characters instead of one per byte.
juce::String utf8 (const char* text) { return juce::String (juce::CharPointer_UTF8 (text)); }

juce::StringArray texts (std::initializer_list<const char*> list)
{
    juce::StringArray result;
    for (auto* t : list)
        result.add (utf8 (t));
    return result;
}

// A knob has one caption and takes its tooltip from the parameter's name, with no text of its own.
// The braced initialiser must follow ControlEntry's member order.
ControlEntry knob (Control c, Card card, const char* id, const char* label, juce::Colour accent, Page page = Page::none)
{
    return { c, Widget::knob, card, page, id, texts ({ label }), accent, TooltipSource::parameterName, {} };
}

// A chip, segmented choice, tile row or choice box: the parameter's name as its
// tooltip unless a text of the map's own is given.
ControlEntry bound (Control c, Widget w, Card card, const char* id, juce::StringArray labels,
                   std::optional<juce::Colour> accent, const char* tip = nullptr, Page page = Page::none)
{
    // A non-null tip switches the source to the map's own text. Otherwise the tooltip text stays
    // empty and the parameter's name is used.
    return { c, w, card, page, id, std::move (labels), accent,
             tip != nullptr ? TooltipSource::text : TooltipSource::parameterName, tip != nullptr ? utf8 (tip) : juce::String() };
}

ControlEntry unbound (Control c, Widget w, Card card, juce::StringArray labels = {}, const char* tip = nullptr)
{
    // The parameter ID is null, so controlsBoundTo never returns this control, and with no tip it
    // gets no tooltip at all.
    return { c, w, card, Page::none, nullptr, std::move (labels), std::nullopt,
             tip != nullptr ? TooltipSource::text : TooltipSource::none, tip != nullptr ? utf8 (tip) : juce::String() };
}

ControlEntry hidden (ControlEntry entry)
{
    // Marks a copy of the entry as hidden at start, so it can wrap any of the helpers above.
    entry.startsHidden = true;
    return entry;
}

// The two oscillator cards are one card twice: "wb" for "wa", oscillator 1 for 0.
void addOscillatorCard (std::vector<ControlEntry>& map, int osc)
{
    // Oscillator 0 fills the WAVE A card; any other value fills WAVE B.
    const bool a = osc == 0;
    const auto card = a ? Card::waveA : Card::waveB;
    const auto accent = a ? P::waveA : P::waveB;
    // A generic lambda, so one pick serves both Control values and ID strings.
    const auto pick = [a] (auto first, auto second) { return a ? first : second; };

    map.push_back (bound (pick (Control::waTableBox, Control::wbTableBox), Widget::choiceBox, card,
                          pick ("waTable", "wbTable"), {}, std::nullopt));
    map.push_back (bound (pick (Control::waRevChip, Control::wbRevChip), Widget::toggleChip, card,
                          pick ("waRev", "wbRev"), texts ({ "Reverse" }), accent, tips::reverse));
    map.push_back (bound (pick (Control::waFlipChip, Control::wbFlipChip), Widget::toggleChip, card,
                          pick ("waFlip", "wbFlip"), texts ({ "Flip" }), accent, tips::flip));
    map.push_back (bound (pick (Control::waInvChip, Control::wbInvChip), Widget::toggleChip, card,
                          pick ("waInv", "wbInv"), texts ({ "Invert" }), accent, tips::invert));

    auto strip = unbound (pick (Control::waveStripA, Control::waveStripB), Widget::waveStrip, card);
    // unbound() takes no accent or oscillator, so both are set on the entry before it is pushed.
    strip.accent = accent;
    strip.oscillator = osc;
    map.push_back (strip);

    const std::array<std::array<const char*, 3>, 7> knobs { {
        { "waPos", "wbPos", "Position" },
        { "waEnvPos", "wbEnvPos", "Env>Pos" },
        { "waLfoPos", "wbLfoPos", "LFO>Pos" },
        { "waLevel", "wbLevel", "Level" },
        { "waOct", "wbOct", "Octave" },
        { "waSemi", "wbSemi", "Semi" },
        { "waFine", "wbFine", "Fine" },
    } };
    // This relies on the seven knob enumerators of each card being consecutive in Control, in the
    // same order as the rows above. For example, i = 3 gives firstKnob + 3 = waLevelKnob with
    // "waLevel" and "Level". Reordering either list would pair knobs with the wrong parameters.
    const auto firstKnob = (int) pick (Control::waPosKnob, Control::wbPosKnob);

    for (size_t i = 0; i < knobs.size(); ++i)
        map.push_back (knob ((Control) (firstKnob + (int) i), card, pick (knobs[i][0], knobs[i][1]), knobs[i][2], accent));
}

std::vector<ControlEntry> buildControlMap()
{
    using C = Control;
    using W = Widget;
    // Push order is the map's order, which knobsInCreationOrder and controlsBoundTo hand back
    // unchanged.
    std::vector<ControlEntry> m;

    // Preset bar, then the header's knobs.
    m.push_back (unbound (C::prevPresetButton, W::textButton, Card::header, texts ({ "<" }), tips::previousPreset));
    m.push_back (unbound (C::nextPresetButton, W::textButton, Card::header, texts ({ ">" }), tips::nextPreset));
    m.push_back (unbound (C::saveButton, W::textButton, Card::header, texts ({ "Save" }), tips::savePreset));
    m.push_back (unbound (C::loadButton, W::textButton, Card::header, texts ({ "Load" }), tips::loadPreset));
    m.push_back (unbound (C::aboutButton, W::textButton, Card::header, texts ({ "About" }), tips::about));
    m.push_back (unbound (C::bankButton, W::textButton, Card::header, texts ({ "Bank" }), tips::bank));
    m.push_back (unbound (C::presetBox, W::comboBox, Card::header));
    m.push_back (unbound (C::scope, W::scope, Card::header));

    m.push_back (knob (C::masterKnob, Card::header, "master", "Volume", P::accent));
    auto bass = knob (C::bassBoostKnob, Card::header, "bassBoost", "Bass Boost", P::analog);
    // The bass knob replaces the parameter-name tooltip with the map's own text after knob() has
    // built it.
    bass.tooltipSource = TooltipSource::text;
    bass.tooltip = tips::bassBoost;
    m.push_back (bass);

    // Both oscillator cards go in here, between the header and the centre card, so their entries
    // keep that place in the order.
    addOscillatorCard (m, 0);
    addOscillatorCard (m, 1);

    m.push_back (unbound (C::waveDisplay, W::waveDisplay, Card::centre));
    // Built and owned by the wavetable editor; listed for its parameter and its rule.
    m.push_back (bound (C::wtModeChoice, W::segmentedChoice, Card::centre, "wtMode", {}, std::nullopt));

    // ANALOG OSC.
    m.push_back (bound (C::anWaveChoice, W::segmentedChoice, Card::analog, "anWave",
                        texts ({ "Saw", "Pulse", "Tri", "Sine", "S+P" }), P::analog, tips::analogWave));
    m.push_back (bound (C::anRouteChoice, W::segmentedChoice, Card::analog, "anRoute", texts ({ "VCF", "Direct" }),
                        P::analog, tips::analogRoute));
    m.push_back (bound (C::subWaveChoice, W::segmentedChoice, Card::analog, "subWave",
                        texts ({ "Sq -1", "Sq -2", "Sin -1" }), P::analog, tips::subWave));
    m.push_back (bound (C::anPwmSrcChoice, W::segmentedChoice, Card::analog, "anPwmSrc", texts ({ "LFO", "ENV" }),
                        P::analog, tips::pwmSource));
    m.push_back (bound (C::anHpfChoice, W::segmentedChoice, Card::analog, "anHpf", texts ({ "0", "1", "2", "3" }),
                        P::analog, tips::highPass));
    m.push_back (knob (C::anLevelKnob, Card::analog, "anLevel", "Level", P::analog));
    m.push_back (knob (C::anPWKnob, Card::analog, "anPW", "PW", P::analog));
    m.push_back (knob (C::anPwmKnob, Card::analog, "anPwm", "PWM", P::analog));
    m.push_back (knob (C::anOctKnob, Card::analog, "anOct", "Octave", P::analog));
    m.push_back (knob (C::anSemiKnob, Card::analog, "anSemi", "Semi", P::analog));
    m.push_back (knob (C::anFineKnob, Card::analog, "anFine", "Fine", P::analog));
    m.push_back (knob (C::subLevelKnob, Card::analog, "subLevel", "Sub", P::analog));
    m.push_back (knob (C::noiseLevelKnob, Card::analog, "noiseLevel", "Noise", P::analog));
    m.push_back (knob (C::driftKnob, Card::analog, "drift", "Drift", P::analog));

    // VCF.
    m.push_back (bound (C::fltTypeChoice, W::segmentedChoice, Card::vcf, "fltType",
                        texts ({ "Ldr24", "LP12", "BP12", "HP12", "Notch", "T617" }), P::vcf));
    m.push_back (unbound (C::filterView, W::filterView, Card::vcf));
    m.push_back (bound (C::fltAnalogChip, W::toggleChip, Card::vcf, "fltAnalog", texts ({ "Analog Filter" }), P::vcf,
                        tips::analogFilter));
    m.push_back (knob (C::fltCutoffKnob, Card::vcf, "fltCutoff", "Cutoff", P::vcf));
    m.push_back (knob (C::fltResoKnob, Card::vcf, "fltReso", "Emphasis", P::vcf));
    m.push_back (knob (C::fltDriveKnob, Card::vcf, "fltDrive", "Drive", P::vcf));
    m.push_back (knob (C::fltEnvKnob, Card::vcf, "fltEnv", "Env Amt", P::vcf));
    m.push_back (knob (C::fltKeyKnob, Card::vcf, "fltKey", "Key Trk", P::vcf));
    m.push_back (knob (C::fltVelKnob, Card::vcf, "fltVel", "Velocity", P::vcf));
    m.push_back (knob (C::fltLfoKnob, Card::vcf, "fltLfo", "LFO2", P::vcf));
    m.push_back (knob (C::mwCutKnob, Card::vcf, "mwCut", "ModWhl", P::vcf));

    // VOICE.
    m.push_back (bound (C::voiceModeChoice, W::segmentedChoice, Card::voice, "voiceMode",
                        texts ({ "Poly", "Mono", "Dual", "Quad", "Unison" }), P::voice));
    m.push_back (bound (C::legatoChip, W::toggleChip, Card::voice, "legato", texts ({ "Legato" }), P::voice));
    m.push_back (bound (C::keySyncChip, W::toggleChip, Card::voice, "keySync", texts ({ "Key Sync" }), P::voice,
                        tips::keySync));
    m.push_back (bound (C::engineChoice, W::segmentedChoice, Card::voice, "engine", texts ({ "Hybrid", "Clean", "T617" }),
                        P::accent, tips::engine));
    // The ROM program box is bound but starts hidden, as do the buttons and tune slider that
    // follow it.
    m.push_back (hidden (bound (C::hwProgBox, W::choiceBox, Card::voice, "hwProg", {}, std::nullopt, tips::romProgram)));
    // The ROM buttons step "hwProg" themselves (RomProgramControls.h); no attachment.
    m.push_back (hidden (unbound (C::romPrevButton, W::textButton, Card::voice, texts ({ "<" }), tips::romPrevious)));
    m.push_back (hidden (unbound (C::romNextButton, W::textButton, Card::voice, texts ({ ">" }), tips::romNext)));
    // The tune slider is a plain slider rather than a knob, so knobsInCreationOrder leaves it out.
    auto tune = hidden (bound (C::hwTuneSlider, W::slider, Card::voice, "hwTune", {}, P::accent, tips::romTune));
    m.push_back (tune);
    m.push_back (knob (C::glideKnob, Card::voice, "glide", "Glide", P::voice));
    m.push_back (knob (C::stackDetuneKnob, Card::voice, "stackDetune", "Detune", P::voice));
    m.push_back (knob (C::stackSpreadKnob, Card::voice, "stackSpread", "Spread", P::voice));
    m.push_back (knob (C::stackIntervalKnob, Card::voice, "stackInterval", "Interval", P::voice));
    m.push_back (knob (C::bendRangeKnob, Card::voice, "bendRange", "Bend", P::voice));

    // ENVELOPES.
    m.push_back (unbound (C::envelopeTabs, W::tabStrip, Card::envelopes, texts ({ "AMP (VCA)", "FILTER", "MOD ENV" })));
    m.push_back (unbound (C::envelopeView, W::envelopeView, Card::envelopes));
    const auto env = Card::envelopes;
    m.push_back (knob (C::ampAKnob, env, "ampA", "Attack", P::envelopes, Page::amp));
    m.push_back (knob (C::ampDKnob, env, "ampD", "Decay", P::envelopes, Page::amp));
    m.push_back (knob (C::ampSKnob, env, "ampS", "Sustain", P::envelopes, Page::amp));
    m.push_back (knob (C::ampRKnob, env, "ampR", "Release", P::envelopes, Page::amp));
    m.push_back (knob (C::ampVelKnob, env, "ampVel", "Velocity", P::envelopes, Page::amp));
    m.push_back (knob (C::fltAKnob, env, "fltA", "Attack", P::vcf, Page::filter));
    m.push_back (knob (C::fltDKnob, env, "fltD", "Decay", P::vcf, Page::filter));
    m.push_back (knob (C::fltSKnob, env, "fltS", "Sustain", P::vcf, Page::filter));
    m.push_back (knob (C::fltRKnob, env, "fltR", "Release", P::vcf, Page::filter));
    // Binds "fltEnv" like fltEnvKnob does, so controlsBoundTo("fltEnv") returns both controls; the
    // same holds for "fltVel" below.
    m.push_back (knob (C::filterPageEnvKnob, env, "fltEnv", "Amount", P::vcf, Page::filter));
    m.push_back (knob (C::filterPageVelKnob, env, "fltVel", "Velocity", P::vcf, Page::filter));
    m.push_back (knob (C::modAKnob, env, "modA", "Attack", P::waveA, Page::modEnv));
    m.push_back (knob (C::modDKnob, env, "modD", "Decay", P::waveA, Page::modEnv));
    m.push_back (knob (C::modSKnob, env, "modS", "Sustain", P::waveA, Page::modEnv));
    m.push_back (knob (C::modRKnob, env, "modR", "Release", P::waveA, Page::modEnv));
    // The mod page's two position knobs share "waEnvPos" and "wbEnvPos" with the oscillator cards'
    // Env>Pos knobs.
    m.push_back (knob (C::modPageWaEnvPosKnob, env, "waEnvPos", "> Pos A", P::waveA, Page::modEnv));
    m.push_back (knob (C::modPageWbEnvPosKnob, env, "wbEnvPos", "> Pos B", P::waveB, Page::modEnv));
    m.push_back (knob (C::modPitchKnob, env, "modPitch", "> Pitch", P::waveA, Page::modEnv));

    // VIBRATO LFO.
    m.push_back (bound (C::l1WaveChoice, W::segmentedChoice, Card::vibrato, "l1Wave",
                        texts ({ "Sin", "Tri", "Saw+", "Saw-", "Sqr", "S&H" }), P::vibrato));
    m.push_back (bound (C::l1SyncChip, W::toggleChip, Card::vibrato, "l1Sync", texts ({ "Sync" }), P::vibrato,
                        tips::vibratoSync));
    m.push_back (unbound (C::lfoView, W::lfoView, Card::vibrato));
    m.push_back (knob (C::l1RateKnob, Card::vibrato, "l1Rate", "Rate", P::vibrato));
    // l1RateKnob and l1DivKnob have the same caption but bind separate parameters. l2 and the
    // delay's Time knobs below follow the same pattern.
    m.push_back (knob (C::l1DivKnob, Card::vibrato, "l1Div", "Rate", P::vibrato));
    m.push_back (knob (C::l1DelayKnob, Card::vibrato, "l1Delay", "Delay", P::vibrato));
    m.push_back (knob (C::l1FadeKnob, Card::vibrato, "l1Fade", "Fade", P::vibrato));
    m.push_back (knob (C::l1PitchKnob, Card::vibrato, "l1Pitch", "Depth", P::vibrato));
    m.push_back (knob (C::l1WheelKnob, Card::vibrato, "l1Wheel", "ModWhl", P::vibrato));
    m.push_back (knob (C::l1CutKnob, Card::vibrato, "l1Cut", ">Cutoff", P::vibrato));
    m.push_back (knob (C::l1AmpKnob, Card::vibrato, "l1Amp", ">Amp", P::vibrato));

    // MOD LFO.
    m.push_back (bound (C::l2WaveBox, W::choiceBox, Card::modLfo, "l2Wave", {}, std::nullopt));
    m.push_back (bound (C::l2SyncChip, W::toggleChip, Card::modLfo, "l2Sync", texts ({ "Tempo Sync" }), P::modLfo));
    // The hint label has no parameter or tooltip. Its text goes through texts() as UTF-8, and its
    // accent is set to the dim text colour afterwards.
    auto hint = unbound (C::modLfoHint, W::label, Card::modLfo,
                         texts ({ "\xe2\x86\x92 Pos A / Pos B\n\xe2\x86\x92 Cutoff \xc2\xb7 PWM" }));
    hint.accent = P::textDim;
    m.push_back (hint);
    m.push_back (knob (C::l2RateKnob, Card::modLfo, "l2Rate", "Rate", P::modLfo));
    m.push_back (knob (C::l2DivKnob, Card::modLfo, "l2Div", "Rate", P::modLfo));

    // FX.
    m.push_back (unbound (C::fxTabs, W::tabStrip, Card::fx, texts ({ "CHORUS", "DELAY", "REVERB" })));
    // The tip is passed as nullptr only to reach the page argument, so these chips keep the
    // parameter-name tooltip.
    m.push_back (bound (C::dlSyncChip, W::toggleChip, Card::fx, "dlSync", texts ({ "Tempo Sync" }), P::fx, nullptr,
                        Page::delay));
    m.push_back (bound (C::dlPingChip, W::toggleChip, Card::fx, "dlPing", texts ({ "Ping-Pong" }), P::fx, nullptr,
                        Page::delay));
    // The tiles take a literal accent colour rather than one from the palette.
    m.push_back (bound (C::chModeTiles, W::tileChoice, Card::fx, "chMode", texts ({ "I", "II", "III" }),
                        juce::Colour (0xffe3bf45), tips::chorusMode, Page::chorus));
    m.push_back (knob (C::chMixKnob, Card::fx, "chMix", "Mix", P::fx, Page::chorus));
    m.push_back (knob (C::chRateKnob, Card::fx, "chRate", "Rate", P::fx, Page::chorus));
    m.push_back (knob (C::chDepthKnob, Card::fx, "chDepth", "Depth", P::fx, Page::chorus));
    m.push_back (knob (C::dlMixKnob, Card::fx, "dlMix", "Mix", P::fx, Page::delay));
    m.push_back (knob (C::dlTimeKnob, Card::fx, "dlTime", "Time", P::fx, Page::delay));
    m.push_back (knob (C::dlDivKnob, Card::fx, "dlDiv", "Time", P::fx, Page::delay));
    m.push_back (knob (C::dlFbKnob, Card::fx, "dlFb", "Feedback", P::fx, Page::delay));
    m.push_back (knob (C::dlDampKnob, Card::fx, "dlDamp", "Damp", P::fx, Page::delay));
    m.push_back (knob (C::rvMixKnob, Card::fx, "rvMix", "Mix", P::fx, Page::reverb));
    m.push_back (knob (C::rvSizeKnob, Card::fx, "rvSize", "Size", P::fx, Page::reverb));
    m.push_back (knob (C::rvDampKnob, Card::fx, "rvDamp", "Damp", P::fx, Page::reverb));

    // Below the cards.
    m.push_back (unbound (C::keyboard, W::keyboard, Card::below));
    auto pitch = bound (C::pitchWheelControl, W::wheel, Card::below, "pitchWheel", texts ({ "PITCH" }), std::nullopt,
                        tips::pitchWheel);
    // Only the pitch wheel is marked bipolar; the mod wheel keeps the entry's default.
    pitch.bipolar = true;
    m.push_back (pitch);
    m.push_back (bound (C::modWheelControl, W::wheel, Card::below, "modWheel", texts ({ "MOD" }), std::nullopt,
                        tips::modWheel));

    // Both overlays are listed as unbound and start hidden.
    m.push_back (hidden (unbound (C::about, W::overlay, Card::overlay)));
    m.push_back (hidden (unbound (C::bankPanel, W::overlay, Card::overlay)));
    return m;
}
} // namespace

const std::vector<ControlEntry>& controlMap()
{
    // The function-local static is built on the first call, and C++ makes that initialisation
    // happen once even across threads. Later calls return the same vector.
    static const std::vector<ControlEntry> map = buildControlMap();
    return map;
}

const ControlEntry& entryOf (Control control)
{
    // Indexed once: every control occurs exactly once in the map.
    static const auto index = []
    {
        // Every slot starts null and each entry fills the slot of its own control. A control that
        // is never pushed stays null and trips the assertion below; a control pushed twice keeps
        // its last entry.
        std::array<const ControlEntry*, controlCount> result {};
        for (const auto& entry : controlMap())
            result[(size_t) entry.control] = &entry;
        return result;
    }();

    jassert (index[(size_t) control] != nullptr);
    // The caller must pass a control that appears in the map.
    return *index[(size_t) control];
}

std::vector<Control> knobsInCreationOrder()
{
    std::vector<Control> result;
    // Keeps the map's order: master and bassBoost first, then oscillator A's seven knobs, then
    // oscillator B's.
    for (const auto& entry : controlMap())
        if (entry.widget == Widget::knob)
            result.push_back (entry.control);
    return result;
}

std::vector<Control> controlsBoundTo (const juce::String& parameterId)
{
    std::vector<Control> result;
    for (const auto& entry : controlMap())
        if (entry.parameterId != nullptr && parameterId == entry.parameterId)
            result.push_back (entry.control);
    return result;
}

std::vector<juce::Colour> tabColours (Control tabStrip)
{
    // One colour per tab, in tab order. These match the accents of the knobs on the amp, filter
    // and mod pages.
    if (tabStrip == Control::envelopeTabs)
        return { P::envelopes, P::vcf, P::waveA };
    if (tabStrip == Control::fxTabs)
        return { P::fx, P::fx, P::fx };
    // Any other control gets an empty list, and tabColour then falls back to the general accent
    // for every index.
    return {};
}
} // namespace window
