// One read-only object shared by everyone who asks for it, built by the first
// asker and kept for a grace period after the last share goes, so that a host
// which destroys its scanning instance and then creates the real one builds it
// once, not twice.
//
// The object is freed when the grace period has passed without a new share:
// by the keeper's own reaper thread, or by collect() for a keeper made without
// one (tests drive that with an injected clock). Nothing else ever runs later:
// no timer, no detached thread. Destroying the keeper (at process exit, or when
// the host unloads the library) wakes and joins its reaper and frees a kept
// object at once; shares still alive at that moment keep the object, and the
// last of them frees it.
//
// Threads: acquire() and the release of shares from any thread. The lock is held
// while the object is built, so simultaneous first askers build it once; the
// audio thread never calls in.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace t617
{
template <typename T>
class ShareWithGracePeriod
{
public:
    using Make = std::function<std::unique_ptr<const T>()>;
    using Clock = std::function<double()>; // seconds, never going back

    static double steadySeconds()
    {
        return std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    enum class Reaper { thread, none };

    ShareWithGracePeriod (double graceSeconds, Make make, Clock clock = steadySeconds, Reaper reaping = Reaper::thread)
        : state (std::make_shared<State>()), makeObject (std::move (make)), useReaper (reaping == Reaper::thread)
    {
        state->grace = graceSeconds;
        state->clock = std::move (clock);
    }

    ~ShareWithGracePeriod()
    {
        std::unique_ptr<const T> doomed;
        {
            const std::lock_guard<std::mutex> hold (state->lock);
            state->closing = true;
            if (state->live.expired())
                doomed = std::move (state->held);
        }
        state->changed.notify_all();
        if (reaper.joinable())
            reaper.join();
    }

    ShareWithGracePeriod (const ShareWithGracePeriod&) = delete;
    ShareWithGracePeriod& operator= (const ShareWithGracePeriod&) = delete;

    std::shared_ptr<const T> acquire()
    {
        const std::lock_guard<std::mutex> hold (state->lock);
        if (auto existing = state->live.lock())
            return existing;

        if (state->held == nullptr)
            state->held = makeObject();

        std::shared_ptr<const T> share (state->held.get(), LastShareGone { state });
        state->live = share;
        state->kept = false;
        startReaperIfNeeded();
        return share;
    }

    // Frees the object if it has been kept past its grace period. Returns
    // whether it did.
    bool collect()
    {
        std::unique_ptr<const T> doomed;
        {
            const std::lock_guard<std::mutex> hold (state->lock);
            if (! state->kept || state->clock() < state->keptSince + state->grace)
                return false;
            doomed = std::move (state->held);
            state->kept = false;
        }
        return true;
    }

    // The object exists, shared or kept.
    bool holdsObject() const
    {
        const std::lock_guard<std::mutex> hold (state->lock);
        return state->held != nullptr;
    }

private:
    struct State
    {
        std::mutex lock;
        std::condition_variable changed;
        std::unique_ptr<const T> held;
        std::weak_ptr<const T> live;    // the current shares
        bool kept = false;              // no share left, grace period running
        double keptSince = 0.0;
        bool closing = false;
        double grace = 0.0;
        Clock clock;
    };

    // The deleter of the shares: the object stays with the keeper. It holds the
    // state, so a share that outlives the keeper still finds it.
    struct LastShareGone
    {
        std::shared_ptr<State> state;

        void operator() (const T*) const
        {
            std::unique_ptr<const T> doomed;
            {
                const std::lock_guard<std::mutex> hold (state->lock);
                if (! state->live.expired())
                    return; // a new share was handed out meanwhile
                if (state->closing)
                {
                    doomed = std::move (state->held);
                    return;
                }
                state->kept = true;
                state->keptSince = state->clock();
            }
            state->changed.notify_all();
        }
    };

    // Under the lock. Without a thread the object is only freed by collect() or
    // by the keeper's destruction.
    void startReaperIfNeeded()
    {
        if (! useReaper || reaper.joinable())
            return;
        try
        {
            reaper = std::thread ([s = state] { reap (*s); });
        }
        catch (const std::system_error&)
        {
            useReaper = false;
        }
    }

    static void reap (State& s)
    {
        std::unique_lock<std::mutex> hold (s.lock);
        while (! s.closing)
        {
            if (! s.kept)
            {
                s.changed.wait (hold);
                continue;
            }
            const double left = s.keptSince + s.grace - s.clock();
            if (left > 0.0)
            {
                s.changed.wait_for (hold, std::chrono::duration<double> (left));
                continue;
            }
            auto doomed = std::move (s.held);
            s.kept = false;
            hold.unlock();
            doomed.reset();
            hold.lock();
        }
    }

    std::shared_ptr<State> state;
    Make makeObject;
    bool useReaper;
    std::thread reaper;
};
} // namespace t617
