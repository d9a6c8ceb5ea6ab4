#include "popups/popups_registry.h"

#include "core/hub_hooks.h"
#include "core/popup_dispatcher.h"
#include "levelselect/level_select_hooks.h"
#include "popups/daily_challange.h"
#include "popups/diamond_reward_popup.h"
#include "popups/gift_popup.h"
#include "popups/happiness_goal.h"
#include "popups/language_selection.h"
#include "popups/mystery_box.h"
#include "popups/rate_us.h"
#include "popups/setting.h"
#include "popups/small_popups.h"
#include "popups/spin_wheel.h"
#include "worldmap/map_hooks.h"

namespace {

constexpr int kGiftBoxZ = 1000;  // over everything the map holds

template <class T>
PopupClass built() {
    return {[]() -> engine::Node* { return T::create(); }, {}};
}

}  // namespace

void registerRewardPopups() {
    registerPopupClass("HappinessGoal", built<HappinessGoal>());
    registerPopupClass("DailyChallange", built<DailyChallange>());
    registerPopupClass("SpinWheel", built<SpinWheel>());
    registerPopupClass("LanguageSelection", built<LanguageSelection>());
    registerPopupClass("Setting", built<Setting>());
    registerPopupClass("DiamondRewardPopup",
                       {[]() -> engine::Node* { return DiamondRewardPopup::create(); },
                        [](engine::Node* popup, const PopupArgs& args) {
                            static_cast<DiamondRewardPopup*>(popup)->PopupEnter(true, args.derived);
                        }});
    registerPopupClass("RateUS", built<RateUS>());
    registerPopupClass("QorWelComeReward", built<QorWelComeReward>());
    registerPopupClass("MysteryBox", built<MysteryBox>());

    HubHooks& hub = hubHooks();
    hub.createNewDailyChallange = [] { CreateNewDailyChallange(); };
    // Every build of the hub bar asks this, so a day that began while the
    // game kept running is renewed on the next map.
    hub.isDailyChallangeComplete = [] {
        checkDailyRollover();
        return isDailyChallangeComplete();
    };
    hub.createSupportScreen = []() -> engine::Node* { return SupportScreen::create(); };
    hub.createExitGame = []() -> engine::Node* { return ExitGame::create(); };
    levelSelectHooks().createFindJob = []() -> engine::Node* { return FindJob::create(); };
    // The new truck's gift box ends its unlock celebration on the map; it is
    // credited as it opens.
    mapHooks().openGiftBox = [](engine::Node* map) {
        if (GiftPopup* box = addPopupTo<GiftPopup>(map, kGiftBoxZ))
            box->PopupEnter(GiftPopup::kNewTruckGift, false);
    };
}
