#pragma once
// Writing the longest plan, Qt builds each of some 1,900 pages in fresh
// buffers and frees them again. glibc's defaults hand freed memory at the
// top of the heap back to the system and map large blocks afresh, so every
// page pays for new memory from the kernel, page fault by page fault. While
// a FreedMemoryKept lives, freed memory stays with the process for the next
// page; afterwards glibc's default thresholds are set again and what is
// left over goes back. Elsewhere than glibc it does nothing.
namespace tilgomat {

class FreedMemoryKept {
public:
    FreedMemoryKept();
    ~FreedMemoryKept();
    FreedMemoryKept(const FreedMemoryKept&) = delete;
    FreedMemoryKept& operator=(const FreedMemoryKept&) = delete;
};

} // namespace tilgomat
