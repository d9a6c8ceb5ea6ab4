// The popup dispatcher and truck opening.
#include <optional>
#include <set>
#include <string>

#include "core/hub_keys.h"
#include "core/key_progress.h"
#include "engine/random.h"
#include "game/hub/hub_fixture.h"
#include "game/trucks/running_truck.h"
#include "levelselect/start_screen.h"
#include "worldmap/world_redirect.h"

namespace {

class HubDispatcherTest : public hubtest::HubTest {
protected:
    void standInsForAll() {
        for (const PopupRow& row : popupRows()) registerStandIn(row.className);
    }
    static std::vector<StartScreen*> levelSelects(engine::Node* bar) {
        std::vector<StartScreen*> found;
        for (engine::Node* child : bar->getChildren())
            if (auto* screen = dynamic_cast<StartScreen*>(child)) found.push_back(screen);
        return found;
    }
    static std::vector<int> popupTags(engine::Node* bar) {
        std::vector<int> tags;
        for (engine::Node* child : bar->getChildren())
            if (isPopupTag(child->getTag())) tags.push_back(child->getTag());
        return tags;
    }
};

// Every row is found by its own id and by no other; the tags of the range
// that are not popups, and the two ends just outside it, find none.
TEST(PopupTable, EachIdFindsItsOwnRow) {
    std::set<int> ids;
    for (const PopupRow& row : popupRows()) {
        EXPECT_EQ(findPopupRow(row.id), &row) << row.className;
        EXPECT_TRUE(ids.insert(static_cast<int>(row.id)).second) << row.className;
        EXPECT_NE(std::string(row.className), "") << static_cast<int>(row.id);
    }
    for (int none : {1211, 1218, 1224, 1230, 1233, 1237, 1238, 1242, 1244, 1249, 1264})
        EXPECT_EQ(findPopupRow(static_cast<PopupId>(none)), nullptr) << none;
}

TEST_F(HubDispatcherTest, EveryIdOpensAtZ999WithItsTagAndExtraCall) {
    standInsForAll();
    UI_TopPanel* bar = addHubBar();
    for (const PopupRow& row : popupRows()) {
        SCOPED_TRACE(row.className);
        extras.clear();
        bar->OpenPopup(row.id, 7, "hello", true);
        // In the call, with its extra call made: no frame runs in between.
        engine::Node* popup = bar->getChildByTag(popupTag(row.id));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), kPopupZ);
        ASSERT_EQ(extras.size(), 1u);
        EXPECT_EQ(extras[0].args.arg, 7);
        EXPECT_EQ(extras[0].args.text, "hello");
        EXPECT_TRUE(extras[0].args.flag);
        if (row.extra == PopupExtra::KeysNeeded) {
            EXPECT_EQ(extras[0].args.derived, getRequiredKeyToUnlockTruck(7) - 1);
        }
        if (row.extra == PopupExtra::FreeDiamonds) {
            EXPECT_TRUE(extras[0].args.derived == 2 || extras[0].args.derived == 3);
        }
    }
    EXPECT_EQ(bar->getButton("candy")->getGlobalZOrder(), 1)
        << "the lollipop popup lifted the counter";
}

TEST_F(HubDispatcherTest, FreeDiamondsAreTwoOrThreeAboutHalfTheTime) {
    registerStandIn("DiamondRewardPopup");
    UI_TopPanel* bar = addHubBar();
    int threes = 0;
    for (int i = 0; i < 200; ++i) {
        extras.clear();
        bar->OpenPopup(PopupId::DiamondReward, 0, "", false);
        threes += extras.at(0).args.derived == 3;
    }
    EXPECT_GT(threes, 70);
    EXPECT_LT(threes, 130);
}

TEST_F(HubDispatcherTest, AnIdNotBuiltYetLogsAndOpensNothing) {
    UI_TopPanel* bar = addHubBar();
    // Every popup of the table is built now: take one class out to stand for
    // an id whose popup is not in the game.
    unregisterPopupClass("FB_MailBox");
    engine::clearLogRing();
    bar->OpenPopup(PopupId::MailBox, 0, "", false);
    EXPECT_EQ(bar->getChildByTag(popupTag(PopupId::MailBox)), nullptr);
    EXPECT_TRUE(
        engine::logContains("1247 (FB_MailBox) is not in the game yet"));  // the log names the tag
    bar->OpenPopup(PopupId::UpdateApp, 0, "", false);
    EXPECT_NE(bar->getChildByTag(popupTag(PopupId::UpdateApp)), nullptr)
        << "the update prompt is built";
}

TEST_F(HubDispatcherTest, OpeningClosesThePopupsOfTheRangeButNotTheOverlays) {
    standInsForAll();
    UI_TopPanel* bar = addHubBar();
    for (int kept : {kHubTourTag, kLoadingOverlayTag, kHubSyncTag})
        bar->addChild(engine::Layer::create(), 999, kept);
    bar->OpenPopup(PopupId::DeleteConfirm, 0, "", false);
    bar->OpenPopup(PopupId::HappinessGoal, 0, "", false);
    bar->OpenPopup(PopupId::DailyChallenge, 0, "", false);
    EXPECT_EQ(popupTags(bar), (std::vector<int>{kHubTourTag, kLoadingOverlayTag, kHubSyncTag,
                                                popupTag(PopupId::DeleteConfirm),
                                                popupTag(PopupId::DailyChallenge)}));
    bar->OpenPopup(PopupId::DeleteConfirm, 0, "", false);
    bar->OpenPopup(static_cast<PopupId>(kHubTourTag), 0, "", false);  // no row: only the clean-up
    EXPECT_EQ(popupTags(bar), (std::vector<int>{kHubTourTag, kLoadingOverlayTag, kHubSyncTag,
                                                popupTag(PopupId::DeleteConfirm),
                                                popupTag(PopupId::DeleteConfirm)}));
}

TEST_F(HubDispatcherTest, OpenTruckGates) {
    standInsForAll();
    struct Case {
        const char* name;
        int world;
        bool downloadable;
        bool downloading;
        bool signedIn;
        bool docRead;
        std::optional<PopupId> popup;
        bool levelSelect;
        int docRequests;
    };
    const Case cases[] = {
        {"built-in world", 1, false, false, false, false, {}, true, 0},
        {"pack missing", 3, true, false, false, false, PopupId::DownloadAsk, false, 0},
        {"pack downloading", 3, true, true, false, false, PopupId::DownloadRunning, false, 0},
        {"signed in, doc unread", 1, false, false, true, false, {}, true, 1},
        {"signed in, doc read", 1, false, false, true, true, {}, true, 0},
    };
    int requests = 0;
    hubHooks().getTruckData = [&requests](int) { ++requests; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningWorld = c.world;
        trucktest::runTruck(9);
        TruckNumberDownloadable.assign(10, c.downloadable ? 1 : 0);
        isDownloadStart = c.downloading;
        isSignIn = c.signedIn;
        store::setBool(keys::truckDoc(1), c.docRead);
        requests = 0;
        extras.clear();
        UI_TopPanel* bar = addHubBar();
        bar->OpenTruck(1);
        if (c.popup) {
            ASSERT_NE(bar->getChildByTag(popupTag(*c.popup)), nullptr);
            EXPECT_EQ(RunningTruck, 9) << "the truck is not opened";
            if (c.popup == PopupId::DownloadAsk) {
                EXPECT_EQ(extras.back().args.arg, c.world - 1);
            }
        }
        // The level select is added in the call.
        const std::vector<StartScreen*> shown = levelSelects(bar);
        ASSERT_EQ(shown.size(), c.levelSelect ? 1u : 0u);
        if (c.levelSelect) {
            EXPECT_EQ(shown[0]->getLocalZOrder(), 1000);
        }
        EXPECT_FALSE(bar->isBusy());
        EXPECT_EQ(requests, c.docRequests);
        bar->removeFromParent();
    }
}

// The level select is added in OpenTruck's call, complete, over the popups
// open then (they stay); a second OpenTruck adds a second one.
TEST_F(HubDispatcherTest, ALevelSelectIsAddedCompleteInTheCallOverTheOpenPopups) {
    storeStandardLevelCounts();
    setReachLevel(1, 4);
    UI_TopPanel* bar = addHubBar();
    bar->OpenPopup(PopupId::HappinessGoal, 0, "", false);
    bar->OpenTruck(1);
    const std::vector<StartScreen*> shown = levelSelects(bar);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(bar->isBusy());
    EXPECT_EQ(popupTags(bar), std::vector<int>{popupTag(PopupId::HappinessGoal)});
    StartScreen* screen = shown[0];
    EXPECT_EQ(screen->getLocalZOrder(), kLevelSelectOnHubZ);
    EXPECT_EQ(screen->getTag(), kUntagged);
    // Complete: every level, the chosen one titled, and its entry running.
    for (int level = 1; level <= getTruckLevels(1); ++level)
        EXPECT_NE(screen->getLevelButton(level), nullptr) << level;
    EXPECT_EQ(screen->getChosenLevel(), 4);
    EXPECT_EQ(screen->getLevelTitle()->getString(), "LEVEL 4-1");
    EXPECT_GT(screen->getPopupLayer()->getNumberOfRunningActions(), 0u);
    runFor(0.7f);
    ASSERT_TRUE(tap(screen->getLevelButton(2)));
    EXPECT_EQ(screen->getChosenLevel(), 2);
    EXPECT_EQ(screen->getLevelTitle()->getString(), "LEVEL 2-1");
    EXPECT_EQ(screen->getLevelButton(2)->getScale(), 1.1f);
    bar->OpenTruck(2);
    EXPECT_EQ(RunningTruck, 2);
    EXPECT_EQ(levelSelects(bar).size(), 2u);
}

// The heavy popups (the shop, the heart shop, the world chooser, the boards)
// are added in the call like every other: the popup open before goes in that
// call, and a request right after one is never dropped.
TEST_F(HubDispatcherTest, EveryPopupReplacesTheOpenOneInItsCall) {
    const std::set<PopupId> heavy{PopupId::Shop,          PopupId::HeartShop,
                                  PopupId::WorldChooser,  PopupId::TournamentLeaderboard,
                                  PopupId::SignatureDish, PopupId::CandyEventPlay};
    UI_TopPanel* bar = addHubBar();
    runFor(0.5f);
    for (const PopupRow& row : popupRows()) {
        SCOPED_TRACE(row.className);
        bar->OpenPopup(PopupId::HappinessGoal, 0, "", false);
        bar->OpenPopup(row.id, 1, "", false);
        // Some popups make nothing without their game data; the heavy ones all open here.
        if (!bar->getChildByTag(popupTag(row.id))) {
            EXPECT_EQ(heavy.count(row.id), 0u);
            continue;
        }
        EXPECT_EQ(popupTags(bar), std::vector<int>{popupTag(row.id)});
        bar->OpenPopup(PopupId::Settings, 0, "", false);
        // The delete question alone stays: the clean-up never takes it.
        std::vector<int> after{popupTag(PopupId::Settings)};
        if (row.id == PopupId::DeleteConfirm) after.insert(after.begin(), popupTag(row.id));
        EXPECT_EQ(popupTags(bar), after) << "the request right after it opened";
        step();
        bar->removeOpenPopups();
    }
}

}  // namespace
