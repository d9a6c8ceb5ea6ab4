#pragma once

#include <string>
#include <utility>

// The event list's tournament row.

// Listed for a signed-in player of truck 5 or more who has taken part or has
// the event on, on days 1 to 20, and whenever a season end or prizes wait.
bool tournamentListed();
// What a tap on the row opens: a popup id, or an alert text to show.
std::pair<int, std::string> tournamentEntryChoice();
