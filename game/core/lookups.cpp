#include "core/lookups.h"

#include "core/globals.h"
#include "core/sprite_sheets.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "online/data_save.h"
#include "online/record_fields.h"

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

// The multiplier of purchased goods the host writes; a missing or bad value
// counts as 1, so a purchase never credits nothing.
int getInAppQuantity() {
    int q = store::getInt(keys::kInAppQuantity);
    return q < 1 ? 1 : q;
}

int getUserBaseCountry() { return store::getInt(keys::kUserCountryTier); }

void checkUserBaseCountry() {}

void PrintDataForTesting() {}

void loadLeaderBoardTexturePack() {
    if (store::getBool(keys::kLeaderBoardResLoad)) return;
    addSpriteFramesFromSheet("Qor_UILeaderboard_1.plist");
    store::setBool(keys::kLeaderBoardResLoad, true);
}

void getAnyUserData(const std::string& id) {
    UserID = id;
    isSignIn = true;
    isSignIn_OutCalled = true;
    isDataSyncFirstTime = true;
    if (!getGlobalDataOnce) DataSave::getGlobalData();
    const char* values[] = {id.c_str(), "Temp Name", "Temp Name", id.c_str(), "", "United State"};
    for (int k = 0; k < 6; ++k) FBUserDetails.emplace(getStringForEnum(2, k), values[k]);
}
