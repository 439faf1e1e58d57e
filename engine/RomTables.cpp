/*
 * Builds the frequency and wave tables by joining pairs of 8-bit ROM images into 16-bit words,
 * decodes the sign-magnitude wave samples, and hands out records by pointing straight into the
 * program image. Each word table lives in a function-local static filled once, and getRomWave and
 * romWaveFrames read through romWaves, so calling either one builds that table.
 */
#include "engine/RomTables.h"

#include "BinaryData.h"

#include <algorithm>
#include <array>

namespace t617
{
namespace
{
constexpr int romImageSize = 2048;
constexpr int waveLength = 512;
constexpr int numWaves = 8;
constexpr int programOffset = 1024;

uint16_t joinBytes (const char* highImage, const char* lowImage, int i) noexcept
{
    const auto high = (uint8_t) highImage[i];
    const auto low = (uint8_t) lowImage[i];
    // The uint8_t casts keep a signed char from going negative; bytes 0x12 and 0x34 give 0x1234.
    return (uint16_t) (high * 256 + low);
}

// Bit 10 is the sign (set = positive), bits 0-9 the magnitude.
int decodeWord (int16_t word) noexcept
{
    const int magnitude = word & 1023;
    // Bits above bit 10 are ignored: 0x405 decodes to +5 and 0x005 to -5.
    return (word & 0x400) != 0 ? magnitude : -magnitude;
}
} // namespace

// Static storage rather than the heap: building a table on first use costs no
// allocation, even when that first use is on the audio thread.
const uint16_t* frequencyRom()
{
    static const std::array<uint16_t, romImageSize> table = [] {
        std::array<uint16_t, romImageSize> t {};
        for (int i = 0; i < romImageSize; ++i)
            t[(size_t) i] = joinBytes (BinaryData::DD2_BIN, BinaryData::DD1_BIN, i);
        return t;
    }();

    return table.data();
}

const int16_t* romWaves()
{
    static const std::array<int16_t, 2 * romImageSize> table = [] {
        std::array<int16_t, 2 * romImageSize> t {};
        for (int i = 0; i < romImageSize; ++i)
        {
            t[(size_t) i] = (int16_t) joinBytes (BinaryData::DD14_BIN, BinaryData::DD13_BIN, i);
            // The second image pair fills words 2048..4095, so waves 4..7 come from it.
            t[(size_t) (romImageSize + i)] = (int16_t) joinBytes (BinaryData::DD19_BIN, BinaryData::DD18_BIN, i);
        }
        return t;
    }();

    return table.data();
}

void getRomWave (int wave, int16_t* out512)
{
    const int16_t* words = romWaves() + waveLength * std::clamp (wave, 0, numWaves - 1);

    for (int n = 0; n < waveLength; ++n)
        out512[n] = (int16_t) decodeWord (words[n]);
}

std::vector<std::vector<float>> romWaveFrames()
{
    const int16_t* words = romWaves();
    std::vector<std::vector<float>> frames ((size_t) numWaves, std::vector<float> ((size_t) waveLength));

    for (int w = 0; w < numWaves; ++w)
        for (int n = 0; n < waveLength; ++n)
            frames[(size_t) w][(size_t) n] = (float) decodeWord (words[w * waveLength + n]) / 1023.0f;

    return frames;
}

const RomProgram* getRomProgram (int index)
{
    static_assert (BinaryData::DD16_BINSize >= programOffset + numRomPrograms * (int) sizeof (RomProgram));
    const int record = std::clamp (index, 0, numRomPrograms - 1);
    // Record n starts at byte 1024 + 32n, and the static_assert above checks that all 32 records
    // lie within the image.
    return reinterpret_cast<const RomProgram*> (BinaryData::DD16_BIN + programOffset + (int) sizeof (RomProgram) * record);
}

void warmUpRomTables()
{
    frequencyRom();
    romWaves();
}
} // namespace t617
