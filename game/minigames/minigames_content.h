#pragma once

// The event games' popups and the hooks through which the hub bar, the
// event list and the level-complete screen reach them.
void registerMiniGamesContent();
