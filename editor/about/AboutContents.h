// What the About overlay says and where its links lead: the fixed texts, the
// rows of the upper section (one opens the product's page, the others copy
// their text: the version and build for a bug report, the license, a report
// template) and the link cells. The web addresses are https constants of our
// own; nothing read from outside reaches them. Message thread.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace about
{
// A row of the upper section: opens `url` on a click, or copies `text` when it
// has none. `area` is where the last paint put it.
struct InfoRow
{
    juce::String label;
    juce::String text;
    juce::String url;
    juce::Rectangle<float> area;
};

// A cell of the "Follow" section: an icon with the caption's initial, the
// caption under it, `url` opened on a click.
struct LinkRow
{
    juce::String label;
    juce::String url;
    juce::Rectangle<float> area;
};

inline constexpr const char* title = "CANTAVEL";
inline constexpr const char* description = "Hybrid wavetable synthesizer";
inline constexpr const char* creditLine = "Made by the Cantavel developers";
inline constexpr const char* licenseLine = "Free software under the GNU GPL, version 3 or later";
inline constexpr const char* rowsHeading = "Support";
inline constexpr const char* linksHeading = "Follow";
inline constexpr const char* hint = "Website opens in your browser; a click on another row copies its text";
inline constexpr const char* siteAddress = "https://example.com/cantavel";
inline constexpr const char* license = "GPL-3.0-or-later";

// The product version of this build, e.g. "1.0.0".
juce::String productVersion();
// "Version " + the product version: the line under the description.
juce::String versionLine();
// The version with the build's type, system and commit, for a bug report.
juce::String buildDescription();

// The status line after a copy from the row with this label.
juce::String copiedStatus (const juce::String& label);

std::vector<InfoRow> infoRowContents();
std::vector<LinkRow> linkRowContents();

// The web address as drawn: without its scheme.
juce::String withoutScheme (const juce::String& url);
} // namespace about
