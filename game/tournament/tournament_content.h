#pragma once

// The tournament's popups and the hooks through which the hub bar, the
// level-complete screen and the event list reach it.
void registerTournamentContent();
