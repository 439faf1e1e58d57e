// Tooltips over the views with live readouts, as the editor window shows them:
// the pointer on the envelope's decay node (its readout showing), near the top
// of the filter view and over the LFO view's flags, each tip shown by the
// editor's own tooltip window; the card around it cut out at twice the size.
#include "Gallery.h"

#include "editor/T617Editor.h"
#include "editor/theme/LookAndFeel.h"
#include "editor/window/SizeRules.h"
#include "processor/T617Processor.h"
#include "tests/editor/EditorTestSupport.h"

namespace
{
using window::Control;

juce::Image tooltipOver (Control control, std::function<juce::Point<float> (juce::Component&)> pointerIn,
                         juce::Rectangle<int> card)
{
    theme::useEditorFont();
    T617Processor processor;
    T617Editor editor (processor);
    const int width = 2480;
    editor.setSize (width, window::heightForWidth (width));
    const auto scale = editor.getDesignScale();

    const cantavel::test::PointerOverWindow pointerOver (editor); // the tooltip window lives while it points here
    auto& view = *editor.componentFor (control);
    const auto local = pointerIn (view);
    cantavel::test::MouseDriver (view).move (local);

    const auto pointer = ((local + view.getPosition().toFloat()) * scale).roundToInt();
    for (auto* child : editor.getChildren())
        if (auto* tips = dynamic_cast<juce::TooltipWindow*> (child))
            tips->displayTip (pointer, dynamic_cast<juce::TooltipClient&> (view).getTooltip());

    const auto image = cantavel::gallery::snapshot (editor);
    return image.getClippedImage ((card.toFloat() * scale).getSmallestIntegerContainer());
}
} // namespace

CANTAVEL_GALLERY ("tooltip-envelope-decay-node")
{
    return tooltipOver (Control::envelopeView,
                        [] (juce::Component& c) { return dynamic_cast<EnvelopeView&> (c).computeLayout().node (1); },
                        { 8, 540, 700, 252 });
}
CANTAVEL_GALLERY ("tooltip-filter-top")
{
    return tooltipOver (Control::filterView, [] (juce::Component&) { return juce::Point<float> (30.0f, 8.0f); },
                        { 416, 340, 560, 226 });
}
CANTAVEL_GALLERY ("tooltip-filter-middle")
{
    return tooltipOver (Control::filterView, [] (juce::Component&) { return juce::Point<float> (60.0f, 42.0f); },
                        { 416, 340, 560, 226 });
}
CANTAVEL_GALLERY ("tooltip-lfo-flags")
{
    return tooltipOver (Control::lfoView, [] (juce::Component&) { return juce::Point<float> (120.0f, 40.0f); },
                        { 436, 540, 560, 252 });
}
