/*
 * Builds the factory preset table: addPresetRow turns one row's pairs into a FactoryPreset, and
 * four appenders add rows 1 to 241 in table order.
 */
#include "presets/PresetRows.h"

namespace t617
{
void addPresetRow (std::vector<FactoryPreset>& rows, const char* name, const char* category,
                   std::initializer_list<PresetPair> pairs)
{
    FactoryPreset preset;
    preset.name = name;
    preset.values.reserve (pairs.size());
    for (const auto& [id, value] : pairs)
        preset.values.emplace_back (id, value);
    preset.category = category;
    rows.push_back (std::move (preset));
}

std::vector<FactoryPreset> makeFactoryPresetTable()
{
    std::vector<FactoryPreset> rows;
    // Room for all 241 rows, so appending them never reallocates.
    rows.reserve (241);
    appendPresetTableRows001To060 (rows);
    appendPresetTableRows061To120 (rows);
    appendPresetTableRows121To180 (rows);
    appendPresetTableRows181To241 (rows);
    return rows;
}
} // namespace t617
