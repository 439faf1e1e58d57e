// When the wavetable editor asks before replacing the shared user table, and
// what the question says.
#include "editor/wavetable/UserTableQuestion.h"

#include <gtest/gtest.h>

namespace
{
using waveedit::Replacement;
using waveedit::UserTableSituation;

// Each row pairs a replacement and a situation with a phrase the question must contain, or with no
// question at all.
TEST (UserTableQuestion, asksOnlyWhereWorkWouldGoUnseen)
{
    struct Case
    {
        const char* label;
        Replacement replacement;
        // The shown field selects the wave on view: with 0 the message names Wave B as the other
        // player, with 1 it names Wave A.
        UserTableSituation situation; // shown, shownPlays, otherPlays, usersOwn, saved
        const char* mentions;         // nullptr: no question
    };
    // The edit rows ask when the other wave plays the user's own table or when that work is saved
    // nowhere, and stay silent for a factory copy or when the shown wave already plays the user
    // table.
    const Case cases[] = {
        { "the other wave plays it", Replacement::edit, { 0, false, true, true, true }, "Wave B plays the user table." },
        { "seen from Wave B", Replacement::edit, { 1, false, true, true, false }, "Wave A plays the user table." },
        { "saved nowhere", Replacement::edit, { 0, false, false, true, false }, "not saved anywhere" },
        { "saved, played by no wave", Replacement::edit, { 0, false, false, true, true }, nullptr },
        { "a factory copy the other wave plays", Replacement::edit, { 0, false, true, false, false }, nullptr },
        { "an edit of the user table itself", Replacement::edit, { 0, true, true, true, false }, nullptr },
        { "an import while both waves play it", Replacement::import, { 0, true, true, true, true }, "Wave B plays the user table too." },
        { "an import on view, saved nowhere", Replacement::import, { 0, true, false, true, false }, nullptr },
        { "an import over unsaved work", Replacement::import, { 1, false, false, true, false }, "The imported file becomes" },
        { "a frame count over what B plays", Replacement::frameCount, { 0, false, true, true, true }, "new frame count for Wave A" },
        { "a frame count of the table on view", Replacement::frameCount, { 0, true, false, true, false }, nullptr },
    };

    for (const auto& c : cases)
    {
        const auto question = waveedit::replaceQuestion (c.replacement, c.situation);
        // A missing or unexpected question fails here, before any of the message checks run.
        ASSERT_EQ (question.has_value(), c.mentions != nullptr) << c.label;
        if (! question)
            continue;
        // Every question that is asked must share the same title and confirm-button text, and its
        // message must mention that Undo restores the table.
        EXPECT_EQ (question->title, "Replace the user table?") << c.label;
        EXPECT_EQ (question->yesText, "Replace") << c.label;
        EXPECT_TRUE (question->message.contains (c.mentions)) << c.label << ": " << question->message;
        EXPECT_TRUE (question->message.contains ("Undo brings")) << c.label;
    }
}
} // namespace
