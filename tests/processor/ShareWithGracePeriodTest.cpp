// A shared object outlives its last share by a grace period: a share asked for
// within it gets the same object without a new build; after it the object is
// freed, by collect() on an injected clock or by the keeper's reaper thread, and
// the next share builds anew. Destroying the keeper frees a kept object at once
// and leaves a live one to its last share.
#include "processor/ShareWithGracePeriod.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
using t617::ShareWithGracePeriod;

struct Counted
{
    explicit Counted (std::atomic<int>& liveCount) : live (liveCount) { ++live; }
    ~Counted() { --live; }
    std::atomic<int>& live;
};

struct Fixture
{
    std::atomic<int> builds { 0 }, live { 0 };
    double now = 100.0;

    std::unique_ptr<ShareWithGracePeriod<Counted>> keeper (double grace, ShareWithGracePeriod<Counted>::Reaper reaper)
    {
        auto clock = reaper == ShareWithGracePeriod<Counted>::Reaper::none ? std::function<double()> ([this] { return now; })
                                                                            : std::function<double()> (ShareWithGracePeriod<Counted>::steadySeconds);
        return std::make_unique<ShareWithGracePeriod<Counted>> (
            grace, [this] { ++builds; return std::make_unique<const Counted> (live); }, clock, reaper);
    }
};

TEST (ShareWithGracePeriod, KeptThroughTheGracePeriodAndFreedAfterIt)
{
    Fixture f;
    auto keeper = f.keeper (10.0, ShareWithGracePeriod<Counted>::Reaper::none);

    auto first = keeper->acquire();
    auto second = keeper->acquire();
    EXPECT_EQ (first.get(), second.get());
    const Counted* object = first.get();
    first.reset();
    second.reset();
    EXPECT_EQ (f.live, 1) << "kept after the last share";

    struct Step { double advance; bool freed; };
    // The grace period counts from the last release, not from the first build.
    f.now += 9.9;
    EXPECT_FALSE (keeper->collect());
    auto again = keeper->acquire();
    EXPECT_EQ (again.get(), object) << "shared within the grace period";
    EXPECT_EQ (f.builds, 1);
    again.reset();

    const Step steps[] = { { 5.0, false }, { 4.9, false }, { 0.2, true } };
    for (const auto& s : steps)
    {
        f.now += s.advance;
        EXPECT_EQ (keeper->collect(), s.freed) << s.advance;
    }
    EXPECT_EQ (f.live, 0);
    EXPECT_FALSE (keeper->holdsObject());

    auto later = keeper->acquire();
    EXPECT_EQ (f.builds, 2) << "built again after the grace period";
    EXPECT_EQ (f.live, 1);
}

TEST (ShareWithGracePeriod, NothingIsFreedWhileAShareLives)
{
    Fixture f;
    auto keeper = f.keeper (1.0, ShareWithGracePeriod<Counted>::Reaper::none);
    auto held = keeper->acquire();
    auto other = keeper->acquire();
    other.reset();
    f.now += 100.0;
    EXPECT_FALSE (keeper->collect());
    EXPECT_EQ (f.live, 1);
}

TEST (ShareWithGracePeriod, ReaperThreadFreesAfterTheGracePeriod)
{
    Fixture f;
    auto keeper = f.keeper (0.05, ShareWithGracePeriod<Counted>::Reaper::thread);
    keeper->acquire().reset();
    EXPECT_EQ (f.live, 1);

    // Waits for an event, not a speed: generous enough for a loaded machine.
    for (int i = 0; i < 1000 && f.live > 0; ++i)
        std::this_thread::sleep_for (std::chrono::milliseconds (10));
    EXPECT_EQ (f.live, 0);

    auto next = keeper->acquire();
    EXPECT_EQ (f.builds, 2);
}

TEST (ShareWithGracePeriod, DestroyingTheKeeperFreesAKeptObjectAndLeavesALiveOneToItsShare)
{
    for (auto reaper : { ShareWithGracePeriod<Counted>::Reaper::thread, ShareWithGracePeriod<Counted>::Reaper::none })
    {
        Fixture f;
        auto keeper = f.keeper (3600.0, reaper);
        keeper->acquire().reset();
        ASSERT_EQ (f.live, 1);
        keeper.reset(); // as at unload, within the grace period: joins the reaper at once
        EXPECT_EQ (f.live, 0);

        auto keeper2 = f.keeper (3600.0, reaper);
        auto survivor = keeper2->acquire();
        keeper2.reset();
        EXPECT_EQ (f.live, 1) << "a live share keeps its object";
        survivor.reset();
        EXPECT_EQ (f.live, 0) << "and frees it when it goes";
    }
}
} // namespace
