#include "engine/Reverb.h"
#include "engine/WideCode.h"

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

[[gnu::always_inline]] inline FloatLanes undenormalise (FloatLanes x) noexcept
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

// Rows to columns of a 4 x 4 block of floats, and back (the same shuffle).
// __builtin_shufflevector: GCC and clang both have it (the sanitizer builds use clang).
[[gnu::always_inline]] inline void transpose (FloatLanes (&v)[laneCount]) noexcept
{
    const FloatLanes t0 = __builtin_shufflevector (v[0], v[1], 0, 4, 1, 5);
    const FloatLanes t1 = __builtin_shufflevector (v[0], v[1], 2, 6, 3, 7);
    const FloatLanes t2 = __builtin_shufflevector (v[2], v[3], 0, 4, 1, 5);
    const FloatLanes t3 = __builtin_shufflevector (v[2], v[3], 2, 6, 3, 7);
    v[0] = __builtin_shufflevector (t0, t2, 0, 1, 4, 5);
    v[1] = __builtin_shufflevector (t0, t2, 2, 3, 6, 7);
    v[2] = __builtin_shufflevector (t1, t3, 0, 1, 4, 5);
    v[3] = __builtin_shufflevector (t1, t3, 2, 3, 6, 7);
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
    for (auto& last : combLast)
        last = FloatLanes {};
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
    for (auto& last : combLast)
        last = FloatLanes {};
}

void Reverb::processStereo (float* left, float* right, int numSamples) noexcept
{
    lanes::runWidest ([&]() noexcept __attribute__ ((always_inline)) {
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

            processRun (left + done, right + done, count);
            done += count;
        }
    });
}

[[gnu::always_inline]] inline void Reverb::processRun (float* left, float* right, int count) noexcept
{
    float input[maxRun], damp[maxRun], fb[maxRun], out[numChannels][maxRun];
    for (int i = 0; i < count; ++i)
        input[i] = (left[i] + right[i]) * gain;
    valuesOf (damping, damp, count);
    valuesOf (feedback, fb, count);

    runCombs (input, damp, fb, count, out);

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

[[gnu::always_inline]] inline void Reverb::runCombs (const float* input, const float* damp, const float* fb,
                                                    int count, float (&out)[numChannels][maxRun]) noexcept
{
    float* lines[combLanes];
    for (int c = 0; c < combLanes; ++c)
        lines[c] = combs[c].at();

    FloatLanes last[combGroups];
    for (int g = 0; g < combGroups; ++g)
        last[g] = combLast[g];

    // One comb per lane, four samples at a time: each group's four lines are
    // read as a 4 x 4 block and turned so that a register holds one sample of
    // four combs.
    const auto step = [&] (FloatLanes held, FloatLanes& state, int i) noexcept __attribute__ ((always_inline)) {
        state = undenormalise (held * (1.0f - damp[i]) + state * damp[i]);
        return undenormalise (input[i] + state * fb[i]);
    };
    // What the combs put out is what their lines held: each channel's sum, in
    // the library's order of combs and from zero as there, taken from the rows
    // as read, before the feedback overwrites them.
    constexpr int groupsPerChannel = combGroups / numChannels;
    int i = 0;
    for (; i + laneCount <= count; i += laneCount)
    {
        FloatLanes block[combGroups][laneCount];
        for (int ch = 0; ch < numChannels; ++ch)
        {
            FloatLanes sum = lanes::broadcast<FloatLanes> (0.0f);
            for (int g = ch * groupsPerChannel; g < (ch + 1) * groupsPerChannel; ++g)
                for (int k = 0; k < laneCount; ++k)
                {
                    block[g][k] = lanes::load<FloatLanes> (lines[g * laneCount + k] + i);
                    sum += block[g][k];
                }
            lanes::store (out[ch] + i, sum);
        }
        for (int g = 0; g < combGroups; ++g)
            transpose (block[g]);
        for (int s = 0; s < laneCount; ++s)
            for (int g = 0; g < combGroups; ++g)
                block[g][s] = step (block[g][s], last[g], i + s);
        for (int g = 0; g < combGroups; ++g)
        {
            transpose (block[g]);
            for (int k = 0; k < laneCount; ++k)
                lanes::store (lines[g * laneCount + k] + i, block[g][k]);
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
        for (int g = 0; g < combGroups; ++g)
        {
            FloatLanes held;
            for (int k = 0; k < laneCount; ++k)
                held[k] = lines[g * laneCount + k][i];
            const FloatLanes written = step (held, last[g], i);
            for (int k = 0; k < laneCount; ++k)
                lines[g * laneCount + k][i] = written[k];
        }
    }

    for (int g = 0; g < combGroups; ++g)
        combLast[g] = last[g];
    for (auto& line : combs)
        line.advance (count);
}
} // namespace t617
