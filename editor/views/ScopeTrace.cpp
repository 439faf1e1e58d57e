/*
 * Builds the scope's trace from the processor's output ring in steps the caller runs in order:
 * copy the ring oldest first, find the trigger, derive the scale, take every second sample as a
 * height, and compare against the trace on screen.
 */
#include "editor/views/ScopeTrace.h"

#include <algorithm>
#include <cmath>

namespace views
{
void copyScopeRing (const t617::ScopeSamples& ring, int writePos, std::vector<float>& snapshot, int first)
{
    snapshot.resize ((size_t) t617::scopeRingSize, 0.0f);
    for (int i = std::max (first, 0); i < t617::scopeRingSize; ++i)
    {
        // The mask wraps the index because the ring's size is a power of two; snapshot[0] is the
        // sample at writePos, the oldest.
        const float s = ring[(size_t) ((i + writePos) & (t617::scopeRingSize - 1))].load (std::memory_order_relaxed);
        snapshot[(size_t) i] = std::isfinite (s) ? s : 0.0f;
    }
}

int findScopeTrigger (const std::vector<float>& s)
{
    // Scanning downward returns the latest crossing. With s[6999] = -0.1 and s[7000] = 0.2, the
    // result is 7000 unless a later crossing exists; s[i - 1] reaches down to 5120, the first
    // copied index.
    for (int i = scopeTriggerLatest; i >= scopeTriggerEarliest; --i)
        if (s[(size_t) i - 1] < 0.0f && s[(size_t) i] >= 0.0f)
            return i;
    return scopeTriggerLatest;
}

float scopeScale (const std::vector<float>& s, int trigger, float height)
{
    float peak = 0.0f;
    for (int j = 0; j < scopeTraceLength; ++j)
        peak = std::max (peak, std::abs (s[(size_t) (trigger + j)]));
    // With height 100 and peak 0.5, the scale is 100 x 0.42 / 0.5 = 84. A peak of 0.1 takes 0.25
    // instead, giving 168, so near-silence stays small.
    return height * 0.42f / std::max (peak, 0.25f);
}

void scopeTraceHeights (const std::vector<float>& s, int trigger, float scale, std::vector<float>& heights)
{
    heights.resize ((size_t) scopeTracePoints);
    for (int i = 0; i < scopeTracePoints; ++i)
        heights[(size_t) i] = s[(size_t) (trigger + 2 * i)] * scale;
}

bool tracesDiffer (const std::vector<float>& a, const std::vector<float>& b, float tolerance)
{
    if (a.size() != b.size())
        return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs (a[i] - b[i]) > tolerance)
            return true;
    return false;
}
} // namespace views
