#pragma once

#include <cstddef>

namespace engine {

// Hands the heap's free pages back to the system. The allocator keeps freed
// memory for reuse, so a screen left behind (a kitchen's nodes, pictures and
// parses) would otherwise stay resident until something reuses it.
void returnFreedMemory();

// Keeps the allocations of every thread in the one heap the game thread
// uses. Called once at start, before the game starts a thread of its own.
void shareOneHeap();

// What the heap holds, in bytes: handed out and not yet freed, and kept free
// for reuse (taken from whichever allocator the program runs on).
struct HeapFigures {
    std::size_t inUse = 0;
    std::size_t keptFree = 0;
};
HeapFigures heapFigures();

}  // namespace engine
