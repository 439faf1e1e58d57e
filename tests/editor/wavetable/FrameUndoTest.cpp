// The wavetable editor's undo: its depth, that entries belong to one table by
// serial, and whole-table steps that hand the older steps on to the table they
// bring back.
#include "editor/wavetable/FrameOperations.h"
#include "editor/wavetable/FrameUndo.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using waveedit::FrameUndo;

std::vector<float> frameFilled (float v) { return std::vector<float> ((size_t) waveedit::frameSize, v); }

TEST (FrameUndo, keepsTheNewest48)
{
    FrameUndo undo;
    for (int i = 0; i < 49; ++i)
        undo.push (1, i % 4, frameFilled ((float) i).data());
    EXPECT_EQ (undo.size(), 48u);

    for (int i = 48; i >= 1; --i)
    {
        const auto e = undo.popFor (1, 4);
        ASSERT_TRUE (e.has_value()) << i;
        EXPECT_EQ (e->samples[0], (float) i);
        EXPECT_EQ (e->frame, i % 4);
    }
    EXPECT_FALSE (undo.popFor (1, 4).has_value()); // the 49th undo: nothing
}

TEST (FrameUndo, entriesOfOtherTablesOrMissingFramesAreDropped)
{
    FrameUndo undo;
    undo.push (1, 0, frameFilled (1.0f).data());
    undo.push (2, 7, frameFilled (2.0f).data()); // frame beyond a 4-frame table
    undo.push (1, 1, frameFilled (3.0f).data()); // an older table
    undo.push (2, 3, frameFilled (4.0f).data());

    auto e = undo.popFor (2, 4);
    ASSERT_TRUE (e.has_value());
    EXPECT_EQ (e->samples[0], 4.0f);

    e = undo.popFor (2, 4);
    EXPECT_FALSE (e.has_value());
    EXPECT_EQ (undo.size(), 0u);
}

FrameUndo::TableSnapshot snapshotOf (uint64_t serial, float value)
{
    FrameUndo::TableSnapshot t;
    t.serial = serial;
    t.numFrames = 1;
    t.frames = frameFilled (value);
    return t;
}

TEST (FrameUndo, aTableStepHandsTheOlderStepsToTheTableItBringsBack)
{
    FrameUndo undo;
    undo.push (1, 0, frameFilled (1.0f).data());
    undo.pushTable (2, snapshotOf (1, 5.0f)); // table 1 replaced by table 2
    undo.push (2, 0, frameFilled (2.0f).data());

    EXPECT_EQ (undo.popFor (2, 1)->samples[0], 2.0f);
    const auto step = undo.popFor (2, 1);
    ASSERT_TRUE (step.has_value());
    ASSERT_TRUE (step->table.has_value());
    EXPECT_EQ (step->table->frames[0], 5.0f);

    EXPECT_FALSE (undo.popFor (3, 1).has_value()) << "table 1's step is not table 3's";
    undo.push (1, 0, frameFilled (1.0f).data());
    undo.renameTable (1, 3); // table 1 came back as table 3
    EXPECT_EQ (undo.popFor (3, 1)->samples[0], 1.0f);
}

TEST (FrameUndo, keepsTheNewestEightTablesAndNothingOlderThanThem)
{
    FrameUndo undo;
    undo.push (1, 0, frameFilled (0.0f).data());
    for (uint64_t serial = 2; serial <= 10; ++serial)
    {
        undo.push (serial - 1, 0, frameFilled ((float) serial).data());
        undo.pushTable (serial, snapshotOf (serial - 1, (float) serial));
    }
    // Nine tables pushed: the first goes, and the frame steps before it.
    EXPECT_EQ (undo.size(), 16u);
    for (uint64_t serial = 10; serial >= 3; --serial)
    {
        ASSERT_TRUE (undo.popFor (serial, 1)->table.has_value()) << serial;
        ASSERT_EQ (undo.popFor (serial - 1, 1)->samples[0], (float) serial) << serial;
    }
    EXPECT_EQ (undo.size(), 0u);
}
} // namespace
