#include "processor/SharedFactoryTables.h"
#include "processor/ShareWithGracePeriod.h"

#include "presets/FactoryPresets.h"

namespace t617
{
std::shared_ptr<const FactoryTables> acquireFactoryTables()
{
    // Destroyed at exit or when the library is unloaded: that joins the reaper
    // and frees tables still kept, so nothing of ours runs afterwards.
    //
    // A host reads the program names right after creating the first processor:
    // the preset list they come from is made alongside the tables.
    static ShareWithGracePeriod<FactoryTables> tables (factoryTablesGraceSeconds, [] {
        return std::make_unique<const FactoryTables> (0, [] { getFactoryPresets(); });
    });
    return tables.acquire();
}
} // namespace t617
