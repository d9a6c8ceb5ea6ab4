#pragma once

// Hosts that step the game's time themselves (a script's fixed 1/60 s frames,
// a headless run) rather than follow the wall clock. A phone's frame gives a
// worker thread its time; such a host's frames may run far faster or slower
// than the worker, so what shows at a simulated second would depend on the
// machine. Where this is on, a frame that asks whether another thread's work
// is done waits for that work there (a plist the worker parses, a job run off
// the game thread), so the same script sees the same screens at the same
// simulated second on a fast, a loaded and a slow machine. The window leaves
// it off: its frames never wait for a worker.
namespace engine::stepped_time {

// Set by the host before the game launches.
void setHostStepsTime(bool on);
// On for such a host, and in the crash test's frame-by-frame runs
// (GAME_ABORT_AFTER_COMMIT without GAME_ABORT_QUEUED), which need the same
// frames on every run for the same reason.
bool framesWaitForWork();

// A test hook: with GAME_SLOW_WORKERS_MS=N in the environment every job of
// a worker thread (each plist parsed ahead, each WorkerThread job: work run
// off the game thread, the sandbox host's cloud and records) first sleeps
// N ms, as on a loaded or slow machine. Called by the workers.
void workerJobStarts();

}  // namespace engine::stepped_time
