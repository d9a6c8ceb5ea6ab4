#pragma once

// The hub's part of start-up's registration; registerGameContent calls these.

// The popups this subsystem makes (the update prompt) and the sync overlay
// the title, the hub bar and the settings open.
void registerHubPopups();
// The hub bar behind the world maps' and the level select's seams.
void installHubBar();
// The splash the cloud's whole-account restart goes back to.
void installRestart();
