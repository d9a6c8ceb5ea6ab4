#pragma once

// Makes the result popups the hub opens by id known to its dispatcher (the
// keys-missing popup). Called from the game's start-up registration.
void registerResultsPopups();
