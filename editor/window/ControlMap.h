// The control map: which control of the editor window shows which parameter, with
// its widget kind, card and page, label or segment texts, accent and tooltip. The
// window builds its controls by walking this table in order (the order is the
// creation order, so the knobs come out in the order of its `knobs` array), and
// the tests check it against the real parameter layout. Message thread.
#pragma once

#include "editor/window/Control.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <vector>

namespace window
{
enum class Widget
{
    knob, choiceBox, toggleChip, segmentedChoice, tileChoice, tabStrip, wheel,  // the widgets of the panel
    waveStrip, filterView, envelopeView, lfoView, scope, waveDisplay,          // section views
    textButton, comboBox, slider, keyboard, label,                              // framework controls
    overlay                                                                     // About overlay, bank browser
};

enum class Card { header, waveA, waveB, centre, analog, vcf, voice, envelopes, vibrato, modLfo, fx, below, overlay };

// The tab page a control belongs to; none for controls shown on every page.
enum class Page { none, amp, filter, modEnv, chorus, delay, reverb };

enum class TooltipSource
{
    none,          // no tooltip (views, keyboard, the preset box)
    parameterName, // the widget shows its parameter's display name
    text           // the map's own text
};

struct ControlEntry
{
    Control control;
    Widget widget;
    Card card;
    Page page = Page::none;
    const char* parameterId = nullptr;   // the parameter it binds to, or none
    juce::StringArray texts;             // label; segment, tile or tab texts; button text; wheel caption
    std::optional<juce::Colour> accent;
    TooltipSource tooltipSource = TooltipSource::none;
    juce::String tooltip;                // when tooltipSource is text
    bool startsHidden = false;           // added hidden: the T617 program controls and the overlays
    bool bipolar = false;                // wheels only
    int oscillator = -1;                 // wave strips only
};

// Every control in creation order.
const std::vector<ControlEntry>& controlMap();

// The map's entry of a control.
const ControlEntry& entryOf (Control control);

// The knobs in the order the window creates them (77).
std::vector<Control> knobsInCreationOrder();

// The controls bound to a parameter ID, in map order.
std::vector<Control> controlsBoundTo (const juce::String& parameterId);

// One colour per tab of a tab strip, in the order of its tab texts.
std::vector<juce::Colour> tabColours (Control tabStrip);
} // namespace window
