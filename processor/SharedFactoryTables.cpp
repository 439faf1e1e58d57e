#include "processor/SharedFactoryTables.h"
#include "processor/ShareWithGracePeriod.h"

namespace t617
{
std::shared_ptr<const FactoryTables> acquireFactoryTables()
{
    // Destroyed at exit or when the library is unloaded: that joins the reaper
    // and frees tables still kept, so nothing of ours runs afterwards.
    static ShareWithGracePeriod<FactoryTables> tables (factoryTablesGraceSeconds,
                                                       [] { return std::make_unique<const FactoryTables>(); });
    return tables.acquire();
}
} // namespace t617
