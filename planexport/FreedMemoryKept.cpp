#include "planexport/FreedMemoryKept.h"

// glibc's mallopt thresholds; other C libraries have no such knobs.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif
#if defined(__GLIBC__) && defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
#define TILGOMAT_GLIBC_THRESHOLDS 1
#endif

namespace tilgomat {

#if defined(TILGOMAT_GLIBC_THRESHOLDS)

namespace {

// glibc's starting values of both thresholds (mallopt(3)). glibc cannot
// report the values in force, and once set it no longer raises them by
// itself; set back to its starting values they stay there.
constexpr int defaultThreshold = 128 * 1024;
// Blocks up to this size come from the heap, not from a mapping of their own.
constexpr int keptBlockSize = 32 * 1024 * 1024;
// Freed memory up to this much stays at the top of the heap.
constexpr int keptTop = 64 * 1024 * 1024;

} // namespace

FreedMemoryKept::FreedMemoryKept()
{
    mallopt(M_MMAP_THRESHOLD, keptBlockSize);
    mallopt(M_TRIM_THRESHOLD, keptTop);
}

FreedMemoryKept::~FreedMemoryKept()
{
    mallopt(M_MMAP_THRESHOLD, defaultThreshold);
    mallopt(M_TRIM_THRESHOLD, defaultThreshold);
    malloc_trim(0);
}

#else

FreedMemoryKept::FreedMemoryKept() = default;
FreedMemoryKept::~FreedMemoryKept() = default;

#endif

} // namespace tilgomat
