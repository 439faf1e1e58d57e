// Runs a piece of work on JUCE's message thread while the calling thread waits
// for it: for calls that arrive on another thread but must act as if made on
// the message thread (see T617Processor::setCurrentProgram).
//
// The work runs exactly once: on the message thread, or, when that thread has
// not taken it up within `timeoutMs` (a message loop that no longer runs), on
// the calling thread. Once the message thread has begun it, the caller waits
// for the end however long it takes.
//
// Threads: any; on the message thread itself the work runs at once. The caller
// must hold no lock that the work or the message thread's other callbacks take.
#pragma once

#include <functional>

namespace t617
{
void runOnMessageThreadAndWait (const std::function<void()>& work, int timeoutMs);
} // namespace t617
