// What opens by itself when a world map is built: the first match wins.
#include "core/hub_keys.h"
#include "core/timer_slots.h"
#include "game/hub/hub_fixture.h"
#include "worldmap/world_map.h"

namespace {

class HubAutoPopupTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        for (const PopupRow& row : popupRows()) registerStandIn(row.className);
        mapHooks().openTruck = [this](engine::Node*, int truck) { openedTrucks.push_back(truck); };
        unlockUpTo(2);
    }
    // The popup of the id range the hub bar shows after its decision, or 0.
    int decide() {
        auto* bar = addHubBar();
        runFor(0.7f);
        int shown = 0;
        // The tour's tag lies in the popup range too, so it is left out; a bar showing just a tour
        // counts as 0.
        for (engine::Node* child : bar->getChildren())
            if (isPopupTag(child->getTag()) && child->getTag() != kHubTourTag)
                shown = child->getTag();
        bar->removeFromParent();
        return shown;
    }
    std::vector<int> openedTrucks;
};

TEST_F(HubAutoPopupTest, FirstMatchOrder) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int popup;
    };
    // The cases share one store and run in order, each adding to what the earlier ones left. The
    // host still reports an update in the second case, yet the welcome popup wins because the
    // prompt has been spent.
    const Case cases[] = {
        {"update prompt", [this] { host->updateAvailable = true; }, popupTag(PopupId::UpdateApp)},
        {"prompt once per start, then welcome",
         [this] {
             host->updateAvailable = true;
             store::setBool(keys::kWelcomeScreenOpen, true);
         },
         popupTag(PopupId::WelcomeReward)},
        {"spin wheel", [] { store::setBool(keys::kSpinWheelSecondTime, true); },
         popupTag(PopupId::SpinWheel)},
        {"mini game",
         [] {
             EXPECT_TRUE(store::getBool(keys::kSpinWheelSecondTime))
                 << "the spin wheel's key stays";
             store::setBool(keys::kSpinWheelSecondTime, false);
             store::setBool(keys::kAutoOpenMiniGame, true);
         },
         popupTag(PopupId::MiniGameStart)},
        {"offer after level 10",
         [] {
             WhichLevel = 11;
             store::setInt(keys::kPlayedLevelForOffer, 5);
         },
         popupTag(PopupId::Offer)},
        {"no offer at level 10: mystery box",
         [] {
             WhichLevel = 10;
             store::setInt(keys::kPlayedLevelForOffer, 9);
             store::setInt(keys::kPlayedLevelForMystery, 15);
         },
         popupTag(PopupId::MysteryBox)},
        {"rating", [] { store::setInt(keys::kPlayedLevel, 8); }, popupTag(PopupId::RateUs)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        EXPECT_EQ(decide(), c.popup);
    }
    // The offer count of 9 stays untouched because level 10 never qualified, while opening the
    // mystery box took its count from 15 back to 0.
    EXPECT_EQ(store::getInt(keys::kPlayedLevelForOffer), 9);
    EXPECT_EQ(store::getInt(keys::kPlayedLevelForMystery), 0);
}

TEST_F(HubAutoPopupTest, ATourShowingOpensNothingNotEvenTheUpdatePrompt) {
    host->updateAvailable = true;
    setReachLevel(2, 3);  // global level 13 unlocks the lollipop tour
    EXPECT_EQ(decide(), 0);
    EXPECT_EQ(decide(), popupTag(PopupId::UpdateApp)) << "the next build, without a tour, opens it";
}

TEST_F(HubAutoPopupTest, YoungSpinVideoClearsTheKeyAndOpensNothing) {
    store::setBool(keys::kSpinWheelSecondTime, true);
    SaveTimeCommon(kSlotSpinWheelVideo);
    clock().advance(100);
    EXPECT_EQ(decide(), 0);
    EXPECT_FALSE(store::getBool(keys::kSpinWheelSecondTime));
    EXPECT_TRUE(openedTrucks.empty()) << "the decision ended there";
}

TEST_F(HubAutoPopupTest, CountersWaitForTheSecondTruck) {
    // A count of 15 opens the mystery box in FirstMatchOrder; with truck 2 locked again it must
    // not.
    setTruckStatus(2, 0);
    store::setInt(keys::kPlayedLevelForMystery, 15);
    EXPECT_EQ(decide(), 0);
}

TEST_F(HubAutoPopupTest, RatingGoesToThePlatformReviewOnceWhenAsked) {
    // With this flag false, the count of 8 that otherwise brings the rating popup sets the flag
    // and clears the count instead.
    isRateusReview = false;
    store::setInt(keys::kPlayedLevel, 8);
    EXPECT_EQ(decide(), 0);
    EXPECT_TRUE(isRateusReview);
    EXPECT_EQ(store::getInt(keys::kPlayedLevel), 0);
}

}  // namespace
