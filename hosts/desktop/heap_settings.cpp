// jemalloc's settings, read by jemalloc as the program starts (its
// `malloc_conf`); the program links jemalloc in its optimised builds
// (CMakeLists.txt). jemalloc keeps allocations of one size together, so a
// kitchen's short-lived nodes and the file cache's parses no longer share
// pages: the C library's heap, with the same bytes in use, held 0.5-1 MB more
// or less resident from one run of the same tour to the next.
// - one arena for every thread, as on the C library (`shareOneHeap`);
// - no per-thread cache, whose held blocks keep pages resident past a screen;
// - freed pages handed back as they empty (no delay by the clock), so what is
//   resident follows what is live, the same in every run, whatever the speed.
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = "narenas:1,tcache:false,dirty_decay_ms:0,muzzy_decay_ms:0";
}
