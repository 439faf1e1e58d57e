// Counts the allocations, frees and mutex locks of chosen stretches of one thread, in this
// test program only (AllocationCounter.cpp replaces malloc and friends here,
// which is why the real-time tests are a program of their own).
#pragma once

#include <atomic>

namespace realtime_test
{
struct AllocationCounts
{
    long allocations = 0;
    long frees = 0;
    long locks = 0; // pthread mutexes taken or tried
};

// Counting is on for the calling thread while one of these lives.
struct ScopedAllocationCount
{
    ScopedAllocationCount() noexcept;
    ~ScopedAllocationCount();
    ScopedAllocationCount (const ScopedAllocationCount&) = delete;
    ScopedAllocationCount& operator= (const ScopedAllocationCount&) = delete;
};

// Totals over every counted stretch of every thread so far.
AllocationCounts countsSoFar() noexcept;
} // namespace realtime_test
