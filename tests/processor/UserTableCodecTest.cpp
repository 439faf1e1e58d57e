// The user wavetable's text form: exact sample coding, a round trip within one
// step of 1/32767, and a refusal for every "data" text that JUCE's decoder would
// turn into an exception or a silently zero-filled table.
#include <gtest/gtest.h>

#include "processor/UserTableCodec.h"

#include <cmath>
#include <limits>

namespace
{
using t617::Wavetable;

std::unique_ptr<Wavetable> makeTable (int frames)
{
    // Frame f holds f + 1 sine cycles at amplitude 0.9, so every sample stays inside the codable
    // range.
    auto table = std::make_unique<Wavetable> ("User", frames);
    for (int f = 0; f < frames; ++f)
        for (int i = 0; i < Wavetable::frameSize; ++i)
            table->frameData (f)[i] = 0.9f * std::sin (6.2831853f * (float) (i * (f + 1)) / Wavetable::frameSize);
    return table;
}

// JUCE's Base64 form is "<byte count>.<payload>", which the refusal cases below split apart and
// tamper with.
juce::String dataOfBytes (size_t bytes, juce::uint8 fill = 0x11)
{
    juce::MemoryBlock block (bytes);
    block.fillWith (fill);
    return block.toBase64Encoding();
}

TEST (UserTableCodec, codesSamplesExactly)
{
    struct Case
    {
        float sample;
        int coded;
    };
    // A sample is scaled by 32767 and rounded, so 0.5 gives 16383.5, which rounds to 16384. The
    // result is held to ±32767, which means -32768 is never written. Infinities hit those limits,
    // and NaN codes as 0.
    const Case cases[] = { { 1.0f, 32767 },   { 1.5f, 32767 },    { -2.0f, -32767 }, { -1.0f, -32767 },
                           { 0.5f, 16384 },   { -0.5f, -16384 },  { 0.0f, 0 },
                           { std::numeric_limits<float>::infinity(), 32767 },
                           { -std::numeric_limits<float>::infinity(), -32767 },
                           { std::numeric_limits<float>::quiet_NaN(), 0 } };

    for (const auto& c : cases)
        EXPECT_EQ (t617::encodeUserSample (c.sample), c.coded) << c.sample;

    EXPECT_EQ (t617::decodeUserSample (32767), 1.0f);
    // Decoding divides by 32767, so a -32768 read from elsewhere comes back slightly below -1.
    EXPECT_EQ (t617::decodeUserSample (-32768), -32768.0f / 32767.0f) << "written elsewhere";
}

TEST (UserTableCodec, roundTripsWithinOneStep)
{
    const auto table = makeTable (16);
    const auto data = t617::encodeUserTable (*table);
    EXPECT_TRUE (data.startsWith ("65536.")) << "16 frames x 4096 bytes";

    const auto back = t617::decodeUserTable (data, 16);
    ASSERT_NE (back, nullptr);
    EXPECT_EQ (back->name, "User");
    ASSERT_EQ (back->numFrames, 16);
    // One step of 1/32767 covers the rounding that encoding adds.
    for (size_t i = 0; i < table->frames.size(); ++i)
        ASSERT_NEAR (back->frames[i], table->frames[i], 1.0f / 32767.0f) << i;

    EXPECT_GT (back->version.load(), 0) << "derived forms rebuilt";
}

TEST (UserTableCodec, limitsTheFrameCount)
{
    const auto one = dataOfBytes (4096);
    // Each frame takes 4096 coded bytes. A frame count of 0 is read as 1, requests are capped at
    // 64 frames, and the data must hold every frame asked for.
    auto table = t617::decodeUserTable (one, 0);
    ASSERT_NE (table, nullptr);
    EXPECT_EQ (table->numFrames, 1) << "frames 0 reads as 1";

    EXPECT_EQ (t617::decodeUserTable (one, 100), nullptr) << "100 frames need 64 x 4096 bytes";
    table = t617::decodeUserTable (dataOfBytes (64 * 4096), 100);
    ASSERT_NE (table, nullptr);
    EXPECT_EQ (table->numFrames, 64);

    table = t617::decodeUserTable (dataOfBytes (3 * 4096), 2);
    ASSERT_NE (table, nullptr) << "bytes beyond the frames are ignored";
    EXPECT_EQ (table->numFrames, 2);
}

TEST (UserTableCodec, refusesDataThatDoesNotHoldTheFrames)
{
    const auto good = dataOfBytes (2 * 4096);
    const auto payload = good.fromFirstOccurrenceOf (".", false, false);

    struct Case
    {
        const char* label;
        juce::String data;
    };
    // In every case the data fails to yield 2 × 4096 bytes. The prefix must be plain digits naming
    // enough bytes, and the payload must decode to that many. "~" characters are skipped by the
    // decoder and so decode to nothing.
    const Case cases[] = {
        { "no full stop", payload },
        { "empty", "" },
        { "negative prefix", "-8192." + payload },
        { "huge prefix", "99999999999999999999." + payload },
        { "prefix just over the int range", "4294967296." + payload },
        { "prefix beyond any table", juce::String (257 * 4096) + "." + payload },
        { "prefix below the frames", "4096." + payload },
        { "prefix with a sign", "+8192." + payload },
        { "prefix with blanks", " 8192." + payload },
        { "truncated payload", "8192." + payload.substring (0, payload.length() / 2) },
        { "payload of skipped characters", "8192." + juce::String::repeatedString ("~", payload.length()) },
    };

    // The untouched data is accepted, so each refusal below comes from its own change.
    ASSERT_NE (t617::decodeUserTable (good, 2), nullptr);
    for (const auto& c : cases)
        EXPECT_EQ (t617::decodeUserTable (c.data, 2), nullptr) << c.label;
}
} // namespace
