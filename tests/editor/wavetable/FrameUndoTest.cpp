// The frame undo: its depth and that entries belong to one table by serial.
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
} // namespace
