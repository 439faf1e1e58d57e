// What a host reads back after the processor changes its sound: every parameter
// at the normalised value of the plain value it holds, and told of every change,
// even when the wrapper dropped the first notification.
#include "StateTestSupport.h"

#include <functional>
#include <vector>

namespace
{
using namespace state_test;

// A host that keeps its own copy of every parameter's normalised value from the
// notifications it receives, and, like JUCE 7.0.5's VST3 wrapper, drops those
// that arrive while its own call into the processor runs.
struct CachingHost : juce::AudioProcessorListener
{
    explicit CachingHost (juce::AudioProcessor& p) : processor (p)
    {
        for (auto* parameter : p.getParameters())
            seen.push_back (parameter->getValue());
        processor.addListener (this);
    }
    ~CachingHost() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        if (! insideOwnCall)
            seen[(size_t) index] = value;
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    template <typename Call>
    void call (Call&& c)
    {
        insideOwnCall = true;
        c();
        insideOwnCall = false;
    }

    std::vector<float> truth() const
    {
        std::vector<float> values;
        for (auto* parameter : processor.getParameters())
            values.push_back (parameter->getValue());
        return values;
    }

    juce::AudioProcessor& processor;
    std::vector<float> seen;
    bool insideOwnCall = false;
};

TEST (HostView, aProgramChangeMadeInsideTheHostsOwnCallReachesItAfterwards)
{
    T617Processor p;
    CachingHost host (p);

    struct Change
    {
        const char* label;
        std::function<void (T617Processor&)> make;
    };
    ScratchFolder scratch;
    const Change changes[] = {
        { "factory program", [] (T617Processor& q) { q.setCurrentProgram (40); } },
        { "another factory program", [] (T617Processor& q) { q.setCurrentProgram (261); } },
        { "preset file", [&] (T617Processor& q) {
              T617Processor source;
              setSomeParameters (source);
              source.savePresetFile (scratch.file ("Some.cantavel"));
              q.loadPresetFile (scratch.file ("Some.cantavel"));
          } },
        { "user bank entry", [] (T617Processor& q) {
              q.newUserBank ("Bank", true);
              q.setCurrentProgram (7);
          } },
    };

    for (const auto& change : changes)
    {
        host.call ([&] { change.make (p); });
        pumpMessages();
        EXPECT_EQ (host.seen, host.truth()) << change.label;
    }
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
