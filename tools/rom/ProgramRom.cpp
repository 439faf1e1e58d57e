/*
 * Fills the program ROM image from a fixed table of 32 programs, each written into its own 32-byte
 * record from programRomOffset on; the image starts all zero and only five bytes per record are
 * set.
 */
#include "rom/ProgramRom.h"

namespace t617::romgen
{
namespace
{
struct ProgramBytes
{
    // Field order is not byte order: filterSustain goes to record byte 6 and flags to byte 15.
    // Program 2's flags 99 is binary 01100011: wave 3, cutoff offset 0, resonance 3, bit 7 clear.
    uint8_t filterStart, filterStep, filterEnd, filterSustain, flags;
};

// flags: bits 0-2 wave, bits 3-4 cutoff offset, bits 5-6 resonance, bit 7 no unison.
constexpr ProgramBytes programs[numPrograms] = {
    { 0, 0, 0, 0, 16 }, // 0
    { 0, 64, 160, 64, 0 }, // 1
    { 0, 64, 96, 0, 99 }, // 2
    { 0, 0, 0, 0, 16 }, // 3
    { 0, 0, 0, 0, 25 }, // 4
    { 0, 8, 80, 64, 12 }, // 5
    { 0, 16, 64, 48, 6 }, // 6
    { 0, 24, 128, 0, 7 }, // 7
    { 0, 64, 160, 80, 4 }, // 8
    { 0, 48, 176, 36, 33 }, // 9
    { 0, 255, 96, 96, 7 }, // 10
    { 0, 64, 160, 80, 7 }, // 11
    { 0, 48, 255, 32, 102 }, // 12
    { 0, 4, 96, 32, 34 }, // 13
    { 0, 4, 96, 32, 162 }, // 14
    { 0, 4, 80, 8, 130 }, // 15
    { 0, 64, 255, 112, 130 }, // 16
    { 0, 0, 0, 0, 144 }, // 17
    { 0, 0, 0, 0, 141 }, // 18
    { 0, 64, 128, 128, 129 }, // 19
    { 0, 4, 240, 32, 100 }, // 20
    { 0, 64, 255, 80, 4 }, // 21
    { 0, 64, 176, 32, 1 }, // 22
    { 0, 64, 160, 80, 5 }, // 23
    { 0, 0, 0, 0, 28 }, // 24
    { 0, 0, 0, 0, 27 }, // 25
    { 0, 64, 255, 80, 4 }, // 26
    { 0, 64, 96, 32, 1 }, // 27
    { 0, 64, 64, 64, 130 }, // 28
    { 0, 64, 160, 80, 4 }, // 29
    { 0, 0, 0, 0, 29 }, // 30
    { 0, 48, 176, 0, 67 }, // 31
};
} // namespace

RomImage makeProgramImage()
{
    RomImage image {};

    for (int p = 0; p < numPrograms; ++p)
    {
        // Program 31 starts at 1024 + 32 x 31 = 2016 and ends at byte 2047, the image's last, so
        // all 32 records fit exactly.
        uint8_t* record = image.data() + programRomOffset + programRecordSize * p;
        record[0] = programs[p].filterStart;
        record[1] = programs[p].filterStep;
        record[2] = programs[p].filterEnd;
        record[6] = programs[p].filterSustain;
        record[15] = programs[p].flags;
    }

    return image;
}
} // namespace t617::romgen
