#include "planexport/FreedMemoryKept.h"

// glibc's malloc_trim; other C libraries have no such knob.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif
#if defined(__GLIBC__)
#define TILGOMAT_GLIBC_THRESHOLDS 1
#endif

#include <cstddef>
#include <cstdlib>

namespace tilgomat {

#if defined(TILGOMAT_GLIBC_THRESHOLDS)

namespace {

// glibc raises its mmap threshold to the size of each mapped block freed,
// up to this size (its DEFAULT_MMAP_THRESHOLD_MAX: 32 MiB on 64-bit systems),
// and its trim threshold to twice that, unless the thresholds were fixed:
// by mallopt(3), which also ends the adjusting for good, or by the user's
// MALLOC_MMAP_THRESHOLD_, MALLOC_TRIM_THRESHOLD_ and the like. A block two
// pages below it keeps its mapping, with glibc's header, under the limit.
constexpr std::size_t largestAdjustedThreshold = 4 * 1024 * 1024 * sizeof(long);
constexpr std::size_t raisingBlock = largestAdjustedThreshold - 8192;

} // namespace

FreedMemoryKept::FreedMemoryKept()
{
    // Mapped and unmapped untouched, it costs no page faults; volatile, so
    // that the compiler keeps the pair. Afterwards blocks below 32 MiB come
    // from the heap, and up to 64 MiB freed at its top stay there.
    void* volatile block = std::malloc(raisingBlock);
    std::free(block);
}

FreedMemoryKept::~FreedMemoryKept()
{
    malloc_trim(0);
}

#else

FreedMemoryKept::FreedMemoryKept() = default;
FreedMemoryKept::~FreedMemoryKept() = default;

#endif

} // namespace tilgomat
