#pragma once

#include <functional>
#include <string>

// What a won level hands to subsystems on higher floors: the events, the
// tournament, the event games, the cloud documents and the leaderboard
// record. The game's registration installs every body (core/hooks.h: an
// uninstalled hook does nothing), so a won level never waits on another
// subsystem.
// What one event credited for the level, for the complete screen's event
// row: the picture (empty: nothing was won) and the count shown with it.
struct EventWin {
    std::string picture;
    int count = 0;
};

struct ResultHooks {
    // Delivery box (event 3): 2 to 4 tickets into one bag below its target;
    // the bag's card and the tickets.
    std::function<EventWin()> deliveryBoxTickets;
    // Signature dish (event 1, slot 7): one unfinished ingredient's units;
    // the ingredient and its units.
    std::function<EventWin()> signatureDishIngredient;
    // Birthday event: the flowers served in the level.
    std::function<void(int flowers)> birthdayScore;
    // Candy event: the candies of one kind (1 to 5) served in the level.
    std::function<void(int kind, int count)> candyItems;
    // Tournament (event 2, slot 9): the level's score for the running league.
    std::function<void(int tournament, int score)> tournamentScore;
    // Roll the dice (event 7, slot 11): 1 to 3 tokens.
    std::function<void()> rollDiceTokens;
    // The truck document of the truck played, once read in this run.
    std::function<void(int truck)> saveTruckData;
    // The player's leaderboard record: the reached global level and truck.
    std::function<void(int reachLevel, int reachTruck)> updateLeaderboardUser;
};

ResultHooks& resultHooks();
void resetResultHooks();
