/*
 * Gives the first reason a chosen file cannot be read, checked in order: a folder, missing, not
 * openable, empty; otherwise an empty string.
 */
#include "processor/FileOutcome.h"

namespace t617
{
juce::String unreadableFileReason (const juce::File& file)
{
    if (file.isDirectory())
        return "a folder, not a file";

    if (! file.existsAsFile())
        return "the file does not exist";

    juce::FileInputStream in (file);

    if (in.failedToOpen())
    {
        // The system's own words ("Permission denied"), as a clause.
        const auto why = in.getStatus().getErrorMessage();
        // Only the first letter is lowered, so the message reads as a clause after the colon.
        return "cannot be read: " + why.substring (0, 1).toLowerCase() + why.substring (1);
    }

    if (in.getTotalLength() <= 0)
        return "the file is empty";

    return {};
}
} // namespace t617
