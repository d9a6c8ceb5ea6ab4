#pragma once

// Makes the result popups the hub opens by id known to its dispatcher (the
// keys-missing popup) and sends a won level's truck document to the cloud
// (ResultHooks::saveTruckData). Called from the game's start-up registration.
void registerResultsPopups();
