#pragma once

// A crash-test hook of the settings store. With GAME_ABORT_AFTER_COMMIT=N in
// the environment, every durable commit prints "settings commit K" on stdout
// and the Nth ends the process at once with kCommitAbortStatus, as a kill
// right after that commit would: nothing else is written or flushed. N=0
// only counts. Without the variable it does nothing.
namespace engine::commit_hook {

constexpr int kCommitAbortStatus = 86;

// Called by the store after each commit that reached the disk.
void committed();
// Whether the variable is set (the store then commits each frame before the
// next starts, so the Nth commit is the same state on every run).
bool active();
// With GAME_ABORT_QUEUED=1 as well, the frame's commit is queued to the
// store's writer thread as in a normal run, and the process ends from that
// thread while the game thread runs on: which frames the Nth commit holds
// then varies from run to run.
bool queued();

}  // namespace engine::commit_hook
