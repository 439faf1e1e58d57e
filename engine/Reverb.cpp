#include "engine/Reverb.h"
#include "engine/RegisterTranspose.h"
#include "engine/Avx2OrBaseline.h"

#include <algorithm>
#include <cmath>

namespace t617
{
namespace
{
// The library's tunings at 44.1 kHz; the right channel's lines are longer by
// the stereo spread.
constexpr short combTunings[] = { 1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617 };
constexpr short allPassTunings[] = { 556, 441, 341, 225 };
constexpr int stereoSpread = 23;
constexpr double smoothSeconds = 0.01;

// The library's guard against subnormals, kept because it rounds: every value
// must see it exactly as there.
[[gnu::always_inline]] inline float undenormalise (float x) noexcept
{
    x += 0.1f;
    x -= 0.1f;
    return x;
}

template <typename V>
[[gnu::always_inline]] inline V undenormalise (V x) noexcept
{
    x += 0.1f;
    x -= 0.1f;
    return x;
}

// The next `count` values of a ramp; a ramp at rest gives its target.
[[gnu::always_inline]] inline void valuesOf (juce::SmoothedValue<float>& ramp, float* out, int count) noexcept
{
    if (ramp.isSmoothing())
        for (int i = 0; i < count; ++i)
            out[i] = ramp.getNextValue();
    else
        std::fill (out, out + count, ramp.getTargetValue());
}
} // namespace

void Reverb::Line::setSize (int size)
{
    size = std::max (1, size);
    if (size != this->size())
    {
        index = 0;
        buffer.assign ((size_t) size, 0.0f);
    }
    std::fill (buffer.begin(), buffer.end(), 0.0f);
}

void Reverb::Line::advance (int count) noexcept
{
    index += count;
    if (index == size())
        index = 0;
}

Reverb::Reverb()
{
    setParameters (Parameters());
    setSampleRate (44100.0);
}

void Reverb::setParameters (const Parameters& p) noexcept
{
    const bool frozen = p.freezeMode >= 0.5f;
    const float wet = p.wetLevel * 3.0f;
    dryGain.setTargetValue (p.dryLevel * 2.0f);
    wetGain1.setTargetValue (0.5f * wet * (1.0f + p.width));
    wetGain2.setTargetValue (0.5f * wet * (1.0f - p.width));
    gain = frozen ? 0.0f : 0.015f;
    damping.setTargetValue (frozen ? 0.0f : p.damping * 0.4f);
    feedback.setTargetValue (frozen ? 1.0f : p.roomSize * 0.28f + 0.7f);
}

void Reverb::setSampleRate (double sampleRate)
{
    const int rate = (int) sampleRate;
    for (int i = 0; i < numCombs; ++i)
    {
        combs[i].setSize ((rate * combTunings[i]) / 44100);
        combs[numCombs + i].setSize ((rate * (combTunings[i] + stereoSpread)) / 44100);
    }
    for (int i = 0; i < numAllPasses; ++i)
    {
        allPasses[0][i].setSize ((rate * allPassTunings[i]) / 44100);
        allPasses[1][i].setSize ((rate * (allPassTunings[i] + stereoSpread)) / 44100);
    }
    std::fill (std::begin (combLast), std::end (combLast), 0.0f);
    for (auto* s : { &damping, &feedback, &dryGain, &wetGain1, &wetGain2 })
        s->reset (sampleRate, smoothSeconds);
}

void Reverb::reset() noexcept
{
    for (auto& line : combs)
        std::fill (line.buffer.begin(), line.buffer.end(), 0.0f);
    for (auto& channel : allPasses)
        for (auto& line : channel)
            std::fill (line.buffer.begin(), line.buffer.end(), 0.0f);
    std::fill (std::begin (combLast), std::end (combLast), 0.0f);
}

void Reverb::processStereo (float* left, float* right, int numSamples) noexcept
{
    lanes::runAvx2OrBaseline ([&] (auto wide) T617_INLINE_LAMBDA {
        // Eight combs to a register where the code runs in AVX2.
        using V = std::conditional_t<decltype (wide)::value, FloatLanes8, FloatLanes>;
        for (int done = 0; done < numSamples;)
        {
            // A run ends before any line wraps, so it is at most a line long, and
            // every value it reads was written before it.
            int count = std::min (numSamples - done, maxRun);
            for (const auto& line : combs)
                count = std::min (count, line.size() - line.index);
            for (const auto& channel : allPasses)
                for (const auto& line : channel)
                    count = std::min (count, line.size() - line.index);

            processRun<V> (left + done, right + done, count);
            done += count;
        }
    });
}

template <typename V>
[[gnu::always_inline]] inline void Reverb::processRun (float* left, float* right, int count) noexcept
{
    float input[maxRun], damp[maxRun], fb[maxRun], out[numChannels][maxRun];
    for (int i = 0; i < count; ++i)
        input[i] = (left[i] + right[i]) * gain;
    valuesOf (damping, damp, count);
    valuesOf (feedback, fb, count);

    runCombs<V> (input, damp, fb, count, out);

    for (int c = 0; c < numChannels; ++c)
    {
        float* x = out[c];
        for (auto& allPass : allPasses[c])
        {
            float* line = allPass.at();
            for (int i = 0; i < count; ++i)
            {
                const float buffered = line[i];
                line[i] = undenormalise (x[i] + buffered * 0.5f);
                x[i] = buffered - x[i];
            }
            allPass.advance (count);
        }
    }

    float dry[maxRun], wet1[maxRun], wet2[maxRun];
    valuesOf (dryGain, dry, count);
    valuesOf (wetGain1, wet1, count);
    valuesOf (wetGain2, wet2, count);
    for (int i = 0; i < count; ++i)
    {
        const float l = left[i], r = right[i];
        left[i] = out[0][i] * wet1[i] + out[1][i] * wet2[i] + l * dry[i];
        right[i] = out[1][i] * wet1[i] + out[0][i] * wet2[i] + r * dry[i];
    }
}

template <typename V>
[[gnu::always_inline]] inline void Reverb::runCombs (const float* input, const float* damp, const float* fb,
                                                    int count, float (&out)[numChannels][maxRun]) noexcept
{
    constexpr int width = (int) (sizeof (V) / sizeof (float));
    constexpr int groups = combLanes / width;
    float* lines[combLanes];
    for (int c = 0; c < combLanes; ++c)
        lines[c] = combs[c].at();

    V last[(std::size_t) groups];
    for (int g = 0; g < groups; ++g)
        last[g] = lanes::load<V> (combLast + g * width);

    // One comb per lane, `width` samples at a time: each group's lines are read
    // as a square block and turned so that a register holds one sample of
    // `width` combs.
    const auto step = [&] (V held, V& state, int i) T617_INLINE_LAMBDA {
        state = undenormalise (held * (1.0f - damp[i]) + state * damp[i]);
        return undenormalise (input[i] + state * fb[i]);
    };
    // What the combs put out is what their lines held: each channel's sum, in
    // the library's order of combs and from zero as there, taken from the rows
    // as read, before the feedback overwrites them.
    constexpr int groupsPerChannel = groups / numChannels;
    int i = 0;
    for (; i + width <= count; i += width)
    {
        V block[(std::size_t) groups][(std::size_t) width];
        for (int ch = 0; ch < numChannels; ++ch)
        {
            V sum = lanes::broadcast<V> (0.0f);
            for (int g = ch * groupsPerChannel; g < (ch + 1) * groupsPerChannel; ++g)
                for (int k = 0; k < width; ++k)
                {
                    block[g][k] = lanes::load<V> (lines[g * width + k] + i);
                    sum += block[g][k];
                }
            lanes::store (out[ch] + i, sum);
        }
        for (int g = 0; g < groups; ++g)
            lanes::transpose (block[g]);
        for (int s = 0; s < width; ++s)
            for (int g = 0; g < groups; ++g)
                block[g][s] = step (block[g][s], last[g], i + s);
        for (int g = 0; g < groups; ++g)
        {
            lanes::transpose (block[g]);
            for (int k = 0; k < width; ++k)
                lanes::store (lines[g * width + k] + i, block[g][k]);
        }
    }
    for (; i < count; ++i)
    {
        for (int ch = 0; ch < numChannels; ++ch)
        {
            float sum = 0.0f;
            for (int c = 0; c < numCombs; ++c)
                sum += lines[ch * numCombs + c][i];
            out[ch][i] = sum;
        }
        for (int g = 0; g < groups; ++g)
        {
            V held;
            for (int k = 0; k < width; ++k)
                held[k] = lines[g * width + k][i];
            const V written = step (held, last[g], i);
            for (int k = 0; k < width; ++k)
                lines[g * width + k][i] = written[k];
        }
    }

    for (int g = 0; g < groups; ++g)
        lanes::store (combLast + g * width, last[g]);
    for (auto& line : combs)
        line.advance (count);
}
} // namespace t617
