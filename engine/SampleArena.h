// One block of memory from which the factory tables take their sample arrays, and
// the allocator that draws from it.
//
// Why: the 48 factory tables hold about 100 MB of samples (mostly band-limited
// levels), and first-touching that many 4 KB pages costs more than computing the
// tables (on virtual machines, several times more). A single block lets the system
// back it with 2 MB pages (Linux: transparent huge pages, on request). Where that
// is not available, or the block cannot be mapped, the arena stays empty and every
// allocation simply comes from the heap.
//
// Threads: allocate() may be called from several threads at once (a lock-free bump
// pointer). Memory is never handed back piecemeal; the block is released as a whole
// when the arena dies, which must happen after every container that took memory
// from it is gone.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace t617
{
class SampleArena
{
public:
    explicit SampleArena (size_t bytes);
    ~SampleArena();

    SampleArena (const SampleArena&) = delete;
    SampleArena& operator= (const SampleArena&) = delete;

    // A 64-byte aligned block, or nullptr when the arena has no room left.
    void* allocate (size_t bytes) noexcept;

    bool owns (const void* p) const noexcept
    {
        return base != nullptr && p >= base && p < base + capacity;
    }

private:
    char* base = nullptr;
    size_t capacity = 0;
    std::atomic<size_t> used { 0 };
};

// A std::allocator that draws from an arena when it has one and room is left, and
// from the heap otherwise. A copy of a container made with it uses the heap, so
// copies (the user table copied from a factory table) never depend on the arena.
//
// With an arena, every block it hands out is zeroed already (fresh from the
// system, or cleared heap memory once the arena is full), so value-initialising
// an element writes nothing: the pages stay untouched until the builder thread
// that fills them writes there, instead of all being faulted in by whichever
// thread creates the containers.
template <typename T>
class SampleAllocator
{
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    SampleAllocator() noexcept = default;
    explicit SampleAllocator (SampleArena* arenaToUse) noexcept : arena (arenaToUse) {}

    template <typename U>
    SampleAllocator (const SampleAllocator<U>& other) noexcept : arena (other.arena)
    {
    }

    T* allocate (size_t n)
    {
        static_assert (alignof (T) <= 64);

        if (arena == nullptr)
            return std::allocator<T>().allocate (n);

        if (void* p = arena->allocate (n * sizeof (T)))
            return static_cast<T*> (p);

        T* p = std::allocator<T>().allocate (n);
        std::memset (static_cast<void*> (p), 0, n * sizeof (T));
        return p;
    }

    template <typename U>
    void construct (U* p) noexcept (std::is_nothrow_default_constructible_v<U>)
    {
        static_assert (std::is_trivially_default_constructible_v<U>);
        if (arena == nullptr)
            ::new (static_cast<void*> (p)) U();
    }

    template <typename U, typename... Args>
    void construct (U* p, Args&&... args)
    {
        ::new (static_cast<void*> (p)) U (std::forward<Args> (args)...);
    }

    void deallocate (T* p, size_t n) noexcept
    {
        if (arena != nullptr && arena->owns (p))
            return;

        std::allocator<T>().deallocate (p, n);
    }

    SampleAllocator select_on_container_copy_construction() const noexcept { return {}; }

    template <typename U>
    bool operator== (const SampleAllocator<U>& other) const noexcept { return arena == other.arena; }
    template <typename U>
    bool operator!= (const SampleAllocator<U>& other) const noexcept { return arena != other.arena; }

    SampleArena* arena = nullptr;
};
} // namespace t617
