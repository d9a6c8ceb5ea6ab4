#pragma once

namespace engine {
class Node;
}

// What the player is told when the settings store is in trouble, in the
// shared alert popup: once a run, until closed, that the progress cannot be
// saved (in words for its cause) and that a damaged save was mended with
// some progress lost, and at start-up, for as long as it lasts, that the
// stored progress cannot be read.
namespace hub {

// The device's storage is full.
constexpr const char* kProgressUnsavedText =
    "Your progress cannot be saved right now. Please free some storage space. Purchases wait "
    "with the store until they can be saved.";
// The game's folder or its save may not be written.
constexpr const char* kProgressReadOnlyText =
    "Your progress cannot be saved: the game is not allowed to write to its storage. Purchases "
    "wait with the store until they can be saved.";
// Another cause (a lock, a fault of the storage).
constexpr const char* kProgressUnsavedOtherText =
    "Your progress cannot be saved right now. Purchases wait with the store until they can be "
    "saved.";
constexpr const char* kProgressDamagedText =
    "Your saved progress was damaged. What could still be read of it is kept, but some of your "
    "progress may be lost.";
// A damaged save of which nothing could be read (cut to nothing, not a save).
constexpr const char* kProgressDamagedNoneKeptText =
    "Your saved progress was damaged and none of it could be read. The game starts afresh.";
constexpr const char* kProgressUnreadText =
    "Your progress cannot be read right now. Trying again...";

// Tries the store's file again; while the stored progress cannot be read,
// keeps the cannot-be-read alert on `parent` (again when the player closed
// it) and answers true. False once it can be read (the alert is gone).
bool holdWhileProgressUnread(engine::Node* parent);

// Checks every half second, for the rest of the run, whether the store can
// write, and tells the player the first time it cannot once the start has
// read the progress (before, the start's own message is up): on the first
// screen after the splash at the earliest, again on the next screen when the
// player moved on without closing it, until closed. A save salvaged with
// rows lost is told the same way, once a run.
void watchStoreWrites();
// Forgets that the player was told and that the start read the progress (tests).
void resetStoreNotice();

}  // namespace hub
