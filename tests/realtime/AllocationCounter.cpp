// Replaces the C allocator's entry points and the mutex lock for this whole test
// program (operator new, every container and every JUCE lock reach them) and
// counts the calls made by a thread that has switched counting on. Nothing else
// changes: each call goes on to glibc's own function.
#include "AllocationCounter.h"

#include <cstddef>
#include <dlfcn.h>
#include <pthread.h>

extern "C"
{
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void* __libc_memalign (size_t, size_t);
void __libc_free (void*);
}

namespace
{
thread_local bool countingOnThisThread = false; // constant-initialised: no allocation on first use
std::atomic<long> allocationCount { 0 };
std::atomic<long> freeCount { 0 };
std::atomic<long> lockCount { 0 };

using MutexFunction = int (*) (pthread_mutex_t*);
MutexFunction nextLock = nullptr, nextTryLock = nullptr;

// Before main, while one thread runs.
[[maybe_unused]] const bool mutexFunctionsFound = [] {
    nextLock = reinterpret_cast<MutexFunction> (dlsym (RTLD_NEXT, "pthread_mutex_lock"));
    nextTryLock = reinterpret_cast<MutexFunction> (dlsym (RTLD_NEXT, "pthread_mutex_trylock"));
    return nextLock != nullptr && nextTryLock != nullptr;
}();

void countLock() noexcept
{
    if (countingOnThisThread)
        lockCount.fetch_add (1, std::memory_order_relaxed);
}

void countAllocation() noexcept
{
    if (countingOnThisThread)
        allocationCount.fetch_add (1, std::memory_order_relaxed);
}

void countFree (void* p) noexcept
{
    if (countingOnThisThread && p != nullptr)
        freeCount.fetch_add (1, std::memory_order_relaxed);
}
} // namespace

extern "C"
{
void* malloc (size_t size)
{
    countAllocation();
    return __libc_malloc (size);
}

void* calloc (size_t count, size_t size)
{
    countAllocation();
    return __libc_calloc (count, size);
}

void* realloc (void* p, size_t size)
{
    countAllocation();
    countFree (p);
    return __libc_realloc (p, size);
}

void* memalign (size_t alignment, size_t size)
{
    countAllocation();
    return __libc_memalign (alignment, size);
}

void* aligned_alloc (size_t alignment, size_t size)
{
    countAllocation();
    return __libc_memalign (alignment, size);
}

int posix_memalign (void** out, size_t alignment, size_t size)
{
    countAllocation();
    *out = __libc_memalign (alignment, size);
    return *out != nullptr ? 0 : 12; // ENOMEM
}

void free (void* p)
{
    countFree (p);
    __libc_free (p);
}

int pthread_mutex_lock (pthread_mutex_t* mutex)
{
    countLock();
    return nextLock (mutex);
}

int pthread_mutex_trylock (pthread_mutex_t* mutex)
{
    countLock();
    return nextTryLock (mutex);
}
}

namespace realtime_test
{
ScopedAllocationCount::ScopedAllocationCount() noexcept { countingOnThisThread = true; }
ScopedAllocationCount::~ScopedAllocationCount() { countingOnThisThread = false; }

AllocationCounts countsSoFar() noexcept { return { allocationCount.load(), freeCount.load(), lockCount.load() }; }
} // namespace realtime_test
