/*
 * Checks the about box's texts: the info rows and their links, the link cells and site address,
 * and the helpers that format the version line and the copied-status message.
 */
#include "editor/about/AboutContents.h"

#include <gtest/gtest.h>

using namespace about;

TEST (AboutContents, RowsKeepTheirKindsAndEveryAddressIsOurHttpsPage)
{
    const auto rows = infoRowContents();
    // Only the first info row carries an address; the other three have empty urls.
    ASSERT_EQ (rows.size(), 4u);
    EXPECT_TRUE (rows[0].url.isNotEmpty());
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_TRUE (rows[i].url.isEmpty()) << rows[i].label;
    EXPECT_EQ (rows[2].text, "GPL-3.0-or-later");

    // Every address the box can open (site, first row, each link cell) must be https under the one
    // site and parse as a well-formed URL.
    juce::StringArray urls { siteAddress, rows[0].url };
    for (const auto& cell : linkRowContents())
        urls.add (cell.url);
    for (const auto& url : urls)
    {
        EXPECT_TRUE (url.startsWith ("https://example.com/")) << url;
        EXPECT_TRUE (juce::URL (url).isWellFormed()) << url;
    }
    EXPECT_EQ (withoutScheme (siteAddress), "example.com/cantavel");
}

TEST (AboutContents, TheVersionRowCarriesTheDrawnVersion)
{
    const auto version = productVersion();
    EXPECT_TRUE (version.containsOnly ("0123456789.")) << version;
    // Only digits and dots, with exactly two dots: a three-part version such as 1.2.3.
    EXPECT_EQ (version.removeCharacters ("0123456789").length(), 2) << version;
    EXPECT_EQ (versionLine(), "Version " + version);
    EXPECT_TRUE (infoRowContents()[1].text.startsWith ("Cantavel " + version + " ("));
    // The status is the given label followed by " copied to clipboard".
    EXPECT_EQ (copiedStatus ("License"), "License copied to clipboard");
}
