// The ROM images and the tables read from them: the compiled-in images equal
// the generator's output and the files in resources/, the named-resource
// lookups, the frequency rule and its telling rows, the shapes and symmetries of
// the eight waves, and the 32 program records.
#include "engine/RomTables.h"

#include "BinaryData.h"
#include "rom/RomImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
using t617::frequencyRom;
using t617::getRomProgram;
using t617::getRomWave;

// π to double precision, used to build the sine that wave 0 is compared with.
constexpr double pi = 3.14159265358979323846;

// One compiled-in image and the byte count that comes with it. The first test pairs entry i here
// with generated image i, so this list must follow the generator's order.
struct CompiledImage
{
    const char* data;
    int size;
};

const CompiledImage compiledImages[] = {
    { BinaryData::DD1_BIN, BinaryData::DD1_BINSize },   { BinaryData::DD2_BIN, BinaryData::DD2_BINSize },
    { BinaryData::DD13_BIN, BinaryData::DD13_BINSize }, { BinaryData::DD14_BIN, BinaryData::DD14_BINSize },
    { BinaryData::DD16_BIN, BinaryData::DD16_BINSize }, { BinaryData::DD18_BIN, BinaryData::DD18_BINSize },
    { BinaryData::DD19_BIN, BinaryData::DD19_BINSize },
};

// Reads the whole file as raw bytes. A missing or unreadable file gives an empty string, which
// then fails the 2048-byte size check rather than crashing.
std::string readFile (const std::string& path)
{
    std::ifstream in (path, std::ios::binary);
    return { std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char>() };
}

// Copies wave w's 512 samples out of the ROM into an array, so tests can index it and compare
// whole waves with == and !=.
std::array<int16_t, 512> wave (int w)
{
    std::array<int16_t, 512> samples {};
    getRomWave (w, samples.data());
    return samples;
}

// The amplitude a signed log code stands for.
double amplitudeOf (int code)
{
    // Codes count 128 per octave below full scale at 1023. So 1023 gives 1.0, 895 gives 0.5 and
    // -1023 gives -1.0. Zero is kept as silence rather than read as 2^-8.
    return code == 0 ? 0.0 : std::copysign (std::exp2 ((std::abs (code) - 1023) / 128.0), code);
}

// Sign changes around the cycle, skipping zero samples.
int signChanges (const std::array<int16_t, 512>& w)
{
    int changes = 0, previous = 0;
    // Goes round the cycle twice and counts only on the second lap. The first lap leaves previous
    // holding the last nonzero sign, so the wrap from sample 511 back to sample 0 counts like any
    // other step. A sine gives 2.
    for (int k = 0; k < 2 * 512; ++k)
    {
        const int s = w[(size_t) (k % 512)];
        if (s == 0)
            continue;
        const int sign = s > 0 ? 1 : -1;
        if (k >= 512 && previous != 0 && sign != previous)
            ++changes;
        previous = sign;
    }
    return changes;
}

//==============================================================================
TEST (RomImages, GeneratorOutputEqualsResourceFilesAndCompiledImages)
{
    const auto generated = t617::romgen::makeRomImages();

    // The generated images, the files in resources/ and compiledImages are matched by index, and
    // each must be exactly 2048 bytes.
    for (size_t i = 0; i < generated.size(); ++i)
    {
        SCOPED_TRACE (generated[i].fileName);
        const std::string file = readFile (std::string (CANTAVEL_SOURCE_DIR) + "/resources/" + generated[i].fileName);
        const std::string bytes ((const char*) generated[i].bytes.data(), generated[i].bytes.size());

        ASSERT_EQ (file.size(), 2048u);
        EXPECT_TRUE (file == bytes) << "resources/ is stale: run makeRomImages";
        ASSERT_EQ (compiledImages[i].size, 2048);
        EXPECT_EQ (std::memcmp (compiledImages[i].data, bytes.data(), 2048), 0) << "rebuild to recompile the images";
        // The compiled array carries one byte beyond its counted size, and data[2048] reads that
        // byte.
        EXPECT_EQ (compiledImages[i].data[2048], 0) << "the uncounted zero byte after the image";
    }
}

TEST (RomImages, NamedResourceLookupHashesIdentifiersOnly)
{
    struct Case
    {
        const char* name;
        const char* expected;
    };
    // Only the exact identifier finds an image. The file-style name, lower case, the empty string
    // and a null pointer all return nullptr.
    const Case cases[] = {
        { "DD1_BIN", BinaryData::DD1_BIN },   { "DD16_BIN", BinaryData::DD16_BIN },
        { "DD19_BIN", BinaryData::DD19_BIN }, { "DD16.BIN", nullptr },
        { "dd16_bin", nullptr },              { "", nullptr },
        { nullptr, nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name == nullptr ? "(null)" : c.name);
        // size starts at -1, so the test sees that a failed lookup writes 0 and does not leave the
        // value untouched.
        int size = -1;
        EXPECT_EQ (BinaryData::getNamedResource (c.name, size), c.expected);
        EXPECT_EQ (size, c.expected != nullptr ? 2048 : 0);
    }
}

TEST (RomImages, OriginalFilenameNeedsTheExactIdentifier)
{
    // The seven identifiers and original file names are listed in the same order as
    // compiledImages.
    ASSERT_EQ (BinaryData::namedResourceListSize, 7);
    const char* identifiers[] = { "DD1_BIN", "DD2_BIN", "DD13_BIN", "DD14_BIN", "DD16_BIN", "DD18_BIN", "DD19_BIN" };
    const char* files[] = { "DD1.BIN", "DD2.BIN", "DD13.BIN", "DD14.BIN", "DD16.BIN", "DD18.BIN", "DD19.BIN" };

    for (int i = 0; i < 7; ++i)
    {
        EXPECT_STREQ (BinaryData::namedResourceList[i], identifiers[i]);
        EXPECT_STREQ (BinaryData::originalFilenames[i], files[i]);
        EXPECT_STREQ (BinaryData::getNamedResourceOriginalFilename (identifiers[i]), files[i]);
    }

    // The original-filename lookup takes an identifier, not a file name, and is case-sensitive.
    // Anything else gives nullptr.
    EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename ("dd19_bin"), nullptr);
    EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename ("DD19.BIN"), nullptr);
    EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename (""), nullptr);
}

//==============================================================================
TEST (FrequencyRom, LowEntriesAndTellingRows)
{
    const uint16_t* rom = frequencyRom();
    // The first sixteen entries are checked one by one, since the rule test below starts at entry
    // 16.
    const uint16_t low[16] = { 0, 1, 328, 518, 1081, 1222, 2154, 2193, 4201, 4246, 8221, 8401, 16443, 17420, 32885, 36913 };
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (rom[i], low[i]) << "entry " << i;

    struct Row
    {
        int index;
        uint16_t value;
        // Zero skips the Hz check, as for entry 2046.
        double hz; // 0 = not listed
    };
    const Row rows[] = {
        { 16, 43, 1.808 },      { 632, 396, 16.655 },   { 1347, 5236, 220.211 },
        { 1539, 10471, 440.379 }, { 2046, 65298, 0.0 }, { 2047, 65534, 2756.166 },
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ (rom[row.index], row.value) << "entry " << row.index;
        if (row.hz > 0.0)
        {
            // The entry is read as a phase step per sample at 44100 Hz over 2^20. For example,
            // entry 1539 gives 10471 × 44100 / 1048576 ≈ 440.379 Hz.
            EXPECT_NEAR (rom[row.index] * 44100.0 / 1048576.0, row.hz, 0.0005) << "entry " << row.index;
        }
    }
}

TEST (FrequencyRom, FollowsThePitchRuleExceptTwentyEightEntriesAndNeverFalls)
{
    const uint16_t* rom = frequencyRom();
    int above = 0, below = 0;

    for (int i = 16; i < 2048; ++i)
    {
        // The rule doubles every 192 entries and rounds to nearest. Entry 1539 gives 40.46198 ×
        // 2^(1539/192) ≈ 10471.07, so 10471, as listed above.
        const double rule = std::floor (40.46198 * std::pow (2.0, i / 192.0) + 0.5);
        const double offset = rom[i] - rule;

        // Only a departure of +1 or −1 is allowed. Every +1 entry must lie at or before 1812 and
        // every −1 entry at or after 1956, and there are exactly 22 and 6 of them.
        if (offset == 1.0)
        {
            ++above;
            EXPECT_LE (i, 1812) << "entry " << i;
        }
        else if (offset == -1.0)
        {
            ++below;
            EXPECT_GE (i, 1956) << "entry " << i;
        }
        else
        {
            EXPECT_EQ (offset, 0.0) << "entry " << i;
        }

        // From entry 16 on, no entry is smaller than the one before it.
        if (i > 16)
        {
            EXPECT_GE (rom[i], rom[i - 1]) << "entry " << i;
        }
    }

    EXPECT_EQ (above, 22);
    EXPECT_EQ (below, 6);
    EXPECT_EQ (rom[496], 243);  // first one above
    EXPECT_EQ (rom[2042], 64361); // last one below
}

TEST (FrequencyRom, BuiltOnceAndShared)
{
    // Both tables return the same pointers before and after warmUpRomTables, which shows they are
    // built once and that warming up does not rebuild them.
    const uint16_t* first = frequencyRom();
    const int16_t* waves = t617::romWaves();
    t617::warmUpRomTables();
    EXPECT_EQ (frequencyRom(), first);
    EXPECT_EQ (t617::romWaves(), waves);
}

//==============================================================================
TEST (WaveRom, WordsUseOnlyBitsZeroToTen)
{
    const int16_t* words = t617::romWaves();
    // Each word holds an 11-bit code. As the checks below show, bit 10 set marks a positive sample
    // and the low ten bits hold the magnitude. So 0x04d3 is +211, wave 0's first sample after
    // zero.
    for (int n = 0; n < 4096; ++n)
        ASSERT_EQ (words[n] & ~0x7ff, 0) << "word " << n;

    EXPECT_EQ (words[1], 0x04d3);
    EXPECT_EQ (words[0], 0);     // bit 10 clear, magnitude 0
    EXPECT_EQ (words[256], 256); // bit 10 clear: -256
}

TEST (WaveRom, FirstSamplesOfEveryWave)
{
    // The first five samples of each wave. Waves 2, 5 and 6 do not start at zero, and wave 6
    // starts at full negative scale.
    const int16_t expected[8][5] = {
        { 0, 211, 339, 413, 466 },         { 0, 585, 712, 785, 837 },     { -661, -620, -567, -491, -360 },
        { 0, 773, 866, 885, 861 },         { 0, 828, 944, 998, 1021 },    { -256, 559, 686, 759, 811 },
        { -1023, -1021, -1020, -1018, -1017 }, { 0, 542, 669, 743, 795 },
    };

    for (int w = 0; w < 8; ++w)
    {
        const auto samples = wave (w);
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ (samples[(size_t) n], expected[w][n]) << "wave " << w << " sample " << n;
    }
}

TEST (WaveRom, WaveZeroIsTheLogSineWithinOneCode)
{
    const auto s = wave (0);
    EXPECT_EQ (s[0], 0);
    EXPECT_EQ (s[256], -256);

    // Sample 256 is skipped because the sine is zero there, so its log is undefined, and the ROM
    // holds -256 instead. Worked case: at n = 1, sin ≈ 0.01227 and code ≈ 1023 − 812.6 ≈ 210.4,
    // within one of the stored 211.
    for (int n = 1; n < 512; ++n)
    {
        if (n == 256)
            continue;
        const double sine = std::sin (2.0 * pi * n / 512.0);
        const double code = 1023.0 + 128.0 * std::log2 (std::abs (sine));
        EXPECT_NEAR (std::abs (s[(size_t) n]), code, 1.0) << "sample " << n;
        // The sign must match as well as the magnitude.
        EXPECT_EQ (s[(size_t) n] > 0, sine > 0) << "sample " << n;
    }
}

TEST (WaveRom, Symmetries)
{
    // s[512 − n] = −s[n]: played backwards, the cycle is its own negative, which also forces
    // samples 0 and 256 to be zero.
    for (int w : { 1, 3, 4, 7 }) // odd
    {
        const auto s = wave (w);
        EXPECT_EQ (s[0], 0);
        EXPECT_EQ (s[256], 0);
        for (int n = 1; n < 512; ++n)
            ASSERT_EQ (s[(size_t) (512 - n)], -s[(size_t) n]) << "wave " << w << " sample " << n;
    }

    for (int w : { 0, 5 }) // second half the negative of the first
    {
        const auto s = wave (w);
        // Wave 0 starts at n = 1 because s[0] is 0 while s[256] is -256, so that one pair breaks
        // the relation.
        for (int n = w == 0 ? 1 : 0; n < 256; ++n)
            ASSERT_EQ (s[(size_t) (256 + n)], -s[(size_t) n]) << "wave " << w << " sample " << n;
    }

    for (int w : { 0, 3 }) // half waves symmetric about their middle
    {
        const auto s = wave (w);
        for (int n = 1; n < 256; ++n)
            ASSERT_EQ (s[(size_t) (256 - n)], s[(size_t) n]) << "wave " << w << " sample " << n;
    }
}

TEST (WaveRom, SignChangesAndShapes)
{
    // Sine, four swings, one hump and dip, flat-topped halves, dips just past
    // zero between three humps per half, eight sign changes.
    const std::pair<int, int> changes[] = { { 0, 2 }, { 1, 4 }, { 2, 2 }, { 3, 2 }, { 5, 10 }, { 7, 8 } };
    for (const auto& [w, count] : changes)
        EXPECT_EQ (signChanges (wave (w)), count) << "wave " << w;

    // Wave 2 must reach its maximum in the first quarter of the cycle and its minimum in the last
    // quarter.
    const auto slope = wave (2);
    const auto peak = std::max_element (slope.begin(), slope.end()) - slope.begin();
    const auto dip = std::min_element (slope.begin(), slope.end()) - slope.begin();
    EXPECT_LT (peak, 128);
    EXPECT_GT (dip, 384);

    const auto flat = wave (3);
    // Wave 3 stays near full scale across most of its first half.
    for (int n = 40; n <= 216; ++n)
        ASSERT_GE (flat[(size_t) n], 980) << "wave 3 sample " << n;

    const auto bursts = wave (4);
    // Wave 4 is silent for the stretch around its midpoint.
    for (int n = 200; n <= 312; ++n)
        ASSERT_EQ (bursts[(size_t) n], 0) << "wave 4 sample " << n;

    const auto humps = wave (5);
    // Wave 5 reaches full scale at three points in its first half.
    for (int n : { 42, 128, 213 })
        EXPECT_EQ (humps[(size_t) n], 1023) << "wave 5 sample " << n;
}

TEST (WaveRom, RampSegmentsOfWaveSix)
{
    const auto s = wave (6);
    // Starting below −1, the lowest amplitude, means segment 0 always passes the rising-start
    // check.
    double previousStart = -2.0;

    for (int segment = 0; segment < 8; ++segment)
    {
        SCOPED_TRACE (segment);
        // Wave 6 is read as eight 64-sample segments. Each must never fall, and each must rise by
        // about 0.5 in amplitude from its first sample to its last.
        const int first = 64 * segment;
        for (int n = first + 1; n < first + 64; ++n)
            ASSERT_GE (s[(size_t) n], s[(size_t) (n - 1)]) << "sample " << n;

        const double rise = amplitudeOf (s[(size_t) (first + 63)]) - amplitudeOf (s[(size_t) first]);
        EXPECT_NEAR (rise, 0.5, 0.05);

        const double start = amplitudeOf (s[(size_t) first]);
        if (segment != 4) // segment 4 restarts at segment 2's start
        {
            EXPECT_GT (start, previousStart);
        }
        previousStart = start;

        // Segments 4 and 5 must repeat segments 2 and 3 sample for sample, 128 samples earlier.
        if (segment == 4 || segment == 5)
        {
            for (int n = 0; n < 64; ++n)
                ASSERT_EQ (s[(size_t) (first + n)], s[(size_t) (first - 128 + n)]) << "sample " << n;
        }
    }

    EXPECT_EQ (s[0], -1023);
}

TEST (WaveRom, GetRomWaveClampsTheWaveNumber)
{
    // Wave numbers below 0 read wave 0, and numbers above 7 read wave 7.
    EXPECT_EQ (wave (-1), wave (0));
    EXPECT_EQ (wave (9), wave (7));
    EXPECT_NE (wave (0), wave (7));
}

TEST (WaveRom, FramesAreTheCodesOver1023)
{
    const auto frames = t617::romWaveFrames();
    ASSERT_EQ (frames.size(), 8u);

    for (int w = 0; w < 8; ++w)
    {
        ASSERT_EQ (frames[(size_t) w].size(), 512u);
        const auto s = wave (w);
        for (int n = 0; n < 512; ++n)
        {
            const float v = frames[(size_t) w][(size_t) n];
            ASSERT_TRUE (v >= -1.0f && v <= 1.0f);
            // Exact float equality means each frame must be computed as code / 1023 in float, so
            // ±1023 maps to exactly ±1.
            ASSERT_EQ (v, (float) s[(size_t) n] / 1023.0f) << "wave " << w << " sample " << n;
        }
    }

    EXPECT_EQ (frames[0][1], 211.0f / 1023.0f);
}

//==============================================================================
TEST (ProgramRom, RecordsHoldTheListedBytes)
{
    struct Row
    {
        // The expected fields of each program, in the order that the accessors below check them.
        int start, step, end, sustain, flags, wave, cutoffOffset, resonance;
        bool noUnison;
    };
    const Row rows[32] = {
        { 0, 0, 0, 0, 16, 0, 2, 0, false },       { 0, 64, 160, 64, 0, 0, 0, 0, false },
        { 0, 64, 96, 0, 99, 3, 0, 3, false },     { 0, 0, 0, 0, 16, 0, 2, 0, false },
        { 0, 0, 0, 0, 25, 1, 3, 0, false },       { 0, 8, 80, 64, 12, 4, 1, 0, false },
        { 0, 16, 64, 48, 6, 6, 0, 0, false },     { 0, 24, 128, 0, 7, 7, 0, 0, false },
        { 0, 64, 160, 80, 4, 4, 0, 0, false },    { 0, 48, 176, 36, 33, 1, 0, 1, false },
        { 0, 255, 96, 96, 7, 7, 0, 0, false },    { 0, 64, 160, 80, 7, 7, 0, 0, false },
        { 0, 48, 255, 32, 102, 6, 0, 3, false },  { 0, 4, 96, 32, 34, 2, 0, 1, false },
        { 0, 4, 96, 32, 162, 2, 0, 1, true },     { 0, 4, 80, 8, 130, 2, 0, 0, true },
        { 0, 64, 255, 112, 130, 2, 0, 0, true },  { 0, 0, 0, 0, 144, 0, 2, 0, true },
        { 0, 0, 0, 0, 141, 5, 1, 0, true },       { 0, 64, 128, 128, 129, 1, 0, 0, true },
        { 0, 4, 240, 32, 100, 4, 0, 3, false },   { 0, 64, 255, 80, 4, 4, 0, 0, false },
        { 0, 64, 176, 32, 1, 1, 0, 0, false },    { 0, 64, 160, 80, 5, 5, 0, 0, false },
        { 0, 0, 0, 0, 28, 4, 3, 0, false },       { 0, 0, 0, 0, 27, 3, 3, 0, false },
        { 0, 64, 255, 80, 4, 4, 0, 0, false },    { 0, 64, 96, 32, 1, 1, 0, 0, false },
        { 0, 64, 64, 64, 130, 2, 0, 0, true },    { 0, 64, 160, 80, 4, 4, 0, 0, false },
        { 0, 0, 0, 0, 29, 5, 3, 0, false },       { 0, 48, 176, 0, 67, 3, 0, 2, false },
    };

    for (int p = 0; p < 32; ++p)
    {
        SCOPED_TRACE (p);
        const auto* r = getRomProgram (p);
        const Row& e = rows[p];
        EXPECT_EQ (r->filterStart(), e.start);
        EXPECT_EQ (r->filterStep(), e.step);
        EXPECT_EQ (r->filterEnd(), e.end);
        EXPECT_EQ (r->filterSustain(), e.sustain);
        EXPECT_EQ (r->flags(), e.flags);
        EXPECT_EQ (r->wave(), e.wave);
        EXPECT_EQ (r->cutoffOffset(), e.cutoffOffset);
        EXPECT_EQ (r->resonance(), e.resonance);
        EXPECT_EQ (r->noUnison(), e.noUnison);
    }
}

TEST (ProgramRom, AddressesAndClamping)
{
    // Program records start 1024 bytes into DD16 and lie 32 bytes apart. getRomProgram returns
    // pointers into that compiled image, and out-of-range indices are clamped to 0 or 31.
    EXPECT_EQ ((const void*) getRomProgram (0), (const void*) (BinaryData::DD16_BIN + 1024));
    EXPECT_EQ ((const void*) getRomProgram (31), (const void*) (BinaryData::DD16_BIN + 1024 + 31 * 32));
    EXPECT_EQ (getRomProgram (-5), getRomProgram (0));
    EXPECT_EQ (getRomProgram (40), getRomProgram (31));
}
} // namespace
