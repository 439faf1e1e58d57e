// The oscilloscope's trace as plain functions: a snapshot of the output ring,
// oldest sample first, the trigger on the latest rising zero crossing in a
// window, the gain that scales the trace to its peak, the trace's points as
// drawn, and whether two traces look different.
#pragma once

#include "processor/ScopeRing.h"

#include <vector>

namespace views
{
constexpr int scopeTraceLength = 1024;
constexpr int scopeTriggerLatest = 7167;   // t + 1023 stays inside the ring
constexpr int scopeTriggerEarliest = 5121;
constexpr int scopeTracePoints = scopeTraceLength / 2; // every second sample is drawn

// Copies the ring oldest first (writePos holds the oldest sample) into
// `snapshot`, sized to the ring; from `first` on only, when given (the rest is
// left as it was). A non-finite sample becomes 0 so that one bad sample cannot
// turn the trace or its scale into NaN.
void copyScopeRing (const t617::ScopeSamples& ring, int writePos, std::vector<float>& snapshot, int first = 0);

// The first snapshot index that the trigger, the scale and the trace read.
constexpr int scopeFirstRead = scopeTriggerEarliest - 1;

// The latest i in 5121..7167 with s[i - 1] < 0 <= s[i]; 7167 when there is none.
int findScopeTrigger (const std::vector<float>& snapshot);

// Pixels per unit: the trace's peak over 1024 samples from `trigger` reaches 42 %
// of the height; peaks under 0.25 keep the scale of 0.25.
float scopeScale (const std::vector<float>& snapshot, int trigger, float height);

// How far each drawn point lies above the centre line, in the scope's units:
// snapshot[trigger + 2 i] x scale for i = 0 .. 511.
void scopeTraceHeights (const std::vector<float>& snapshot, int trigger, float scale, std::vector<float>& heights);

// Whether two traces differ by more than `tolerance` units at any point (traces
// of different lengths always do).
bool tracesDiffer (const std::vector<float>& a, const std::vector<float>& b, float tolerance);
} // namespace views
