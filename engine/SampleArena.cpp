#include "engine/SampleArena.h"

#if defined(__linux__)
 #include <sys/mman.h>
#endif

#include <cstdint>

namespace t617
{
namespace
{
constexpr size_t blockAlignment = 64;

size_t roundUp (size_t n, size_t step) noexcept { return (n + step - 1) / step * step; }
} // namespace

SampleArena::SampleArena (size_t bytes)
{
   #if defined(__linux__)
    constexpr size_t hugePage = size_t (2) << 20;
    const size_t length = roundUp (bytes, hugePage);

    // Map one huge page more than needed, then trim both ends so the block
    // starts on a huge-page boundary.
    void* mapping = mmap (nullptr, length + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return;

    const auto start = (uintptr_t) mapping;
    const auto alignedStart = roundUp (start, hugePage);
    const auto end = start + length + hugePage;

    if (alignedStart > start)
        munmap (mapping, alignedStart - start);
    if (end > alignedStart + length)
        munmap ((void*) (alignedStart + length), end - (alignedStart + length));

    base = reinterpret_cast<char*> (alignedStart);
    capacity = length;

    // Only a hint: without huge pages the block still works with small ones.
    madvise (base, capacity, MADV_HUGEPAGE);
   #else
    (void) bytes;
   #endif
}

SampleArena::~SampleArena()
{
   #if defined(__linux__)
    if (base != nullptr)
        munmap (base, capacity);
   #endif
}

void* SampleArena::allocate (size_t bytes) noexcept
{
    const size_t size = roundUp (bytes, blockAlignment);
    size_t offset = used.load();

    do
    {
        if (size > capacity - offset)
            return nullptr;
    } while (! used.compare_exchange_weak (offset, offset + size));

    return base + offset;
}
} // namespace t617
