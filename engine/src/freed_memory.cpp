#include "engine/freed_memory.h"

#include <cstdlib>  // names the C library (__GLIBC__)

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void shareOneHeap() {
#ifdef __GLIBC__
    // The C library gives each thread a heap of its own. The plist worker's
    // heap then holds the parses it made and the pages they freed, which the
    // game thread never reuses: a tour of every kitchen ended 0.5-1 MB more
    // resident in some runs than in others, by how the threads met. Its few
    // allocations at a time cost no waiting worth a heap of their own.
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace engine
