// Helpers for writing presets as literal rows: a name, a category and the
// (parameter ID, plain value) pairs in the order they are listed. Shared by the
// hand-made presets and the preset table; the table itself is split over a few
// files by row range, each appending its rows in table order.
#pragma once

#include "presets/FactoryPresets.h"

#include <initializer_list>

namespace t617
{
using PresetPair = std::pair<const char*, float>;

// Appends one preset with the pairs in the given order.
void addPresetRow (std::vector<FactoryPreset>& rows, const char* name, const char* category,
                   std::initializer_list<PresetPair> pairs);

// The table in four parts, in table order.
void appendPresetTableRows001To060 (std::vector<FactoryPreset>& rows);
void appendPresetTableRows061To120 (std::vector<FactoryPreset>& rows);
void appendPresetTableRows121To180 (std::vector<FactoryPreset>& rows);
void appendPresetTableRows181To241 (std::vector<FactoryPreset>& rows);
} // namespace t617
