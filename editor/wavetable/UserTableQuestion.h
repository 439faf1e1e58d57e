// The question before the wavetable editor replaces the user table, which both
// oscillators share: an edit of a factory table copies that table there, a new
// frame count builds a new one, an import puts the file there. The replaced
// table comes back with Undo; the question is for work the user may not see
// going: the table the other oscillator plays, or the user's own work that is
// saved nowhere and not the table they are looking at. An untouched copy of a
// factory table is never asked about. Plain functions; the editor asks.
#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace waveedit
{
enum class Replacement
{
    edit,       // an edit of the shown factory table copies it to the user table
    frameCount, // a new frame count builds the user table from the shown one
    import      // an imported file becomes the user table
};

struct UserTableSituation
{
    int shownOscillator = 0; // 0 = Wave A, 1 = Wave B
    bool shownPlaysUser = false;
    bool otherPlaysUser = false;
    bool usersOwn = false;   // the user table holds the user's own work
    bool saved = false;      // that work is saved somewhere
};

struct ReplaceQuestion
{
    juce::String title, message, yesText;
};

// Nothing when the replacement loses no work the user could miss (and nothing
// for an edit of the user table itself, which replaces nothing).
std::optional<ReplaceQuestion> replaceQuestion (Replacement replacement, const UserTableSituation& situation);
} // namespace waveedit
