#pragma once

namespace engine {

// Hands the heap's free pages back to the system. The C library keeps freed
// memory for reuse, so a screen left behind (a kitchen's nodes, pictures and
// parses) would otherwise stay resident until something reuses it.
void returnFreedMemory();

// Keeps the allocations of every thread in the one heap the game thread
// uses. Called once at start, before the game starts a thread of its own.
void shareOneHeap();

}  // namespace engine
