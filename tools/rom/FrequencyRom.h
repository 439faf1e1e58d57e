// The frequency ROM: 2048 phase increments of a 20-bit accumulator clocked at
// 44.1 kHz, in steps of 1/16 semitone from entry 16 on. Split into the images
// DD1.BIN (low bytes) and DD2.BIN (high bytes) by makeRomImages.
#pragma once

#include <array>
#include <cstdint>

namespace t617::romgen
{
constexpr int frequencyRomSize = 2048;

std::array<uint16_t, frequencyRomSize> makeFrequencyRom();
} // namespace t617::romgen
