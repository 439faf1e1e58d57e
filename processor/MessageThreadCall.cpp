#include "processor/MessageThreadCall.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>

namespace t617
{
namespace
{
// Shared with the parking callback, which may outlive the call when abandoned.
struct Handover
{
    enum State { waiting, parked, abandoned };

    bool park()
    {
        auto expected = waiting;
        return state.compare_exchange_strong (expected, parked);
    }

    bool abandon()
    {
        auto expected = waiting;
        return state.compare_exchange_strong (expected, abandoned);
    }

    std::atomic<State> state { waiting };
    juce::WaitableEvent isParked { true }; // manual reset: stays set once parked
    juce::WaitableEvent workDone, roleReturned;
};
} // namespace

void runAsMessageThread (const std::function<void()>& work, int timeoutMs)
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();

    if (messageManager == nullptr || messageManager->isThisTheMessageThread())
    {
        work();
        return;
    }

    auto handover = std::make_shared<Handover>();

    const bool posted = juce::MessageManager::callAsync ([handover] {
        if (! handover->park())
            return;
        handover->isParked.signal();
        handover->workDone.wait (-1.0);
        juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
        handover->roleReturned.signal();
    });

    if (! posted || (! handover->isParked.wait ((double) timeoutMs) && handover->abandon()))
    {
        work();
        return;
    }

    handover->isParked.wait (-1.0); // parked, perhaps just as the timed wait ended
    messageManager->setCurrentThreadAsMessageThread();
    const juce::ScopeGuard handBack { [&handover] {
        handover->workDone.signal();
        handover->roleReturned.wait (-1.0);
    } };
    work();
}
} // namespace t617
