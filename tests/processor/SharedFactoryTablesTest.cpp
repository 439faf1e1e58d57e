// The factory wavetables are built once per process and shared: processors that
// exist together hold the same set, processors built at the same moment on two
// threads build it once, and a processor made soon after the last one went (a
// host's scan, then the real instance) takes the kept set instead of a new build.
#include "ProcessorTestRig.h"
#include "tests/processor/ProcessorTestAccess.h"

#include "processor/SharedFactoryTables.h"

#include <thread>
#include <vector>

namespace
{
TEST (ProcessorFactoryTables, processorsAliveTogetherShareOneSetAndALaterOneTakesItToo)
{
    std::weak_ptr<const t617::FactoryTables> watch;
    const t617::FactoryTables* set = nullptr;
    {
        T617Processor first;
        T617Processor second;
        ASSERT_NE (T617ProcessorTestAccess::factoryTables (first), nullptr);
        EXPECT_EQ (T617ProcessorTestAccess::factoryTables (first).get(), T617ProcessorTestAccess::factoryTables (second).get());
        EXPECT_EQ ((int) T617ProcessorTestAccess::factoryTables (first)->tables.size(), t617::FactoryTables::numTables);
        watch = T617ProcessorTestAccess::factoryTables (first);
        set = T617ProcessorTestAccess::factoryTables (first).get();
    }
    EXPECT_TRUE (watch.expired()) << "no share is left";

    T617Processor later;
    ASSERT_NE (T617ProcessorTestAccess::factoryTables (later), nullptr);
    EXPECT_EQ (T617ProcessorTestAccess::factoryTables (later).get(), set) << "kept through the grace period, not built again";
    EXPECT_EQ ((int) T617ProcessorTestAccess::factoryTables (later)->tables.size(), t617::FactoryTables::numTables);
}

TEST (ProcessorFactoryTables, simultaneousRequestsBuildOnce)
{
    constexpr int numThreads = 4;
    std::vector<std::shared_ptr<const t617::FactoryTables>> got (numThreads);
    std::atomic<int> ready { 0 };

    std::vector<std::thread> threads;
    for (int i = 0; i < numThreads; ++i)
        threads.emplace_back ([&, i] {
            ++ready;
            while (ready.load() < numThreads)
                std::this_thread::yield();
            got[(size_t) i] = t617::acquireFactoryTables();
        });
    for (auto& t : threads)
        t.join();

    for (const auto& g : got)
    {
        ASSERT_NE (g, nullptr);
        EXPECT_EQ (g.get(), got[0].get());
    }
    EXPECT_EQ (got[0].use_count(), numThreads);
}

TEST (ProcessorFactoryTables, processorsConstructedOnTwoThreadsAtOnceShare)
{
    std::unique_ptr<T617Processor> a, b;
    std::atomic<int> ready { 0 };
    auto make = [&] (std::unique_ptr<T617Processor>& out) {
        ++ready;
        while (ready.load() < 2)
            std::this_thread::yield();
        out = std::make_unique<T617Processor>();
    };

    std::thread ta ([&] { make (a); });
    std::thread tb ([&] { make (b); });
    ta.join();
    tb.join();

    ASSERT_NE (a, nullptr);
    ASSERT_NE (b, nullptr);
    EXPECT_EQ (T617ProcessorTestAccess::factoryTables (*a).get(), T617ProcessorTestAccess::factoryTables (*b).get());
    EXPECT_EQ (T617ProcessorTestAccess::factoryTables (*a).use_count(), 2);
}
} // namespace
