/*
 * Builds the About overlay's texts from the build information: the version line, a build
 * description for reports, the support rows and the link cells.
 */
#include "editor/about/AboutContents.h"

#include "about/BuildInfo.h"

namespace about
{
juce::String productVersion() { return build::version; }

juce::String versionLine() { return "Version " + productVersion(); }

juce::String buildDescription()
{
    auto details = juce::String (build::type) + ", " + build::system;
    // The commit is appended only when non-empty; for example, type "Release", system "Linux" and
    // no commit give "(Release, Linux)".
    if (juce::String commit (build::commit); commit.isNotEmpty())
        details << ", " << commit;
    return "Cantavel " + productVersion() + " (" + details + ")";
}

juce::String copiedStatus (const juce::String& label) { return label + " copied to clipboard"; }

std::vector<InfoRow> infoRowContents()
{
    // Only the Website row has a url, so a click on any other row copies its text.
    return {
        { "Website", withoutScheme (siteAddress) + "   (opens in your browser)", siteAddress, {} },
        { "Version", buildDescription(), {}, {} },
        { "License", license, {}, {} },
        { "Report", "Cantavel " + productVersion() + " - host: / steps: / expected: / heard:", {}, {} },
    };
}

std::vector<LinkRow> linkRowContents()
{
    return {
        { "Source", "https://example.com/cantavel/source", {} },
        { "Manual", "https://example.com/cantavel/manual", {} },
        { "Forum", "https://example.com/cantavel/forum", {} },
    };
}

juce::String withoutScheme (const juce::String& url)
{
    return url.contains ("://") ? url.fromFirstOccurrenceOf ("://", false, false) : url;
}
} // namespace about
