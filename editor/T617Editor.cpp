/*
 * Builds the editor window and runs its 30 Hz poll. The constructor creates every control from the
 * map and wires its actions. It fixes the size limits and aspect ratio and restores the stored
 * size between the size memory's opened and restored calls. It then shows both pages, fills the
 * preset list and runs one timer pass before starting the timer. Each timer pass refreshes the
 * live views and reapplies the visibility and enabling rules only when their inputs changed;
 * decideTimerActions picks which repaints and preset bar updates follow. A click on the header
 * opens the About overlay.
 */
#include "editor/T617Editor.h"

#include "editor/theme/Palette.h"
#include "editor/window/PanelLayout.h"
#include "editor/window/PresetPaths.h"
#include "processor/T617Processor.h"

using window::Control;

T617Editor::T617Editor (T617Processor& p, window::MillisecondClock clock)
    : juce::AudioProcessorEditor (p),
      processor (p),
      parameters (p.parameters),
      rawValue (window::rawValuesOf (p.parameters)),
      programs (p),
      scope (p),
      waveStripA (p, 0, theme::Palette::waveA),
      waveStripB (p, 1, theme::Palette::waveB),
      waveDisplay (p, std::make_unique<window::AlertPrompts> (this)),
      filterView (p.parameters),
      envelopeView (p.parameters),
      lfoView (p.parameters),
      sizeMemory (clock),
      presetFiles (programs, &window::getPresetsFolder, std::make_unique<window::AlertPrompts> (this)),
      keyboard (p.keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard),
      bankPanel (p)
{
    setLookAndFeel (&lookAndFeel);
    // The finder lets the look and feel ask readoutAt which visible view's readout lies under a
    // design-space point.
    lookAndFeel.setReadoutFinder ([this] (juce::Point<int> position) { return readoutAt (position); });
    setOpaque (true);
    // The component takes ownership of the cached image, which paces its redraws.
    setCachedComponentImage (new window::PacedRedraw (*this));

    // Controls must be registered before wiring, because wireControls finds the tab strips through
    // the registry.
    createControls();
    wireControls();

    // opened and restored bracket the sizes set while opening, so resized can ask sizeMemory
    // whether a new size should be stored; the clock times the settle period.
    sizeMemory.opened();
    constrainer.setSizeLimits (window::minWidth, window::minHeight, window::maxWidth, window::maxHeight);
    constrainer.setFixedAspectRatio (window::aspectRatio);
    // Stores the size once the user releases the resizer rather than at each drag step.
    constrainer.onResizeEnd = [this] { storeSize(); };
    setConstrainer (&constrainer);
    // The design size comes first so the window has a size; applyStoredSize then replaces it with
    // the size built from the processor's editorW and editorH.
    setSize (window::designWidth, window::designHeight);
    setResizable (true, true);
    applyStoredSize();
    sizeMemory.restored();

    showEnvelopePage();
    showFxPage();
    rebuildPresetList();
    // One pass now makes the views, rules and timerMemory current before the first tick, about 33
    // ms later.
    timerCallback();
    startTimerHz (30);
}

T617Editor::~T617Editor()
{
    // The timer stops first so no pass runs during teardown, and the finder is cleared because its
    // lambda captures this.
    stopTimer();
    lookAndFeel.setReadoutFinder (nullptr);
    setLookAndFeel (nullptr);
}

void T617Editor::applyStoredSize()
{
    const auto size = window::openingSize (processor.editorW, processor.editorH);
    setSize (size.x, size.y);
}

void T617Editor::storeSize()
{
    // Kept on the processor so the next editor opens at this size.
    processor.editorW = getWidth();
    processor.editorH = getHeight();
}

juce::AffineTransform T617Editor::getDesignTransform() const
{
    // Falls back to the identity transform when designTransform gives no value, as for a window
    // with no width yet.
    return window::designTransform (getWidth()).value_or (juce::AffineTransform());
}

//==============================================================================
void T617Editor::timerCallback()
{
    scope.refresh();
    // A wheel whose registered component is not a WheelControl is skipped.
    for (auto wheel : { Control::pitchWheelControl, Control::modWheelControl })
        if (auto* w = dynamic_cast<WheelControl*> (registry.get (wheel)))
            w->refresh();
    waveStripA.refresh();
    waveStripB.refresh();
    envelopeView.refresh();
    filterView.refresh();
    lfoView.refresh();
    waveDisplay.tick();

    // The rules set the controls from their inputs alone: with the inputs as at
    // the last pass, every control already is as they want it.
    const auto visibility = visibilityInputs();
    // appliedVisibility starts empty, so the first pass always applies; later passes apply only
    // when an input changed.
    if (visibility != appliedVisibility)
    {
        appliedVisibility = visibility;
        window::applyVisibility (window::VisibilityStep::everyTick, visibility, registry.resolver());
        window::applyVisibility (window::VisibilityStep::fxPage, visibility, registry.resolver()); // as showFxPage
    }
    // updateControlStates makes its own check against appliedRules.
    updateControlStates();

    // The voice count, engine, voice mode, bank version and preset name go to decideTimerActions
    // along with timerMemory, which decides the steps below.
    const auto actions = window::decideTimerActions (timerMemory, { processor.activeVoiceCount.load(),
                                                                    juce::roundToInt (rawValue ("engine")),
                                                                    juce::roundToInt (rawValue ("voiceMode")),
                                                                    processor.bankVersion, processor.presetName });
    if (actions.repaintVoiceCounter)
        repaint (window::toWindowPixels (window::voiceCountArea, getDesignScale()));

    if (actions.engineChanged)
        window::applyVisibility (window::VisibilityStep::engineChanged, visibility, registry.resolver());

    if (actions.repaintVoiceModeHint)
        repaint (window::toWindowPixels (window::voiceModeHintBox (cards), getDesignScale()));

    if (bankPanel.isVisible())
        bankPanel.followBank();

    // A rebuild already refreshes the name, so the else keeps it from running twice.
    if (actions.rebuildPresetList)
        rebuildPresetList();
    else if (actions.refreshPresetName)
        refreshPresetName();
}

juce::Rectangle<int> T617Editor::readoutAt (juce::Point<int> designPosition) const
{
    // The children's bounds are in design units.
    for (auto* child : getChildren())
        if (auto* holder = dynamic_cast<const views::ReadoutHolder*> (child))
            if (child->isVisible() && child->getBounds().contains (designPosition))
                return holder->getReadoutArea() + child->getPosition();
    return {};
}

//==============================================================================
void T617Editor::mouseMove (const juce::MouseEvent& e)
{
    // The header is hit-tested in design units, so the mouse position is converted with the design
    // scale.
    const auto position = window::toDesignUnits (e.position, getDesignScale());
    setMouseCursor (window::hitsHeader (position, window::headerArea) ? juce::MouseCursor::PointingHandCursor
                                                                      : juce::MouseCursor::NormalCursor);
}

void T617Editor::mouseDown (const juce::MouseEvent& e)
{
    if (window::hitsHeader (window::toDesignUnits (e.position, getDesignScale()), window::headerArea))
        openAbout();
}
