#include "engine/SharedFft.h"

#include <array>
#include <utility>

namespace t617
{
namespace
{
// A function-local static per size: each object completes its construction after
// the framework's own planning lock does, so it is destroyed before that lock.
template <int order>
const juce::dsp::FFT& fftOfOrder()
{
    static const juce::dsp::FFT fft (order);
    return fft;
}

using FftGetter = const juce::dsp::FFT& (*) ();

template <size_t... orders>
constexpr std::array<FftGetter, sizeof...(orders)> getters (std::index_sequence<orders...>)
{
    return { &fftOfOrder<(int) orders + 1>... };
}

constexpr auto fftGetters = getters (std::make_index_sequence<maxSharedFftOrder>());
} // namespace

const juce::dsp::FFT& sharedFft (int order)
{
    jassert (order >= 1 && order <= maxSharedFftOrder);
    return fftGetters[(size_t) juce::jlimit (1, maxSharedFftOrder, order) - 1]();
}
} // namespace t617
