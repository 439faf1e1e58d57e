// The 32 "T617 ROM" presets: one per program record of the program ROM image
// "DD16.BIN", so that each ROM program of the emulated hardware can be played as
// it was. Each preset selects its program on the "T617" engine, plays the record's
// ROM wave, and carries the record's filter envelope over to the panel filter, so
// the preset still sounds close when its program is switched back to "Panel".
#pragma once

#include "engine/RomTables.h"
#include "presets/FactoryPresets.h"

namespace t617
{
// The preset of program `programNumber` (1 to 32) made from its record; reads
// the filter sequence bytes and the flags.
FactoryPreset makeRomPreset (int programNumber, const RomProgram& record);

// The 32 presets from the records of "DD16.BIN", in program order.
std::vector<FactoryPreset> makeRomPresets();
} // namespace t617
