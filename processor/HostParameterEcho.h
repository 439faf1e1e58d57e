// Tells the host once more, from a later message-thread callback, about every
// parameter that a program change moved.
//
// JUCE 7.0.5's VST3 wrapper drops the notifications a plug-in sends while the
// host's own parameter call into it is running (a thread-local flag around the
// host's change). A host that selects a program through the program parameter
// would therefore never learn the new sound's values and keep showing the old
// ones. Announcing them again after that call has returned reaches the host in
// both formats; a host that had heard them already hears the same values twice.
//
// Threads: before() and after() on the message thread (the thread a host uses
// for its calls, which with JUCE's VST2 wrapper on Linux is not the plug-in's
// message thread, where the announcement runs: the flags are atomic for that).
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>
#include <vector>

namespace t617
{
class HostParameterEcho : private juce::AsyncUpdater
{
public:
    explicit HostParameterEcho (juce::AudioProcessor& processor);
    ~HostParameterEcho() override;

    // Around a change of sound: what every parameter held before it, then which
    // ones moved, to be announced again shortly.
    void before();
    void after();

private:
    void handleAsyncUpdate() override;

    juce::AudioProcessor& processor;
    std::vector<float> valuesBefore;
    std::unique_ptr<std::atomic<bool>[]> moved;
    size_t count = 0;
    int depth = 0; // a program change may run inside another (a bank file load)
};
} // namespace t617
