// The popup dispatcher and truck opening.
#include "core/key_progress.h"
#include "game/hub/hub_fixture.h"
#include "hub/hub_keys.h"
#include "levelselect/start_screen.h"

namespace {

class HubDispatcherTest : public hubtest::HubTest {
protected:
    void standInsForAll() {
        for (const PopupRow& row : popupRows()) registerStandIn(row.className);
    }
    static std::vector<int> popupTags(engine::Node* bar) {
        std::vector<int> tags;
        for (engine::Node* child : bar->getChildren())
            if (child->getTag() >= kFirstPopupId && child->getTag() <= kLastPopupId)
                tags.push_back(child->getTag());
        return tags;
    }
};

TEST(PopupTable, IdsClassesAndExtraCalls) {
    struct Expected {
        int id;
        const char* className;
        PopupExtra extra;
    };
    const Expected expected[] = {
        {1212, "LollipopPopup", PopupExtra::CandyZOrder},
        {1217, "ShopScreen", PopupExtra::ShopTab},
        {1222, "AleartMsgCommon", PopupExtra::AlertText},
        {1223, "DiamondRewardPopup", PopupExtra::FreeDiamonds},
        {1226, "NotEnoughKeys", PopupExtra::KeysNeeded},
        {1240, "DownloadAsk", PopupExtra::SelectedWorld},
        {1243, "UpdateAppPopup", PopupExtra::None},
        {1263, "DeleteCnfrm", PopupExtra::None},
    };
    for (const Expected& e : expected) {
        const PopupRow* row = findPopupRow(e.id);
        ASSERT_NE(row, nullptr) << e.id;
        EXPECT_STREQ(row->className, e.className);
        EXPECT_EQ(row->extra, e.extra) << e.id;
    }
    for (int none : {1211, 1218, 1224, 1230, 1233, 1237, 1238, 1242, 1244, 1249, 1264})
        EXPECT_EQ(findPopupRow(none), nullptr) << none;
    EXPECT_EQ(popupRows().size(), 38u);
}

TEST_F(HubDispatcherTest, EveryIdOpensAtZ999WithItsTagAndExtraCall) {
    standInsForAll();
    UI_TopPanel* bar = addHubBar();
    for (const PopupRow& row : popupRows()) {
        SCOPED_TRACE(row.id);
        extras.clear();
        bar->OpenPopup(row.id, 7, "hello", true);
        engine::Node* popup = bar->getChildByTag(row.id);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), kPopupZ);
        ASSERT_EQ(extras.size(), 1u);
        EXPECT_EQ(extras[0].args.arg, 7);
        EXPECT_EQ(extras[0].args.text, "hello");
        EXPECT_TRUE(extras[0].args.flag);
        if (row.extra == PopupExtra::KeysNeeded)
            EXPECT_EQ(extras[0].args.derived, getRequiredKeyToUnlockTruck(7) - 1);
        if (row.extra == PopupExtra::FreeDiamonds)
            EXPECT_TRUE(extras[0].args.derived == 2 || extras[0].args.derived == 3);
    }
    EXPECT_EQ(bar->getButton("candy")->getGlobalZOrder(), 1) << "1212 lifted the lollipop counter";
}

TEST_F(HubDispatcherTest, FreeDiamondsAreTwoOrThreeAboutHalfTheTime) {
    registerStandIn("DiamondRewardPopup");
    UI_TopPanel* bar = addHubBar();
    int threes = 0;
    for (int i = 0; i < 200; ++i) {
        extras.clear();
        bar->OpenPopup(1223, 0, "", false);
        threes += extras.at(0).args.derived == 3;
    }
    EXPECT_GT(threes, 70);
    EXPECT_LT(threes, 130);
}

TEST_F(HubDispatcherTest, AnIdNotBuiltYetLogsAndOpensNothing) {
    UI_TopPanel* bar = addHubBar();
    engine::clearLogRing();
    bar->OpenPopup(1221, 0, "", false);
    EXPECT_EQ(bar->getChildByTag(1221), nullptr);
    EXPECT_TRUE(engine::logContains("1221 (HeartShop) is not in the game yet"));
    bar->OpenPopup(1243, 0, "", false);
    EXPECT_NE(bar->getChildByTag(1243), nullptr) << "the update prompt is built";
}

TEST_F(HubDispatcherTest, OpeningClosesThePopupsOfTheRangeButNotTheOverlays) {
    standInsForAll();
    UI_TopPanel* bar = addHubBar();
    for (int kept : {1233, 1237, 1238}) bar->addChild(engine::Layer::create(), 999, kept);
    bar->OpenPopup(1263, 0, "", false);
    bar->OpenPopup(1213, 0, "", false);
    bar->OpenPopup(1214, 0, "", false);
    EXPECT_EQ(popupTags(bar), (std::vector<int>{1233, 1237, 1238, 1263, 1214}));
    bar->OpenPopup(1263, 0, "", false);
    bar->OpenPopup(1233, 0, "", false);  // no row: only the clean-up
    EXPECT_EQ(popupTags(bar), (std::vector<int>{1233, 1237, 1238, 1263, 1263}));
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
        int popup;  // 0: none
        bool levelSelect;
        int docRequests;
    };
    const Case cases[] = {
        {"built-in world", 1, false, false, false, false, 0, true, 0},
        {"pack missing", 3, true, false, false, false, 1240, false, 0},
        {"pack downloading", 3, true, true, false, false, 1241, false, 0},
        {"signed in, doc unread", 1, false, false, true, false, 0, true, 1},
        {"signed in, doc read", 1, false, false, true, true, 0, true, 0},
    };
    int requests = 0;
    hubServices().getTruckData = [&requests](int) { ++requests; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningWorld = c.world;
        RunningTruck = 9;
        TruckNumberDownloadable.assign(10, c.downloadable ? 1 : 0);
        isDownloadStart = c.downloading;
        isSignIn = c.signedIn;
        store::setBool(keys::truckDoc(1), c.docRead);
        requests = 0;
        extras.clear();
        UI_TopPanel* bar = addHubBar();
        bar->OpenTruck(1);
        if (c.popup) {
            ASSERT_NE(bar->getChildByTag(c.popup), nullptr);
            EXPECT_EQ(RunningTruck, 9) << "the truck is not opened";
            if (c.popup == 1240) EXPECT_EQ(extras.back().args.arg, c.world - 1);
        }
        bool levelSelect = false;
        for (engine::Node* child : bar->getChildren())
            if (dynamic_cast<StartScreen*>(child)) levelSelect = child->getLocalZOrder() == 1000;
        EXPECT_EQ(levelSelect, c.levelSelect);
        EXPECT_EQ(requests, c.docRequests);
        bar->removeFromParent();
    }
}

}  // namespace
