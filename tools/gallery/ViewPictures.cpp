// Pictures of the section views: the envelope, filter and LFO views with a few
// settings each, both wave strips with several factory tables, and the scope
// with signals, each at window scale 1 and 2.
#include "Gallery.h"

#include "editor/theme/LookAndFeel.h"
#include "editor/theme/Palette.h"
#include "editor/views/EnvelopeView.h"
#include "editor/views/FilterView.h"
#include "editor/views/LfoView.h"
#include "editor/views/Scope.h"
#include "editor/views/WaveStrip.h"
#include "processor/T617Processor.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace
{
using Settings = std::vector<std::pair<const char*, float>>;

// Sets each listed parameter from its plain value, converted to the 0 to 1 range; ids the state
// does not know are skipped, and a repeated id ends at its last value.
void applyPlain (T617Processor& p, const Settings& settings)
{
    for (const auto& [id, value] : settings)
        if (auto* parameter = p.parameters.getParameter (id))
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

// Registers one picture per scale; `make` builds the view on the processor and
// may act on it (hover, select) before it is drawn.
void addPictures (const juce::String& name, Settings settings,
                  std::function<juce::Image (T617Processor&, float)> draw)
{
    // Registers two pictures per name, suffixed "-x1" and "-x2" by truncating the scale. Each
    // Registration appends to pictures() when it is constructed, so the temporary needs no name.
    // The lambda copies settings and draw so they outlive this call.
    for (float scale : { 1.0f, 2.0f })
        cantavel::gallery::Registration (name + "-x" + juce::String ((int) scale), [settings, draw, scale] {
            theme::useEditorFont();
            // Each picture gets its own processor, so settings from one picture never reach
            // another.
            T617Processor processor;
            applyPlain (processor, settings);
            return draw (processor, scale);
        });
}

template <typename View>
std::function<juce::Image (T617Processor&, float)> plainView (int w, int h, std::function<void (View&)> act = {})
{
    // The view is sized before `act` runs, so anything `act` computes from the layout sees the
    // final bounds.
    return [w, h, act] (T617Processor& p, float scale) {
        View view (p.parameters);
        view.setSize (w, h);
        if (act)
            act (view);
        return cantavel::gallery::snapshot (view, scale);
    };
}

std::function<juce::Image (T617Processor&, float)> strip (int oscillator, float live = -1.0f)
{
    return [oscillator, live] (T617Processor& p, float scale) {
        // A negative `live` (the default) leaves the processor silent. Zero or more marks a voice
        // sounding and stores the live position for this oscillator: 0 selects A, any other value
        // B.
        if (live >= 0.0f)
        {
            p.voiceSounding.store (true);
            (oscillator == 0 ? p.liveWavePosA : p.liveWavePosB).store (live);
        }
        WaveStrip view (p, oscillator, oscillator == 0 ? theme::Palette::waveA : theme::Palette::waveB);
        view.setSize (280, 46);
        view.refresh();
        return cantavel::gallery::snapshot (view, scale);
    };
}

std::function<juce::Image (T617Processor&, float)> scope (std::function<float (int)> signal)
{
    return [signal] (T617Processor& p, float scale) {
        // Every slot of the ring is filled with signal (i), for i from 0 to scopeRingSize - 1,
        // before the write position is set and the Scope is built.
        for (int i = 0; i < t617::scopeRingSize; ++i)
            p.scopeBuffer[(size_t) i].store (signal (i));
        p.scopeWritePos.store (777);
        Scope view (p);
        view.setSize (146, 42);
        return cantavel::gallery::snapshot (view, scale);
    };
}

// The immediately invoked lambda runs all addPictures calls during static initialisation, before
// main reads pictures(); the bool only gives it something to initialise.
const bool registered = [] {
    addPictures ("envelope-amp-default", {}, plainView<EnvelopeView> (400, 100));
    addPictures ("envelope-filter-hover-decay", { { "fltA", 0.3f }, { "fltD", 1.5f }, { "fltS", 0.4f }, { "fltR", 2.0f } },
                 plainView<EnvelopeView> (400, 100, [] (EnvelopeView& v) {
                     v.selectEnvelope (1);
                     const auto p = v.computeLayout().node (1);
                     // A synthetic move at the decay node goes straight to the view, with the same
                     // point as position and mouse-down position, so no window or real pointer is
                     // needed.
                     v.mouseMove (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p, {}, 0.0f, 0.0f,
                                                    0.0f, 0.0f, 0.0f, &v, &v, juce::Time(), p, juce::Time(), 0, false));
                 }));
    // Tiny attack, decay and release values draw the mod envelope with segments close to zero
    // length.
    addPictures ("envelope-mod-zero-times", { { "modA", 0.0005f }, { "modD", 0.001f }, { "modS", 0.6f }, { "modR", 0.001f } },
                 plainView<EnvelopeView> (400, 100, [] (EnvelopeView& v) { v.selectEnvelope (2); }));
    addPictures ("envelope-amp-full", { { "ampA", 10.0f }, { "ampD", 10.0f }, { "ampS", 1.0f }, { "ampR", 15.0f } },
                 plainView<EnvelopeView> (400, 100));

    // The six names map to fltType 0 to 5 by index, so the loop bound and the array length must
    // stay equal.
    const char* const filterNames[] = { "ladder24", "lp12", "bp12", "hp12", "notch", "t617" };
    for (int type = 0; type < 6; ++type)
        addPictures (juce::String ("filter-") + filterNames[type],
                     { { "fltType", (float) type }, { "fltCutoff", 900.0f }, { "fltReso", 0.6f } },
                     plainView<FilterView> (164, 128));
    addPictures ("filter-ladder24-full-emphasis", { { "fltType", 0.0f }, { "fltCutoff", 2000.0f }, { "fltReso", 1.0f } },
                 plainView<FilterView> (164, 128));
    addPictures ("filter-lp12-lowest", { { "fltType", 1.0f }, { "fltCutoff", 20.0f }, { "fltReso", 0.0f } },
                 plainView<FilterView> (164, 128));

    addPictures ("lfo-default", {}, plainView<LfoView> (352, 92));
    addPictures ("lfo-sample-and-hold-synced-quarter",
                 { { "l1Wave", 5.0f }, { "l1Sync", 1.0f }, { "l1Div", 7.0f }, { "l1Delay", 0.5f }, { "l1Fade", 1.5f } },
                 plainView<LfoView> (352, 92));
    addPictures ("lfo-square-no-fade", { { "l1Wave", 4.0f }, { "l1Rate", 3.0f }, { "l1Delay", 1.0f }, { "l1Fade", 0.0f } },
                 plainView<LfoView> (352, 92));
    addPictures ("lfo-saw-late", { { "l1Wave", 2.0f }, { "l1Rate", 1.5f }, { "l1Delay", 3.0f }, { "l1Fade", 2.0f } },
                 plainView<LfoView> (352, 92));

    // Only the second and third strips pass a live position, so only they draw a sounding voice;
    // 0.8 is stored for A and 0.35 for B.
    addPictures ("strip-a-rom-table", { { "waTable", 0.0f }, { "waPos", 0.3f } }, strip (0));
    addPictures ("strip-a-analog-sounding", { { "waTable", 1.0f }, { "waPos", 0.5f } }, strip (0, 0.8f));
    addPictures ("strip-b-vex-reversed-inverted",
                 { { "wbTable", 30.0f }, { "wbPos", 0.2f }, { "wbRev", 1.0f }, { "wbInv", 1.0f } }, strip (1, 0.35f));
    addPictures ("strip-b-fm-flipped", { { "wbTable", 17.0f }, { "wbPos", 1.0f }, { "wbFlip", 1.0f } }, strip (1));

    addPictures ("scope-silence", {}, scope ([] (int) { return 0.0f; }));
    // A sine at 0.06 radians per sample repeats about every 105 samples (2π / 0.06 ≈ 104.7).
    addPictures ("scope-sine", {}, scope ([] (int i) { return 0.8f * std::sin ((float) i * 0.06f); }));
    // fmod (i / 90, 1) ramps from 0 to 1 every 90 samples; doubling it and subtracting 1 gives -1
    // to 1, scaled to ±0.1.
    addPictures ("scope-quiet-saw", {}, scope ([] (int i) { return 0.1f * (2.0f * std::fmod ((float) i / 90.0f, 1.0f) - 1.0f); }));
    addPictures ("scope-chord", {}, scope ([] (int i) {
                     // Three sines with amplitudes 0.4, 0.3 and 0.2 sum to at most 0.9, keeping
                     // the chord inside ±1.
                     return 0.4f * std::sin ((float) i * 0.05f) + 0.3f * std::sin ((float) i * 0.063f) + 0.2f * std::sin ((float) i * 0.075f);
                 }));
    return true;
}();
} // namespace
