#pragma once
// A redraw makes and drops tens of thousands of points and their lists each time. The C
// library hands freed room at the top of its heap back to the system and serves large blocks
// from fresh mappings, so the next redraw faults the same memory in again page by page, which
// makes a large pattern cost more per generator than a small one. Keeping freed memory for
// the next redraw costs nothing in peak size: the process only holds what it has used once.
#include <cstdlib> // says which C library this is
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

inline void KeepFreedMemory() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
}

} // namespace platform
