// Harmonics 1..48 of one frame: the analysis the "Harmonics" view shows and the
// edit its drag makes, as plain functions on samples.
//
// A drag starts from the frame as it was at the press (`base`) and the analysis
// of it; every point sets bar magnitudes in `edit`, and the frame is remade from
// the base by adding, for each changed harmonic only, the difference: a present
// harmonic keeps its phase and takes the new magnitude, an absent one comes in
// as a sine. Everything outside harmonics 1..48 stays as it was at the press.
//
// Message thread only; the sine table is built once per process.
#pragma once

#include <array>
#include <cstddef>

namespace waveedit
{
constexpr int numHarmonics = 48;

// cos and sin of 2 pi i / 2048, the index taken modulo 2048.
class SinCosTable
{
public:
    SinCosTable();
    float cosine (int i) const noexcept { return values[static_cast<std::size_t> (i & 2047)]; }
    float sine (int i) const noexcept { return values[2048 + static_cast<std::size_t> (i & 2047)]; }

private:
    std::array<float, 4096> values {};
};

const SinCosTable& sinCosTable();

struct HarmonicAnalysis
{
    std::array<float, numHarmonics> cosine {}, sine {}, magnitude {}, edit {};
    float scale = 1.0f; // the magnitude drawn as a full bar
};

// Analyses a frame (2048 samples); `edit` starts as a copy of the magnitudes.
HarmonicAnalysis analyseHarmonics (const float* frame);

// Sets the bars from harmonic index `fromIndex` (value `fromValue`) to `toIndex`
// on a straight line; one bar when the two indices are equal.
void setHarmonicLine (HarmonicAnalysis& analysis, int fromIndex, float fromValue, int toIndex, float toValue);

// Writes `base` with the edited magnitudes applied into `frame`.
void applyHarmonicEdits (const HarmonicAnalysis& analysis, const float* base, float* frame);
} // namespace waveedit
