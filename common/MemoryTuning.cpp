#include "MemoryTuning.h"

// Any C library header says whether it is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Below the smallest picture worth keeping apart (a 480p frame is some 450 KiB), above the
// small allocations that must stay cheap.
constexpr int separateBlockBytes = 256 * 1024;

} // namespace

void MemoryTuning::apply()
{
#if defined(__GLIBC__)
    // Setting the threshold also stops glibc from moving it (and the trim threshold) on its own.
    mallopt(M_MMAP_THRESHOLD, separateBlockBytes);
#endif
}
