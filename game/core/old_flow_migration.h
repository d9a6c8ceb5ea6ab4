#pragma once

#include <functional>

// Once per install, before any progress is read: players of the older level
// flow get every truck they had played fully opened in the new flow, and the
// next truck unlocked. Each finished truck position is remembered, and the
// whole migration is marked done only after its last step, so a start that
// is cut short simply redoes what was left.
void checkOldFlowUserData();

// Test seam: asked after every durable step; true stops the migration there,
// as if the process had died. Empty (the default) never stops.
void setOldFlowMigrationCheckpoint(std::function<bool()> stopHere);
