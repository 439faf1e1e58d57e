// The wave ROM: eight single-cycle waves of 512 sign-magnitude words (bit 10 set
// = positive, bits 0-9 the magnitude). Magnitudes are log codes,
// 1023 + 128 x log2|amplitude|, so 128 codes make one doubling and 1023 is full
// scale. Each wave is a formula evaluated here; no sample data is stored.
// Split into DD13/DD14 (waves 0-3) and DD18/DD19 (waves 4-7) by makeRomImages.
#pragma once

#include <array>
#include <cstdint>

namespace t617::romgen
{
constexpr int numRomWaves = 8;
constexpr int romWaveLength = 512;
constexpr int waveRomSize = numRomWaves * romWaveLength;

// Signed log code of an amplitude in [-1, 1]: the nearest integer to
// 1023 + 128 x log2|a| (halves away from zero) clamped to 0..1023, with the sign
// of a; amplitudes below code 0 become 0.
int logCode (double amplitude);

// The sign-magnitude word of a signed code; zero is the word 0.
uint16_t romWord (int signedCode);

std::array<uint16_t, waveRomSize> makeWaveRom();
} // namespace t617::romgen
