// What the About overlay does outside the editor: open a web address in the
// default browser and put text on the system clipboard. Both are fire and forget.
// The overlay holds them as replaceable functions so tests can record what
// would happen instead of starting a browser or touching the clipboard.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace about
{
struct AboutActions
{
    std::function<void (const juce::URL&)> openUrl;
    std::function<void (const juce::String&)> copyText;
};

// The browser and the clipboard of the system.
AboutActions systemActions();
} // namespace about
