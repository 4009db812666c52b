// Memory blocks of one size that containers let go are kept and handed out
// again, instead of going back to the heap. The string arrays of a run fill
// and empty over and over (a sweep keeps tens of thousands of replies until
// its item is done): their blocks are reused rather than given back to the
// system and written afresh, which costs a page fault for every page first
// written, microseconds each on a virtual machine.
#pragma once

#include <cstddef>
#include <new>

namespace platform {

// The size of the blocks kept: that of a node of a std::deque of elements
// up to 512 bytes (the array of CStrings in blocks of 16).
constexpr std::size_t kReusedBlockBytes = 512;

// A block of the given size; one of kReusedBlockBytes comes from the kept
// ones where there are any. Throws std::bad_alloc as operator new does.
void* TakeBlock(std::size_t bytes);
// Gives a block of TakeBlock back; one of kReusedBlockBytes is kept.
void GiveBackBlock(void* block, std::size_t bytes) noexcept;

// The allocator of containers whose nodes are kept for reuse.
template <typename T>
struct ReusingAllocator {
    using value_type = T;
    ReusingAllocator() noexcept = default;
    template <typename U>
    ReusingAllocator(const ReusingAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(TakeBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { GiveBackBlock(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const ReusingAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace platform
