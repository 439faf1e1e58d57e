#include "rom/FrequencyRom.h"

#include <cmath>
#include <utility>

namespace t617::romgen
{
namespace
{
// Entries 0 to 15 follow no pitch order.
constexpr uint16_t lowEntries[16] = { 0,    1,    328,   518,   1081,  1222,  2154,  2193,
                                      4201, 4246, 8221,  8401,  16443, 17420, 32885, 36913 };

// Entries stored one off the pitch rule: one above it up to entry 1812, one
// below it from entry 1956 on.
constexpr std::pair<int, uint16_t> offRuleEntries[] = {
    { 496, 243 },    { 781, 679 },    { 879, 967 },    { 881, 974 },    { 1302, 4451 },
    { 1333, 4978 },  { 1334, 4996 },  { 1339, 5087 },  { 1402, 6386 },  { 1442, 7378 },
    { 1468, 8104 },  { 1589, 12543 }, { 1596, 12864 }, { 1621, 14079 }, { 1623, 14181 },
    { 1663, 16384 }, { 1702, 18861 }, { 1714, 19696 }, { 1726, 20568 }, { 1769, 24022 },
    { 1775, 24548 }, { 1812, 28056 }, { 1956, 47183 }, { 1975, 50533 }, { 2000, 55306 },
    { 2001, 55506 }, { 2040, 63898 }, { 2042, 64361 },
};
} // namespace

std::array<uint16_t, frequencyRomSize> makeFrequencyRom()
{
    std::array<uint16_t, frequencyRomSize> rom {};

    for (int i = 0; i < 16; ++i)
        rom[(size_t) i] = lowEntries[i];

    // 192 entries to the octave; entry 16 is 43 (1.808 Hz at 44.1 kHz / 2^20).
    for (int i = 16; i < frequencyRomSize; ++i)
        rom[(size_t) i] = (uint16_t) std::floor (40.46198 * std::pow (2.0, i / 192.0) + 0.5);

    for (const auto& [index, value] : offRuleEntries)
        rom[(size_t) index] = value;

    return rom;
}
} // namespace t617::romgen
