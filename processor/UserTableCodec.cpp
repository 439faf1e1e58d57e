/*
 * Converts the user wavetable to and from JUCE base-64 text, two bytes per sample. Encoding scales
 * and limits each sample, then writes the low byte first. Decoding first checks the decimal prefix
 * and counts payload characters against the bytes the requested frames need. Only then does it
 * give the text to MemoryBlock, read back just those frames and rebuild the table.
 */
#include "processor/UserTableCodec.h"

#include <cmath>

namespace t617
{
namespace
{
// The largest block a table could ever have written (256 frames); a prefix above
// it is no table of ours.
constexpr juce::int64 maxDeclaredBytes = (juce::int64) Wavetable::maxFrames * userTableFrameBytes;

// The characters that MemoryBlock::fromBase64Encoding takes as six bits each; it
// skips every other character.
bool isPayloadChar (juce::juce_wchar c) noexcept { return c >= 43 && c < 43 + 80; }

// The decimal prefix as a byte count, or -1 when it is not plain digits.
juce::int64 readDeclaredBytes (juce::String::CharPointerType text, juce::String::CharPointerType dot)
{
    // At most ten digits (9999999999), so the value cannot overflow int64.
    if (text == dot || dot - text > 10)
        return -1;

    juce::int64 value = 0;

    for (auto p = text; p != dot; ++p)
    {
        const auto c = *p;

        if (c < '0' || c > '9')
            return -1;

        value = value * 10 + (c - '0');
    }

    return value;
}
} // namespace

juce::int16 encodeUserSample (float sample) noexcept
{
    if (std::isnan (sample))
        return 0;

    const float scaled = sample * 32767.0f;

    // Limiting before rounding keeps infinities and values such as 1.5 (49150.5 scaled) at 32767.
    // -1 gives -32767, never -32768.
    if (scaled >= 32767.0f)
        return 32767;

    if (scaled <= -32767.0f)
        return -32767;

    return (juce::int16) juce::roundToInt (scaled); // half to even
}

float decodeUserSample (juce::int16 value) noexcept
{
    // -32768 can only come from decoding, and gives slightly below -1.
    return (float) value / 32767.0f;
}

juce::String encodeUserTable (const Wavetable& table)
{
    const auto numSamples = (size_t) table.numFrames * (size_t) Wavetable::frameSize;
    juce::MemoryBlock block (numSamples * 2);
    auto* bytes = static_cast<juce::uint8*> (block.getData());

    for (size_t i = 0; i < numSamples; ++i)
    {
        // The uint16 cast keeps the two's-complement bits: -1 becomes 0xFFFF, written as ff ff.
        const auto v = (juce::uint16) encodeUserSample (table.frames[i]);
        bytes[2 * i] = (juce::uint8) (v & 0xff);
        bytes[2 * i + 1] = (juce::uint8) (v >> 8);
    }

    return block.toBase64Encoding();
}

std::unique_ptr<Wavetable> decodeUserTable (const juce::String& data, int frames)
{
    // For example, 0 frames become 1 and 100 become 64.
    const int numFrames = juce::jlimit (1, maxUserTableFrames, frames);
    const juce::int64 neededBytes = (juce::int64) numFrames * userTableFrameBytes;

    const auto text = data.getCharPointer();
    const auto dot = text.indexOf ((juce::juce_wchar) '.');

    if (dot < 0)
        return {};

    const auto dotPointer = text + dot;
    const auto declaredBytes = readDeclaredBytes (text, dotPointer);

    // A non-digit prefix reads as -1, which is below neededBytes, so it is refused here.
    if (declaredBytes < neededBytes || declaredBytes > maxDeclaredBytes)
        return {};

    juce::int64 payloadBits = 0;

    // One frame needs 4096 bytes, or 32768 bits, so it takes at least 5462 payload characters.
    for (auto p = dotPointer + 1; ! p.isEmpty(); ++p)
        if (isPayloadChar (*p))
            payloadBits += 6;

    if (payloadBits < neededBytes * 8)
        return {};

    juce::MemoryBlock block;

    // The block may hold more than needed; only the first numFrames frames are read.
    if (! block.fromBase64Encoding (data) || (juce::int64) block.getSize() < neededBytes)
        return {};

    auto table = std::make_unique<Wavetable> ("User", numFrames);
    const auto* bytes = static_cast<const juce::uint8*> (block.getData());
    const auto numSamples = (size_t) numFrames * (size_t) Wavetable::frameSize;

    for (size_t i = 0; i < numSamples; ++i)
    {
        const auto v = (juce::uint16) (bytes[2 * i] | (bytes[2 * i + 1] << 8));
        table->frames[i] = decodeUserSample ((juce::int16) v);
    }

    // The derived forms come from the samples, so they are rebuilt after the loop has filled every
    // frame.
    table->rebuildAll();
    return table;
}
} // namespace t617
