// The hub's guided tours, walked by the player and a stand-in popup.
#include "core/boosters.h"
#include "core/hint_ids.h"
#include "core/hub_keys.h"
#include "core/progress.h"
#include "game/hub/hub_fixture.h"
#include "hub/hub_tours.h"
#include "level/walkthrough.h"

namespace {

class HubTourTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        for (const PopupRow& row : popupRows()) registerStandIn(row.className);
    }
    UI_TopPanel* barAtReach(int truck, int local) {
        unlockUpTo(truck);
        setReachLevel(truck, local);
        return addHubBar();
    }
    // The overlay lets taps through 0.25 s after it shows a step.
    void tapOn(engine::Node* node) {
        ASSERT_TRUE(tap(node));
        runFor(0.8f);
    }
    void tapAnywhere() {
        tapAt({568, 320});
        runFor(0.4f);
    }
};

TEST(HubTours, CandidatesInTheirOrder) {
    // Reach 13 is the lollipop's unlock level, 22 the wellness tasks'.
    EXPECT_EQ(tourCandidates({13, 2, false}), (std::vector<int>{kBoosterLollipop}));
    EXPECT_EQ(tourCandidates({22, 2, false}), (std::vector<int>{1010}));
    EXPECT_EQ(tourCandidates({19, 2, false}), (std::vector<int>{kBoosterInstantCooking}));
    EXPECT_TRUE(tourCandidates({23, 2, false}).empty());
}

// Noodles level 5 unlocks the no-burn booster, whose tour starts in the shop.
// Without a shop in the game the tour waits for a later visit and the hub
// stays free; it runs once the shop is there.
TEST_F(HubTourTest, ATourIntoAPopupNotInTheGameWaitsForALaterVisit) {
    unregisterPopupClass("ShopScreen");
    UI_TopPanel* bar = barAtReach(2, 5);  // global 15
    EXPECT_FALSE(isHintAvailable);
    EXPECT_EQ(bar->getChildByTag(kHubTourTag), nullptr);
    EXPECT_EQ(store::getInt(keys::uiScreenHint(5004)), 0);
    EXPECT_TRUE(engine::logContains("Tour 5004 skipped"));
    bar->removeFromParent();
    step();

    registerStandIn("ShopScreen");
    addHubBar();
    EXPECT_TRUE(isHintAvailable);
    EXPECT_EQ(SelectedHintActivity, 5004);
}

TEST_F(HubTourTest, WellnessTourFromFlightToTheLastReport) {
    UI_TopPanel* bar = barAtReach(2, 12);  // global 22
    ASSERT_TRUE(isHintAvailable);
    EXPECT_EQ(SelectedHintActivity, 1010);
    EXPECT_EQ(store::getInt(keys::uiScreenHint(1010)), 1);
    ASSERT_NE(bar->getChildByTag(kHubTourTag), nullptr);

    runFor(0.2f);
    EXPECT_EQ(HintIdentity, -1) << "the picture is flying";
    tapAt({568, 320});
    EXPECT_EQ(bar->getHintStep(), 1) << "taps wait while the picture flies";
    runFor(3.6f);
    EXPECT_EQ(HintIdentity, hint::kHubTapAnywhere);

    tapAnywhere();
    EXPECT_EQ(HintIdentity, hint::kHubHappinessButton);
    tapAnywhere();  // only the wellness button answers now
    EXPECT_EQ(HintIdentity, hint::kHubHappinessButton);
    tapOn(bar->getButton("happiness"));
    EXPECT_NE(bar->getChildByTag(popupTag(PopupId::HappinessGoal)), nullptr);
    EXPECT_EQ(HintIdentity, hint::kHubTapAnywhere);

    tapAnywhere();
    EXPECT_EQ(HintIdentity, hint::kHubWellnessTask);
    bar->nextHintStep(nullptr);  // a report without the element is ignored
    EXPECT_EQ(HintIdentity, hint::kHubWellnessTask);
    bar->HintCallback(hint::kHubWellnessTask);  // the wellness popup reports its element
    EXPECT_FALSE(isHintAvailable);
    EXPECT_EQ(bar->getChildByTag(kHubTourTag), nullptr);
    EXPECT_EQ(bar->getHintLayer(), nullptr);

    bar->removeFromParent();
    UI_TopPanel* again = addHubBar();
    EXPECT_FALSE(isHintAvailable) << "each tour shows once";
    EXPECT_EQ(again->getChildByTag(kHubTourTag), nullptr);
}

TEST_F(HubTourTest, BoosterTourOpensTruckTwoAtTheUnlockLevelAfterTheShopCloses) {
    UI_TopPanel* bar = barAtReach(2, 9);  // global 19: instant cooking
    ASSERT_EQ(SelectedHintActivity, kBoosterInstantCooking);
    runFor(4.0f);
    EXPECT_EQ(HintIdentity, hint::kHubShopButton);
    tapOn(bar->getButton("shop"));
    ASSERT_NE(bar->getChildByTag(popupTag(PopupId::Shop)), nullptr);
    EXPECT_EQ(extras.back().args.arg, 2);
    EXPECT_EQ(HintIdentity, hint::kShopInstantCooking);
    bar->HintCallback(hint::kShopInstantCooking);
    EXPECT_EQ(HintIdentity, hint::kShopClose);
    WhichLevel = 3;
    bar->HintCallback(hint::kShopClose);
    EXPECT_EQ(WhichLevel, 19);
    EXPECT_EQ(WhichSubLevel, 1);
    EXPECT_EQ(RunningTruck, 2);
    EXPECT_EQ(HintIdentity, hint::kLevelSelectTapAnywhere);
}

TEST_F(HubTourTest, ATourWhosePopupIsGoneEndsInsteadOfLockingTheHub) {
    UI_TopPanel* bar = barAtReach(2, 3);  // global 13: lollipops
    ASSERT_EQ(SelectedHintActivity, kBoosterLollipop);
    runFor(4.0f);
    tapAnywhere();
    ASSERT_EQ(HintIdentity, hint::kHubCandyButton);
    tapOn(bar->getButton("candy"));
    ASSERT_EQ(HintIdentity, hint::kHubLollipopPopup);
    runFor(6.0f);
    EXPECT_TRUE(isHintAvailable) << "the lollipop popup is still open";
    bar->removeChildByTag(popupTag(PopupId::Lollipop));
    runFor(4.0f);
    EXPECT_TRUE(isHintAvailable);
    runFor(1.5f);
    EXPECT_FALSE(isHintAvailable);
    EXPECT_EQ(bar->getChildByTag(kHubTourTag), nullptr);
    EXPECT_TRUE(engine::logContains("whose popup is gone"));
}

}  // namespace
