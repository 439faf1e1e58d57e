// The program ROM image DD16.BIN: 32 records of 32 bytes from byte 1024. Only
// the bytes the system reads are set (0, 1, 2, 6 and 15 of each record); every
// other byte of the image is zero.
#pragma once

#include "rom/RomImages.h"

namespace t617::romgen
{
constexpr int programRomOffset = 1024;
constexpr int programRecordSize = 32;
constexpr int numPrograms = 32;

RomImage makeProgramImage();
} // namespace t617::romgen
