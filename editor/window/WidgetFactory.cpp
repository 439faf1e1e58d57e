/*
 * Turns one control-map entry into a widget bound to its parameter. The entry's widget kind picks
 * the class, its first text becomes the label, and its accent falls back to the palette's accent.
 * Kinds the window builds itself, and the wave-mode choice, give null.
 */
#include "editor/window/WidgetFactory.h"

#include "editor/theme/Palette.h"
#include "editor/widgets/Widgets.h"

namespace window
{
std::unique_ptr<juce::Component> createWidget (const ControlEntry& entry, juce::AudioProcessorValueTreeState& parameters,
                                               const WheelSources& wheels)
{
    // This check comes before the switch, so this control yields null whatever widget kind its
    // entry names.
    if (entry.control == Control::wtModeChoice)
        return nullptr;

    // A null parameterId becomes an empty id instead of building a juce::String from a null
    // pointer.
    const juce::String id (entry.parameterId != nullptr ? entry.parameterId : "");
    const auto accent = entry.accent.value_or (theme::Palette::accent);
    // An entry with no texts gets an empty label; segmented choices, tile choices and tab strips
    // take the whole texts list instead.
    const auto label = entry.texts.isEmpty() ? juce::String() : entry.texts[0];
    std::unique_ptr<juce::Component> widget;

    switch (entry.widget)
    {
        case Widget::knob: widget = std::make_unique<Knob> (parameters, id, label, accent); break;
        case Widget::toggleChip: widget = std::make_unique<ToggleChip> (parameters, id, label, accent); break;
        case Widget::segmentedChoice: widget = std::make_unique<SegmentedChoice> (parameters, id, entry.texts, accent); break;
        case Widget::tileChoice: widget = std::make_unique<TileChoice> (parameters, id, entry.texts, accent); break;
        case Widget::choiceBox: widget = std::make_unique<ChoiceBox> (parameters, id); break;
        case Widget::tabStrip: widget = std::make_unique<TabStrip> (entry.texts, tabColours (entry.control)); break;
        case Widget::wheel:
            // The pitch-wheel control reads wheels.pitch; every other wheel entry reads
            // wheels.mod.
            widget = std::make_unique<WheelControl> (parameters, id, entry.bipolar,
                                                     entry.control == Control::pitchWheelControl ? wheels.pitch : wheels.mod,
                                                     label);
            break;
        // Views, framework controls and overlays are built by the window itself.
        case Widget::waveStrip: case Widget::filterView: case Widget::envelopeView: case Widget::lfoView:
        case Widget::scope: case Widget::waveDisplay: case Widget::textButton: case Widget::comboBox:
        case Widget::slider: case Widget::keyboard: case Widget::label: case Widget::overlay:
            // Returning here skips the tooltip step below, since no widget was made.
            return nullptr;
    }

    // The map's own text replaces the parameter's name (on a knob it sits on the
    // knob itself, the name stays on its inner slider).
    if (entry.tooltipSource == TooltipSource::text)
        if (auto* client = dynamic_cast<juce::SettableTooltipClient*> (widget.get()))
            client->setTooltip (entry.tooltip);

    return widget;
}
} // namespace window
