// What a host reads back after the processor changes its sound: every parameter
// at the normalised value of the plain value it holds, and told of every change
// by the time its own call returns, also when it calls in on a thread of its own.
#include "StateTestSupport.h"

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace
{
using namespace state_test;

// A host as JUCE 7.0.5's VST3 wrapper lets it see the processor: a change made
// on the message thread reaches its copy of the values at once; one made on any
// other thread only goes into a queue for a later audio block.
struct Vst3Host : juce::AudioProcessorListener
{
    explicit Vst3Host (juce::AudioProcessor& p) : processor (p)
    {
        for (auto* parameter : p.getParameters())
            seen.push_back (parameter->getValue());
        processor.addListener (this);
    }
    ~Vst3Host() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        ++notifications;
        if (juce::MessageManager::existsAndIsCurrentThread())
            seen[(size_t) index] = value;
        else
            ++queued;
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    std::vector<float> truth() const
    {
        std::vector<float> values;
        for (auto* parameter : processor.getParameters())
            values.push_back (parameter->getValue());
        return values;
    }

    // Makes the call on a thread of the host's own while the message loop runs
    // (or not), and returns what the host had seen when the call returned.
    std::vector<float> callFromHostThread (const std::function<void()>& call, bool messageLoopRuns)
    {
        std::vector<float> seenOnReturn;
        std::atomic<bool> returned { false };
        std::thread hostThread ([&] {
            call();
            seenOnReturn = seen;
            returned = true;
        });
        while (messageLoopRuns && ! returned)
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
        hostThread.join();
        return seenOnReturn;
    }

    juce::AudioProcessor& processor;
    std::vector<float> seen;
    std::atomic<int> notifications { 0 }, queued { 0 };
};

// A skewed parameter announces the value it was given and then reports the
// normalised form of the plain value it made of it, which may be a float step
// away; a value the host missed is off by far more.
void expectSameView (const std::vector<float>& seen, const std::vector<float>& truth, const char* label)
{
    ASSERT_EQ (seen.size(), truth.size());
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR (seen[i], truth[i], 1.0e-6f) << label << ", parameter " << i;
}

std::unique_ptr<T617Processor> makeVst3Processor()
{
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_VST3);
    auto p = std::make_unique<T617Processor>();
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    return p;
}

TEST (HostView, aProgramAVst3HostSelectsOnItsOwnThreadReachesItBeforeItsCallReturns)
{
    auto p = makeVst3Processor();
    Vst3Host host (*p);

    struct Change
    {
        const char* label;
        std::function<void (T617Processor&)> prepare;
        int program;
    };
    const Change changes[] = {
        { "factory program", [] (T617Processor&) {}, 40 },
        { "another factory program", [] (T617Processor&) {}, 261 },
        { "user bank entry", [] (T617Processor& q) { q.newUserBank ("Bank", true); }, 7 },
    };

    for (const auto& change : changes)
    {
        change.prepare (*p);
        const auto seenOnReturn = host.callFromHostThread ([&] { p->setCurrentProgram (change.program); }, true);
        EXPECT_EQ (p->getCurrentProgram(), change.program) << change.label;
        expectSameView (seenOnReturn, host.truth(), change.label);
        EXPECT_EQ (host.queued, 0) << change.label << ": nothing waits for a later block";
    }
}

TEST (HostView, aPresetFileLoadedInTheEditorReachesTheHostAtOnce)
{
    auto p = makeVst3Processor();
    Vst3Host host (*p);
    ScratchFolder scratch;
    T617Processor source;
    setSomeParameters (source);
    ASSERT_TRUE (source.savePresetFile (scratch.file ("Some.cantavel")));

    ASSERT_TRUE (p->loadPresetFile (scratch.file ("Some.cantavel")));
    expectSameView (host.seen, host.truth(), "preset file");
    EXPECT_EQ (host.queued, 0);
}

// A host thread whose call finds no message loop running (one that has
// stopped) is not kept waiting for good: the program is applied on the host's
// thread after a while, and only there, never a second time when a loop runs
// again.
TEST (HostView, aProgramSelectedWhileNoMessageLoopRunsIsAppliedOnceOnTheHostsThread)
{
    auto p = makeVst3Processor();
    Vst3Host host (*p);

    host.callFromHostThread ([&] { p->setCurrentProgram (40); }, false);
    EXPECT_EQ (p->getCurrentProgram(), 40);
    EXPECT_GT (host.queued, 0);

    const int notifications = host.notifications;
    pumpMessages();
    EXPECT_EQ (host.notifications, notifications) << "applied again";
}

// A host may leave an on/off parameter at an in-between value (0.3 reads as
// off); a restore must leave it at exactly 0 or 1, whichever it restores, also
// when the plain value it restores is the one the parameter already holds.
TEST (HostView, aRestoreLeavesOnOffParametersAtExactlyZeroOrOne)
{
    struct Case
    {
        float hostValue;
        bool restoredOn;
    };
    const Case cases[] = { { 0.3f, false }, { 0.3f, true }, { 0.8f, true }, { 0.8f, false }, { 0.5f, true } };

    for (const auto& c : cases)
    {
        T617Processor source;
        setPlain (source, "dlPing", c.restoredOn ? 1.0f : 0.0f);
        const auto saved = stateOf (source);

        T617Processor p;
        auto* ping = p.parameters.getParameter ("dlPing");
        ping->setValueNotifyingHost (c.hostValue);
        restore (p, saved);
        EXPECT_EQ (ping->getValue(), c.restoredOn ? 1.0f : 0.0f) << c.hostValue << " restored " << c.restoredOn;
        EXPECT_EQ (plain (p, "dlPing"), c.restoredOn ? 1.0f : 0.0f);
    }
}
} // namespace
