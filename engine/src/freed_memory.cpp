#include "engine/freed_memory.h"

#include <cstdint>
#include <cstdlib>  // names the C library (__GLIBC__)

#ifdef __GLIBC__
#include <malloc.h>
#endif

// jemalloc's control call, present where the program links jemalloc (the
// desktop host's optimised builds, see hosts/desktop/heap_settings.cpp), null
// where it runs on the C library's allocator (the sanitizer builds, tests).
extern "C" int mallctl(const char* name, void* oldp, std::size_t* oldlenp, void* newp,
                       std::size_t newlen) __attribute__((weak));

namespace engine {
namespace {

bool onJemalloc() { return mallctl != nullptr; }

std::size_t jemallocStat(const char* name) {
    std::size_t value = 0, length = sizeof value;
    return mallctl(name, &value, &length, nullptr, 0) == 0 ? value : 0;
}

}  // namespace

void returnFreedMemory() {
    if (onJemalloc()) {
        // "arena.<all>.purge": every arena's unused pages back at once.
        mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
        return;
    }
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void shareOneHeap() {
    // On jemalloc its settings already keep one arena (heap_settings.cpp).
    if (onJemalloc()) return;
#ifdef __GLIBC__
    // The C library gives each thread a heap of its own. The plist worker's
    // heap then holds the parses it made and the pages they freed, which the
    // game thread never reuses: a tour of every kitchen ended 0.5-1 MB more
    // resident in some runs than in others, by how the threads met. Its few
    // allocations at a time cost no waiting worth a heap of their own.
    mallopt(M_ARENA_MAX, 1);
#endif
}

HeapFigures heapFigures() {
    HeapFigures figures;
    if (onJemalloc()) {
        // The statistics are a snapshot taken when the epoch moves on.
        std::uint64_t epoch = 1;
        std::size_t length = sizeof epoch;
        mallctl("epoch", &epoch, &length, &epoch, length);
        figures.inUse = jemallocStat("stats.allocated");
        const std::size_t active = jemallocStat("stats.active");
        figures.keptFree = active > figures.inUse ? active - figures.inUse : 0;
        return figures;
    }
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    figures.inUse = heap.uordblks + heap.hblkhd;
    figures.keptFree = heap.fordblks;
#endif
    return figures;
}

}  // namespace engine
