// The About overlay: covers the editor's design area, dims it and shows a box
// with the product, its version, the credits, a section of rows that open the
// product's page or copy their text, a hint line (the status after a copy), the
// "Follow" link cells and the web address. A click on anything else hides it.
//
// The rows and cells are made by the first paint and keep their places from the
// latest paint, so clicks follow what was drawn; before the first paint every
// click hides the overlay. The editor shows it; it hides itself. Message thread
// only, no timer.
#pragma once

#include "editor/about/AboutActions.h"
#include "editor/about/AboutContents.h"
#include "editor/about/AboutLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace about
{
class AboutOverlay : public juce::Component
{
public:
    explicit AboutOverlay (AboutActions actions = systemActions());

    // Tests replace the browser and the clipboard.
    void setActions (AboutActions newActions) { actions = std::move (newActions); }

    const juce::String& getStatusText() const { return statusText; }
    juce::Rectangle<float> getBoxArea() const { return boxArea (getWidth(), getHeight()); }

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    Hit hitAt (juce::Point<float> position) const;
    void open (const juce::String& url);

    std::vector<InfoRow> infoRows;
    std::vector<LinkRow> linkRows;
    juce::Rectangle<float> siteLinkArea;
    juce::String statusText;
    AboutActions actions;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutOverlay)
};
} // namespace about
