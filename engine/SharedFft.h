// One FFT object per size for the whole process, made on first use.
//
// Why: each FFT object plans its transforms, and planning a size the process has
// not planned before costs milliseconds (several transform kinds per object),
// which is most of what the table builders would otherwise spend before their
// first transform. The objects are never changed after their creation, and the
// FFT library's execute calls are thread-safe, so any number of threads may
// transform through the same object at once.
//
// Threads: any thread but the audio thread (the first use of a size plans it, and
// the framework takes a lock for that). Sizes 2^1 to 2^maxOrder.
#pragma once

#include <juce_dsp/juce_dsp.h>

namespace t617
{
inline constexpr int maxSharedFftOrder = 13;

const juce::dsp::FFT& sharedFft (int order);
} // namespace t617
