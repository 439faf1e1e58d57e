// Runs a piece of work on the calling thread as JUCE's message thread: for calls
// that arrive on another thread but must act as if made on the message thread
// (see T617Processor::setCurrentProgram).
//
// The message thread is parked in a callback of its own while the calling thread
// holds the message thread's role (MessageManager::setCurrentThreadAsMessageThread,
// which JUCE's own VST3 wrapper uses to hand the role to a host's thread), does
// the work and hands the role back; the parked thread takes it back before it
// runs anything else. So the work runs on the caller's thread, as the message
// thread, with no other message-thread callback running beside it.
//
// The hand-over costs about a millisecond when the message thread is a plug-in's
// own: JUCE's loop there sleeps a millisecond whenever it finds nothing to do
// (juce_LinuxMessageThread.h), so the parking callback waits for its next look.
//
// When the message thread has not parked within `timeoutMs` (a message loop that
// no longer runs), the work runs on the calling thread as it is. It runs exactly
// once either way.
//
// Threads: any; on the message thread itself the work runs at once. The caller
// must hold no lock that the message thread's other callbacks take, and the work
// must not wait for the message thread.
#pragma once

#include <functional>

namespace t617
{
void runAsMessageThread (const std::function<void()>& work, int timeoutMs);
} // namespace t617
