// The ROM tables of the "T617" sound generation, read from the seven ROM images
// compiled into every deliverable: the frequency ROM (phase increments in steps of
// 1/16 semitone), the wave ROM (eight 512-sample sign-magnitude waves) and the 32
// program records.
//
// All functions are free, lock-free and return tables that never change. The
// frequency and wave tables are built once on first use under thread-safe static
// initialisation; call warmUpRomTables() off the audio thread so that first use
// never happens there.
#pragma once

#include <cstdint>
#include <vector>

namespace t617
{
// One 32-byte record of the program ROM image "DD16.BIN" (bytes 1024 + 32 x n).
struct RomProgram
{
    uint8_t bytes[32];

    uint8_t filterStart() const noexcept { return bytes[0]; }
    uint8_t filterStep() const noexcept { return bytes[1]; }
    uint8_t filterEnd() const noexcept { return bytes[2]; }
    uint8_t filterSustain() const noexcept { return bytes[6]; }
    uint8_t flags() const noexcept { return bytes[15]; }
    int wave() const noexcept { return bytes[15] & 7; }
    int cutoffOffset() const noexcept { return (bytes[15] >> 3) & 3; }
    int resonance() const noexcept { return (bytes[15] >> 5) & 3; }
    bool noUnison() const noexcept { return (bytes[15] & 0x80) != 0; }
};

static_assert (sizeof (RomProgram) == 32);

inline constexpr int numRomPrograms = 32;

// 2048 entries: entry i sounds at entry x 44100 / 2^20 Hz; from entry 16 on,
// consecutive entries are 1/16 semitone apart.
const uint16_t* frequencyRom();

// The 4096 undecoded words of the wave ROM; wave w is words 512w .. 512w + 511.
const int16_t* romWaves();

// Writes ROM wave clamp(wave, 0, 7) as signed 10-bit samples (+m or -m).
void getRomWave (int wave, int16_t* out512);

// A new list of the eight ROM waves as 512 floats each, +-m / 1023.
std::vector<std::vector<float>> romWaveFrames();

// The program record clamp(index, 0, numRomPrograms - 1), inside the image "DD16.BIN".
const RomProgram* getRomProgram (int index);

// Builds the frequency and wave tables now, so the audio thread never does.
void warmUpRomTables();
} // namespace t617
