/*
 * Decides whether replacing the user table needs a confirmation, and builds its title, message and
 * button text. No question is asked when the user table is not the user's own work, or for an edit
 * made while the shown oscillator already plays it. Otherwise it asks when the other oscillator
 * plays the table, or when the work is unsaved and not shown.
 */
#include "editor/wavetable/UserTableQuestion.h"

namespace waveedit
{
namespace
{
juce::String waveName (int oscillator) { return oscillator == 0 ? "Wave A" : "Wave B"; }

juce::String whatHappens (Replacement replacement, const juce::String& shown)
{
    switch (replacement)
    {
        case Replacement::edit: return "Editing " + shown + "'s table copies it into the user table, which both waves share.";
        case Replacement::frameCount: return "The new frame count for " + shown + " makes a new user table, which both waves share.";
        case Replacement::import: return "The imported file becomes the user table, which both waves share.";
    }
    return {};
}
} // namespace

std::optional<ReplaceQuestion> replaceQuestion (Replacement replacement, const UserTableSituation& s)
{
    // An edit of the table the shown oscillator already plays replaces nothing, so it is never
    // asked about.
    if (! s.usersOwn || (replacement == Replacement::edit && s.shownPlaysUser))
        return std::nullopt;

    const auto shown = waveName (s.shownOscillator);
    // With two oscillators, 1 - shownOscillator names the other one.
    const auto other = waveName (1 - s.shownOscillator);
    const auto happens = whatHappens (replacement, shown);
    const juce::String title ("Replace the user table?"), yes ("Replace");

    if (s.otherPlaysUser)
        return ReplaceQuestion { title,
                                 other + " plays the user table" + (s.shownPlaysUser ? " too" : "") + ". " + happens
                                     + " " + other + " would play the new table; Undo brings the old one back.",
                                 yes };

    // This is reached only when the other oscillator does not play the table. Unsaved work that is
    // not shown gets its own warning; in every other case the replacement goes ahead unasked.
    if (! s.shownPlaysUser && ! s.saved)
        return ReplaceQuestion { title,
                                 "The user table holds your own wavetable, which is not saved anywhere. " + happens
                                     + " Undo brings it back.",
                                 yes };

    return std::nullopt;
}
} // namespace waveedit
