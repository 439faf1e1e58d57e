#include "editor/window/RefusalNotes.h"

namespace window
{
RefusalNote refusalNote (const juce::String& title, const juce::String& verb, const std::vector<RefusedFile>& refused)
{
    if (refused.size() == 1)
        return { title, "Could not " + verb + " " + refused.front().file.getFileName() + ": " + refused.front().reason + "." };

    juce::String message = "Could not " + verb + " these files:";
    for (const auto& r : refused)
        message << "\n" << r.file.getFileName() << ": " << r.reason;
    return { title, message };
}
} // namespace window
