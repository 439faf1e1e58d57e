// The raw values the window's rules read from the parameter tree.
#include "editor/window/ControlRules.h"
#include "ParameterTreeHost.h"

#include <gtest/gtest.h>

#include <cstring>

// The tree's values are looked up once per ID and remembered: a remembered ID
// must follow its parameter, and text at a reused address must not be taken for
// the ID that was there before.
TEST (RawValues, FollowTheTreeByTheIdsText)
{
    cantavel::test::ParameterTreeHost host;
    const auto raw = window::rawValuesOf (host.tree);
    const auto set = [&] (const char* id, float plain)
    {
        auto* p = host.tree.getParameter (id);
        p->setValueNotifyingHost (p->convertTo0to1 (plain));
    };

    set ("voiceMode", 3.0f);
    EXPECT_FLOAT_EQ (raw ("voiceMode"), 3.0f);
    set ("voiceMode", 1.0f);
    EXPECT_FLOAT_EQ (raw ("voiceMode"), 1.0f);

    char buffer[16] = "engine";
    set ("engine", 2.0f);
    set ("anWave", 1.0f);
    EXPECT_FLOAT_EQ (raw (buffer), 2.0f);
    std::strcpy (buffer, "anWave");
    EXPECT_FLOAT_EQ (raw (buffer), 1.0f);
    std::strcpy (buffer, "noSuchId");
    EXPECT_FLOAT_EQ (raw (buffer), 0.0f);
    EXPECT_FLOAT_EQ (raw ("engine"), 2.0f);
}
