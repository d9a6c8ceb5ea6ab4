#pragma once

#include <functional>

// Once per install, before any progress is read: players of the older level
// flow get every truck they had played fully opened in the new flow, and the
// next truck unlocked. Each finished truck position is remembered, and the
// whole migration is marked done only after its last step, so a start that
// is cut short simply redoes what was left.
void checkOldFlowUserData();

// The same migration one truck position at a time, so a start can spread it
// over frames: More after a position is opened, Done once the migration is
// marked done (at once when it was already), Stopped where the test seam
// stopped it. Each step's writes belong together; a start cut short between
// steps redoes only what was left.
enum class MigrationStep { More, Done, Stopped };
MigrationStep stepOldFlowMigration();

// Test seam: asked after every durable step; true stops the migration there,
// as if the process had died. Empty (the default) never stops.
void setOldFlowMigrationCheckpoint(std::function<bool()> stopHere);
