/*
 * Frame and table edits for the wavetable editor: shape generation, smoothing, inverting,
 * reversing, morphing between the end frames, and resampling a table to a new frame count. All of
 * these work in place on frameSize samples, except resizeTable, which returns a new "User" table.
 * frameClipboard holds one shared buffer for copying frames.
 */
#include "editor/wavetable/FrameOperations.h"

#include "editor/wavetable/HarmonicEditor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace waveedit
{
void writeShape (Shape shape, float* frame, juce::Random& random)
{
    constexpr float twoPi = 6.2831855f;

    if (shape == Shape::noise)
    {
        std::fill_n (frame, frameSize, 0.0f);
        const auto& sinCos = sinCosTable();
        // Noise is 40 partials with a random amplitude falling as 1 / k^0.9 and a random phase
        // offset each.
        for (int k = 1; k <= 40; ++k)
        {
            // Amplitude first, then phase: the order the generator is drawn in.
            const float amplitude = random.nextFloat() / std::pow ((float) k, 0.9f);
            const int offset = random.nextInt (frameSize);
            for (int i = 0; i < frameSize; ++i)
                frame[i] += amplitude * sinCos.sine (offset + k * i);
        }
        return;
    }

    for (int i = 0; i < frameSize; ++i)
    {
        const float t = (float) i / (float) frameSize;
        float v = 0.0f;
        switch (shape)
        {
            case Shape::sine: v = std::sin (twoPi * t); break;
            // The saw starts at 0 and falls: t = 0.25 gives -0.5. It jumps from -1 to +1 at the
            // middle, t = 0.5, and falls back to 0.
            case Shape::saw: { const float u = t + 0.5f; v = 1.0f - 2.0f * (u - std::floor (u)); break; }
            case Shape::square: v = t < 0.5f ? 0.9f : -0.9f; break;
            // The triangle runs 0 at t = 0, 1 at 0.25, -1 at 0.75 and back to 0.
            case Shape::triangle: v = t < 0.25f ? 4.0f * t : (t < 0.75f ? 2.0f - 4.0f * t : 4.0f * t - 4.0f); break;
            case Shape::noise: break;
        }
        frame[i] = v;
    }
}

void smoothFrame (float* frame)
{
    std::array<float, frameSize> copy;
    // The average reads the copy, so every output uses unsmoothed neighbours.
    std::copy_n (frame, frameSize, copy.begin());

    constexpr int reach = 6;
    for (int i = 0; i < frameSize; ++i)
    {
        float sum = 0.0f;
        for (int d = -reach; d <= reach; ++d)
            sum += copy[(size_t) ((i + d + frameSize) % frameSize)];
        frame[i] = sum / (float) (2 * reach + 1);
    }
}

void invertFrame (float* frame)
{
    for (int i = 0; i < frameSize; ++i)
        frame[i] = -frame[i];
}

void reverseFrame (float* frame)
{
    std::reverse (frame, frame + frameSize);
}

bool morphFrames (t617::Wavetable& table)
{
    const int n = table.numFrames;
    // With two or fewer frames there is no interior frame to fill.
    if (n <= 2)
        return false;

    const int last = n - 1;
    const float* first = table.frameData (0);
    const float* end = table.frameData (last);
    for (int f = 1; f < last; ++f)
    {
        // Only the interior frames change. With 5 frames, frame 2 gets w = 0.5, halfway between
        // the first and last.
        const float w = (float) f / (float) last;
        float* x = table.frameData (f);
        for (int i = 0; i < frameSize; ++i)
            x[i] = first[i] + (end[i] - first[i]) * w;
    }
    return true;
}

std::unique_ptr<t617::Wavetable> resizeTable (const t617::Wavetable& source, int count, int currentFrame)
{
    const int m = juce::jlimit (1, maxUserFrames, count);
    auto table = std::make_unique<t617::Wavetable> ("User", m);
    const int a = source.numFrames;

    if (count <= 1)
    {
        // A single-frame result copies the current frame, clamped into the source's range.
        const int f = juce::jlimit (0, a - 1, currentFrame);
        std::copy_n (source.frameData (f), frameSize, table->frameData (0));
        return table;
    }

    for (int i = 0; i < m; ++i)
    {
        // Target frames spread evenly over the source. With 4 source frames and 7 targets, target
        // 3 has pos 1.5, halfway between frames 1 and 2. The last target gets fraction 0 on the
        // last frame.
        const float pos = (float) i / (float) (m - 1) * (float) (a - 1);
        const int e = std::min ((int) pos, a - 1);
        const int e1 = std::min (e + 1, a - 1);
        const float fraction = pos - (float) e;
        const float* x0 = source.frameData (e);
        const float* x1 = source.frameData (e1);
        float* out = table->frameData (i);
        for (int j = 0; j < frameSize; ++j)
            out[j] = x0[j] + (x1[j] - x0[j]) * fraction;
    }
    return table;
}
} // namespace waveedit

namespace waveedit
{
// One buffer is shared by every caller for the program's lifetime and is empty until something
// fills it.
std::vector<float>& frameClipboard()
{
    static std::vector<float> clipboard;
    return clipboard;
}
} // namespace waveedit
