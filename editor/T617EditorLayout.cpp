// The editor's layout and its own picture: the tables of PanelLayout.h placed in
// the design space, the panel painted from its cached static layer.
#include "editor/T617Editor.h"

#include "editor/theme/Palette.h"
#include "editor/window/PanelLayout.h"
#include "processor/T617Processor.h"

void T617Editor::resized()
{
    if (sizeMemory.shouldStore ({ getWidth(), getHeight() }, processor.editorW))
        storeSize();

    cards = window::panelCards();
    // A host may lay out a window that has no width yet: no scale, no layout.
    if (! window::layOutControls (registry, *this))
        return;

    lookAndFeel.setDesignScale (*window::designScale (getWidth()));
}

window::PanelPaintState T617Editor::paintState() const
{
    return { timerMemory.lastVoiceCount, timerMemory.lastEngine, timerMemory.lastVoiceMode };
}

void T617Editor::paint (juce::Graphics& g)
{
    // The window is opaque: a host that gives it more height than the width
    // asks for (it can ignore the aspect ratio) sees the background below.
    const auto panelHeight = window::heightForWidth (getWidth());
    if (getHeight() > panelHeight)
    {
        g.setColour (theme::Palette::background);
        g.fillRect (getLocalBounds().withTrimmedTop (panelHeight));
    }
    backdrop.paint (g, getWidth(), cards, paintState());
}
