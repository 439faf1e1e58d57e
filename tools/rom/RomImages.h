// The ROM image generator: computes the seven 2048-byte images of the "T617"
// sound generation (frequency ROM, wave ROM, program ROM) from rules and
// formulas, so that resources/*.BIN can be rebuilt on purpose and checked by the
// tests. Plain C++17, no JUCE; deterministic for a given C library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace t617::romgen
{
constexpr int imageSize = 2048;
constexpr int numImages = 7;

using RomImage = std::array<uint8_t, imageSize>;

struct NamedRomImage
{
    const char* fileName; // "DD1.BIN" ...
    RomImage bytes;
};

// The seven images in resource order: DD1, DD2, DD13, DD14, DD16, DD18, DD19.
std::array<NamedRomImage, numImages> makeRomImages();
} // namespace t617::romgen
