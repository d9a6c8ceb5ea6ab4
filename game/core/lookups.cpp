/*
 * Answers small questions from fixed values, a sign-in flag and the store; the leaderboard sheet
 * load is guarded by a stored flag.
 */
#include "core/lookups.h"

#include "core/globals.h"
#include "core/sprite_sheets.h"
#include "core/store.h"
#include "core/store_keys.h"

// Lengths outside 3 to 5 earn nothing: 2 and 6 both give 0.
int getComboPrice(int comboLength) {
    switch (comboLength) {
        case 3:
            return 10;
        case 4:
            return 15;
        case 5:
            return 15;
        default:
            return 0;
    }
}

bool isAnyLogin() { return isSignIn; }

int getUserBaseCountry() { return store::getInt(keys::kUserCountryTier); }

void checkUserBaseCountry() {}

void PrintDataForTesting() {}

void loadLeaderBoardTexturePack() {
    if (store::getBool(keys::kLeaderBoardResLoad)) return;
    addSpriteFramesFromSheet("Qor_UILeaderboard_1.plist");
    store::setBool(keys::kLeaderBoardResLoad, true);
}
