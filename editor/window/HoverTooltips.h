// The editor's tooltip window, made when the pointer comes over the editor and
// dropped when it leaves. JUCE's tooltip window polls the pointer for as long as
// it lives (a timer of its own and the desktop's mouse-listener timer, each
// asking the display server where the pointer is, several times a second), which
// an editor that nobody points at should not pay for. The window is a child of
// the editor, with the transform the editor gives its children. Message thread.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace window
{
class HoverTooltips : private juce::MouseListener
{
public:
    HoverTooltips (juce::Component& editor, int delayMs, std::function<juce::AffineTransform()> childTransform);
    ~HoverTooltips() override;

    // The tooltip window while the pointer is over the editor, else null.
    juce::TooltipWindow* getWindow() const noexcept { return tooltips.get(); }

private:
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void follow (const juce::Component* underPointer);

    juce::Component& editor;
    int delay;
    std::function<juce::AffineTransform()> transform;
    std::unique_ptr<juce::TooltipWindow> tooltips;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HoverTooltips)
};
} // namespace window
