#include "processor/SharedFactoryTables.h"

#include <juce_core/juce_core.h>

namespace t617
{
std::shared_ptr<const FactoryTables> acquireFactoryTables()
{
    static juce::SpinLock lock;
    static std::weak_ptr<const FactoryTables> shared;

    const juce::SpinLock::ScopedLockType hold (lock);

    if (auto existing = shared.lock())
        return existing;

    auto built = std::make_shared<const FactoryTables>();
    shared = built;
    return built;
}
} // namespace t617
