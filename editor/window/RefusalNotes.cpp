/*
 * Builds the note for files the editor refused: one file gives one sentence with its reason,
 * several give a line each up to listedRefusals, then a count of the rest.
 */
#include "editor/window/RefusalNotes.h"

#include "editor/window/MessageText.h"

namespace window
{
RefusalNote refusalNote (const juce::String& title, const juce::String& verb, const std::vector<RefusedFile>& refused)
{
    if (refused.size() == 1)
        return { title, "Could not " + verb + " " + shownFileName (refused.front().file) + ": " + refused.front().reason + "." };

    juce::String message = "Could not " + verb + " these files:";
    const auto listed = juce::jmin ((int) refused.size(), listedRefusals);
    for (int i = 0; i < listed; ++i)
        message << "\n" << shownFileName (refused[(size_t) i].file) << ": " << refused[(size_t) i].reason;
    // With 15 refused files, 12 are listed and the last line reads "and 3 more files"; with 12 or
    // fewer the line is left out.
    if (const auto more = (int) refused.size() - listed; more > 0)
        message << "\nand " << countOf (more, "more file", "more files");
    return { title, message };
}

juce::String writeFailure (const juce::File& file)
{
    // Names the file and its containing folder, so the reader can see where the write was
    // attempted.
    return "Could not write " + shownFileName (file) + " in " + shownFolder (file.getParentDirectory()) + ".";
}
} // namespace window
