#include "common/huge_pages.h"

#include <cstdint>
#include <sys/mman.h>

namespace vantrel {
namespace {

std::uintptr_t roundUp(std::uintptr_t value) {
    return (value + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
}

std::uintptr_t roundDown(std::uintptr_t value) {
    return value & ~(kHugePageBytes - 1);
}

} // namespace

void adviseHugePages(const void* data, std::size_t bytes) {
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = roundUp(begin);
    const std::uintptr_t last = roundDown(begin + bytes);
    // Only advice: a kernel without transparent huge pages refuses it, and 4 KB pages do.
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

void* allocateHugePages(std::size_t bytes) {
    const std::size_t size = roundUp(bytes);
    // A huge page more than needed, so that the block can start on a huge-page boundary;
    // the spare ends are given back at once.
    void* mapped =
        ::mmap(nullptr, size + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto begin = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = roundUp(begin);
    if (aligned > begin) ::munmap(mapped, aligned - begin);
    const std::uintptr_t spareEnd = begin + size + kHugePageBytes;
    if (spareEnd > aligned + size)
        ::munmap(reinterpret_cast<void*>(aligned + size), spareEnd - (aligned + size));
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void freeHugePages(void* data, std::size_t bytes) noexcept {
    ::munmap(data, roundUp(bytes));
}

} // namespace vantrel
