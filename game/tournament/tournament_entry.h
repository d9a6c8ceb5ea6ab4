#pragma once

#include <string>
#include <utility>

// The event list's tournament row.

// Listed for a signed-in player of truck 5 or more who has taken part or has
// the event on, on days 1 to 20, and whenever a season end or prizes wait.
bool tournamentListed();
// What a tap on the row opens: a popup id, or an alert text to show. The
// sign-in and connection alerts come first; a tap the running tutorial does
// not point at (hintAccepted false) then opens and says nothing.
std::pair<int, std::string> tournamentEntryChoice(bool hintAccepted = true);
