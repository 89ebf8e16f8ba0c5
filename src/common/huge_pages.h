// Large buffers that are filled in one go ask the kernel for 2 MB pages. On the virtual
// machines the program runs on, the first touch of each 4 KB page costs several
// microseconds: a 43 MB record file read into 4 KB pages spends some 170 ms in page faults,
// in 2 MB pages about 12 ms.
#pragma once

#include <cstddef>
#include <limits>
#include <new>

namespace vantrel {

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
inline constexpr std::size_t kLeastHugeAllocation = kHugePageBytes / 2;

// Asks for huge pages for the whole 2 MB pages within [data, data + bytes) that nothing has
// touched yet. Harmless where the kernel offers none.
void adviseHugePages(const void* data, std::size_t bytes);

// Memory of its own mapping, aligned to a huge page and advised, in whole huge pages: a
// mapping goes back to the system when it is freed, where a large block of the C library's
// heap may stay with the program.
void* allocateHugePages(std::size_t bytes);
void freeHugePages(void* data, std::size_t bytes) noexcept;

// An allocator for vectors that may grow large: an allocation of half a huge page or more
// gets huge pages of its own, smaller ones are plain allocations.
template <typename T> struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U> HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        // Room is left for rounding up to whole huge pages and for the alignment.
        if (count > (std::numeric_limits<std::size_t>::max() - 2 * kHugePageBytes) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = count * sizeof(T);
        return static_cast<T*>(bytes < kLeastHugeAllocation ? ::operator new(bytes)
                                                            : allocateHugePages(bytes));
    }

    void deallocate(T* data, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < kLeastHugeAllocation)
            ::operator delete(data);
        else
            freeHugePages(data, bytes);
    }

    template <typename U> bool operator==(const HugePageAllocator<U>&) const noexcept { return true; }
};

} // namespace vantrel
