// The master level of every factory preset.
#include "presets/FactoryPresets.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST (PresetMasterLevels, HoldOneLevelPerFactoryPreset)
{
    // The test requires both calls to return the same object, not two equal maps, so every caller
    // shares one map; the 289 entries are then checked against it.
    const auto& levels = t617::getPresetMasterLevels();
    EXPECT_EQ (&levels, &t617::getPresetMasterLevels());
    EXPECT_EQ (levels.size(), 289u);

    // loudest counts the levels that sit exactly on the 6.0 dB upper bound; the test requires 33
    // of them.
    int loudest = 0;
    // lowest starts at 0 rather than at the first level; this still works because the expected
    // minimum, -21.5, is below 0.
    float lowest = 0.0f;
    for (const auto& [name, level] : levels)
    {
        EXPECT_GE (level, -21.5f) << name;
        EXPECT_LE (level, 6.0f) << name;
        // Scaling by ten and rounding checks for one decimal place: -7.1 gives -71.0, which is
        // within 1e-3 of round(-71.0); a level of 0.25 gives 2.5 against a rounded 3, a gap of
        // 0.5, and fails.
        EXPECT_NEAR (level * 10.0f, std::round (level * 10.0f), 1.0e-3f) << name; // one decimal
        lowest = std::min (lowest, level);
        if (level == 6.0f)
            ++loudest;
    }
    EXPECT_EQ (loudest, 33);
    EXPECT_EQ (lowest, -21.5f);
}

TEST (PresetMasterLevels, NamedLevels)
{
    const auto& levels = t617::getPresetMasterLevels();

    struct Level
    {
        const char* name;
        float decibels;
    };

    for (const auto& entry : { Level { "Init", -7.1f }, Level { "PWM Pad", -21.5f }, Level { "Unison Hyper Lead", -5.7f },
                               Level { "T617 ROM 08 (wave 8)", 6.0f }, Level { "T617 ROM 06 (wave 5)", 0.0f },
                               Level { "T617 ROM 32 (wave 4)", -3.4f }, Level { "Wind Noise", 0.3f },
                               Level { "Yet Another Pluck", 1.3f } })
    {
        // ASSERT ends the test when a name is missing, so levels.at() on the next line never
        // throws.
        ASSERT_EQ (levels.count (entry.name), 1u) << entry.name;
        EXPECT_EQ (levels.at (entry.name), entry.decibels) << entry.name;
    }

    // Keys match exactly, case included.
    EXPECT_EQ (levels.count ("init"), 0u);
}
} // namespace
