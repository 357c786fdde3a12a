#pragma once
// Writing the longest plan, Qt builds each of some 1,900 pages in fresh
// buffers and frees them again. glibc's starting thresholds hand freed memory
// at the top of the heap back to the system and map large blocks afresh, so
// every page pays for new memory from the kernel, page fault by page fault.
// A FreedMemoryKept raises both thresholds the way glibc raises them itself,
// so that freed memory stays with the process for the next page; once it
// goes, what is left over goes back to the system. glibc keeps adjusting its
// thresholds as before, and where the user fixed them (MALLOC_*_ or
// GLIBC_TUNABLES), they stay as set. Elsewhere than glibc it does nothing.
namespace tilgomat {

class FreedMemoryKept {
public:
    FreedMemoryKept();
    ~FreedMemoryKept();
    FreedMemoryKept(const FreedMemoryKept&) = delete;
    FreedMemoryKept& operator=(const FreedMemoryKept&) = delete;
};

} // namespace tilgomat
