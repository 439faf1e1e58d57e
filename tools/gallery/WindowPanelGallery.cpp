// The editor window's own picture and its layout tables: the panel as the window
// paints it, and the same panel with an outline at the design bounds of every
// control (its label or parameter inside), to judge the tables before the widgets
// fill them.
#include "Gallery.h"

#include "editor/theme/Palette.h"
#include "editor/window/ControlMap.h"
#include "editor/window/PanelPainting.h"
#include "editor/window/SizeRules.h"

namespace
{
juce::Image drawPanel (float scale, const window::PanelPaintState& state, bool outlines)
{
    using namespace window;
    juce::Image image (juce::Image::ARGB, juce::roundToInt (designWidth * scale), juce::roundToInt (designHeight * scale), true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    paintPanel (g, panelCards(), state);

    if (! outlines)
        return image;

    g.setFont (juce::Font (9.0f));
    for (const auto& p : placements())
    {
        const auto& entry = entryOf (p.control);
        if (entry.widget == Widget::overlay || (entry.startsHidden && state.engine != 2))
            continue;
        if (entry.page != Page::none && entry.page != Page::amp && entry.page != Page::chorus)
            continue; // the first page of each tab strip
        if ((p.control == Control::l1DivKnob) || (p.control == Control::l2DivKnob) || (p.control == Control::dlDivKnob))
            continue;

        g.setColour (entry.accent.value_or (theme::Palette::textDim).withAlpha (0.8f));
        g.drawRect (p.bounds.toFloat().reduced (0.5f), 1.0f);
        const auto text = entry.widget == Widget::knob || entry.texts.isEmpty()
                              ? juce::String (entry.parameterId != nullptr ? entry.parameterId : "") + " " + entry.texts.joinIntoString ("|")
                              : entry.texts.joinIntoString ("|");
        g.drawFittedText (text, p.bounds.reduced (2), juce::Justification::centred, 3, 0.6f);
    }
    return image;
}
} // namespace

CANTAVEL_GALLERY ("window-panel-1240-hybrid") { return drawPanel (1.0f, { 3, 0, 2 }, false); }
CANTAVEL_GALLERY ("window-panel-930-t617") { return drawPanel (0.75f, { 0, 2, 0 }, false); }
CANTAVEL_GALLERY ("window-layout-1240-hybrid") { return drawPanel (1.0f, { 3, 0, 2 }, true); }
CANTAVEL_GALLERY ("window-layout-2480-t617") { return drawPanel (2.0f, { 8, 2, 0 }, true); }
