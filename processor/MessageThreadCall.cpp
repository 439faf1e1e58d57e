/*
 * Runs work on the message thread and waits for it: on that thread it runs at once; otherwise a
 * posted callback and the caller race to claim a shared Call by a compare-exchange from waiting,
 * so exactly one of them runs the work.
 */
#include "processor/MessageThreadCall.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>

namespace t617
{
namespace
{
struct Call
{
    enum State { waiting, taken, abandoned };

    explicit Call (const std::function<void()>& w) : work (w) {}

    bool take()
    {
        auto expected = waiting;
        return state.compare_exchange_strong (expected, taken);
    }

    bool abandon()
    {
        auto expected = waiting;
        return state.compare_exchange_strong (expected, abandoned);
    }

    std::function<void()> work;
    std::atomic<State> state { waiting };
    juce::WaitableEvent done;
};
} // namespace

void runOnMessageThreadAndWait (const std::function<void()>& work, int timeoutMs)
{
    if (juce::MessageManager::existsAndIsCurrentThread())
    {
        work();
        return;
    }

    // Shared with the message, which may outlive this call when it is abandoned.
    auto call = std::make_shared<Call> (work);

    const bool posted = juce::MessageManager::getInstanceWithoutCreating() != nullptr
                        && juce::MessageManager::callAsync ([call] {
                               if (! call->take())
                                   return;
                               call->work();
                               call->done.signal();
                           });

    // A signal within the timeout means the message thread ran the work.
    if (posted && call->done.wait ((double) timeoutMs))
        return;

    // Abandon fails only when the callback has already taken the call; otherwise the caller runs
    // the work itself.
    if (! posted || call->abandon())
    {
        work();
        return;
    }

    call->done.wait (-1.0); // taken just now: running on the message thread
}
} // namespace t617
