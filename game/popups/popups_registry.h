#pragma once

// Makes the reward and small popups known: their classes in the hub's popup
// table, the title's support and exit popups, the level select's level-key
// notice, the map's new-truck gift box and the daily reset of start-up.
// registerGameContent calls it.
void registerRewardPopups();
