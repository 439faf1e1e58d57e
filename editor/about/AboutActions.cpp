/*
 * Supplies the system's actions: addresses open in the default browser and text goes to the
 * clipboard.
 */
#include "editor/about/AboutActions.h"

namespace about
{
AboutActions systemActions()
{
    return { [] (const juce::URL& url) { url.launchInDefaultBrowser(); },
             [] (const juce::String& text) { juce::SystemClipboard::copyTextToClipboard (text); } };
}
} // namespace about
