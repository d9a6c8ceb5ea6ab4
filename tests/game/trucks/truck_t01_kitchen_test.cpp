// The donut kitchen on the fake clock: a new player's way into level 1, the
// first tutorial played by taps, which lesson each level starts, the topping
// chain and the slots a fresh kitchen has. Cooking and burning by upgrade
// level are in the kitchen contract test, for every truck.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "game/hub/hub_fixture.h"
#include "game/trucks/kitchen_fixture.h"
#include "hub/main_screen.h"
#include "level/cust_popup.h"
#include "level/pa_top_panel.h"
#include "trucks/framework/stations.h"
#include "trucks/t01_donut/t1_cfg.h"
#include "trucks/t01_donut/t1_donut.h"
#include "trucks/t01_donut/t1_item_ids.h"
#include "trucks/t01_donut/t1_station_ids.h"

namespace {

// Dishes the seated customers wait for.
std::vector<int> waitingFor(PATopPanel* panel) {
    std::vector<int> out;
    for (int s = 0; s < PATopPanel::kSlots; ++s) {
        CustPopup* b = panel->getCustPopup(s);
        if (b && b->isOccupied && b->isOrderShown && !b->isDone)
            for (int r : b->getActivityList()) out.push_back(r);
    }
    return out;
}

class DonutKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(1);
    }

    // The kitchen of a level as the level select starts it (reach: that
    // level); `lessonsSeen` marks every tutorial as already shown.
    T1_Donut* build(int level, int tier, bool seen = true) {
        if (seen) lessonsSeen({501, 502, 503, 504, 505, 506, 1010, 1011});
        setReachLevel(1, level);
        CMNCfgOnLevelScreen(1, true);
        return kitchen = KitchenTest::build<T1_Donut>(level, tier, 0);
    }

    T1_Donut* kitchen = nullptr;
};

// Entering a level straight from a won one (no level screen between) reads
// the item a player has just reached at its new level.
TEST_F(DonutKitchenTest, EnteringALevelReadsAFreshlyReachedItemAtItsNewLevel) {
    for (int id : {501, 502, 503, 504, 505, 506, 1010, 1011})
        store::setInt("Level1Hint" + std::to_string(id), 1);
    setReachLevel(1, 3);
    WhichLevel = 3;
    WhichSubLevel = 1;
    CMNSetLevelTarget(3, 1);
    runScene(T1_Donut::createScene());
    EXPECT_EQ(getItemLevel(1, t1item::kChocolate), 1);
    EXPECT_EQ(T1_Cfg::getInstance()->getItemDetails(t1item::kChocolate).level, 1);
}

TEST_F(DonutKitchenTest, FirstTutorialIsPlayedByTapsUpToTheServe) {
    build(1, 1, false);
    engine::Node* overlay = kitchen->getChildByTag(kTagWalkthrough);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 99);
    EXPECT_TRUE(isHintAvailable);
    EXPECT_EQ(SelectedHintActivity, 501);
    EXPECT_EQ(store::getInt("Level1Hint501"), 1);
    EXPECT_EQ(waitingFor(kitchen->getTopPanel()), std::vector<int>{501});

    // Only the hinted station takes a tap.
    EXPECT_EQ(HintIdentity, t1station::kDough);
    tap(station(t1station::kFryer1));
    tap(station(t1station::kDough));
    EXPECT_TRUE(station(t1station::kFryer1)->getIsBusy());
    EXPECT_EQ(HintIdentity, -1) << "the lesson waits for the fryer";
    runFor(1.1f);  // a cook lasts a second while a hint shows
    EXPECT_EQ(HintIdentity, t1station::kFryer1);
    tap(station(t1station::kFryer1));
    EXPECT_EQ(station(t1station::kPlate1)->getReceipe(), 501);
    EXPECT_EQ(HintIdentity, t1station::kPlate1);
    tap(station(t1station::kPlate1));
    runFor(0.5f);
    EXPECT_FALSE(isHintAvailable);
    EXPECT_EQ(kitchen->getChildByTag(kTagWalkthrough), nullptr);
    EXPECT_EQ(kitchen->getTopPanel()->getCustomersDone(), 1);
}

TEST_F(DonutKitchenTest, FirstLevelOverlayHidesWhilePaused) {
    build(1, 1, false);
    engine::Node* overlay = kitchen->getChildByTag(kTagWalkthrough);
    ASSERT_NE(overlay, nullptr);
    kitchen->getTopPanel()->PauseAllActivity();
    EXPECT_FALSE(overlay->isVisible());
    kitchen->getTopPanel()->ResumeAllActivity();
    EXPECT_TRUE(overlay->isVisible());
}

TEST_F(DonutKitchenTest, EachLevelStartsItsOwnLessons) {
    struct Case {
        int level, tier;
        std::vector<int> seen;  // lessons already shown
        int lesson;             // -1: none
    };
    const Case cases[] = {
        {1, 1, {}, 501},         {1, 2, {}, -1},  {2, 1, {}, 502}, {2, 1, {502}, 1010},
        {2, 1, {502, 1010}, -1}, {3, 1, {}, 503}, {4, 1, {}, -1},  {5, 1, {}, 504},
        {6, 1, {}, 505},         {7, 1, {}, -1},  {8, 1, {}, 506}, {9, 1, {}, 1011},
        {9, 2, {}, -1},          {10, 1, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " tier " << c.tier);
        for (int id : {501, 502, 503, 504, 505, 506, 1010, 1011})
            store::setInt("Level1Hint" + std::to_string(id), 0);
        for (int id : c.seen) store::setInt("Level1Hint" + std::to_string(id), 1);
        build(c.level, c.tier, false);
        EXPECT_EQ(SelectedHintActivity, c.lesson);
        EXPECT_EQ(kitchen->getChildByTag(kTagWalkthrough) != nullptr, c.lesson >= 0);
        if (c.lesson >= 0) {
            EXPECT_EQ(store::getInt("Level1Hint" + std::to_string(c.lesson)), 1);
        }
    }
}

TEST_F(DonutKitchenTest, ComboLessonHoldsTheOverlayThenLetsTheLevelGoOn) {
    build(9, 1, false);
    EXPECT_EQ(SelectedHintActivity, 1011);
    EXPECT_TRUE(IsComboHintRunning);
    EXPECT_NE(kitchen->getChildByName("ComboText1"), nullptr);
    runFor(3.2f);
    EXPECT_FALSE(IsComboHintRunning);
    EXPECT_FALSE(isHintAvailable);
    EXPECT_EQ(kitchen->getChildByName("ComboText1"), nullptr);
    EXPECT_EQ(kitchen->getChildByTag(kTagWalkthrough), nullptr);
}

TEST_F(DonutKitchenTest, ToppingsBuildTheDonutChainAndIceGoesOnJuice) {
    build(10, 2);
    struct Step {
        int storage;         // the topping storage's identity
        int plate1, plate2;  // recipes on plates 1 and 2 afterwards
    };
    tap(station(t1station::kDough));
    tap(station(t1station::kDough));
    runFor(5.1f);
    tap(station(t1station::kFryer1));
    tap(station(t1station::kFryer2));
    const Step steps[] = {
        {t1station::kSprinkles, 501, 501},  // sprinkles need chocolate first
        {t1station::kChocolate, 503, 501}, {t1station::kSprinkles, 504, 501},
        {t1station::kChocolate, 504, 503}, {t1station::kCherry, 506, 503},
        {t1station::kCherry, 506, 503},  // nothing takes a second cherry
    };
    for (const Step& s : steps) {
        tap(station(s.storage));
        step(30);
        EXPECT_EQ(station(t1station::kPlate1)->getReceipe(), s.plate1);
        EXPECT_EQ(station(t1station::kPlate2)->getReceipe(), s.plate2);
    }

    MSSprite* glass = station(t1station::kGlass1);
    runFor(6.1f);
    EXPECT_EQ(glass->getReceipe(), 502);
    tap(station(t1station::kIce));
    EXPECT_EQ(glass->getReceipe(), 505);
    tap(station(t1station::kIce));
    EXPECT_EQ(glass->getActionStep(), 2) << "one portion of ice";
}

TEST_F(DonutKitchenTest, AFreshKitchenHasTwoFryerSlotsAndNoJuiceYet) {
    build(1, 2);
    EXPECT_TRUE(isUsable(station(t1station::kFryer2)));
    EXPECT_FALSE(isUsable(station(t1station::kFryer3)));
    EXPECT_FALSE(isUsable(station(t1station::kPlate3)));
    EXPECT_FALSE(isUsable(station(t1station::kChocolate)));
    EXPECT_EQ(station(t1station::kGlass1), nullptr);
    EXPECT_EQ(kitchen->getStations().find(t1station::kGlass1), nullptr);
}

// Pausing lowers the coin flyers and the order dishes only: food thrown
// just before the level stops waits in mid-air above the kitchen, as it
// flew, and lands in the kitchen's order once play goes on.
TEST_F(DonutKitchenTest, AFlightToTheDustbinKeepsItsHeightWhileTheLevelIsPaused) {
    build(2, 1);
    MSSprite* plate = station(t1station::kPlate1);
    kitchen->dustbinAction(plate);
    step(3);
    const float flying = plate->getGlobalZOrder();
    EXPECT_GT(flying, 0);
    PATopPanel* panel = kitchen->getTopPanel();
    panel->PauseAllActivity();
    step(30);
    EXPECT_EQ(plate->getGlobalZOrder(), flying) << "the flight waits where it flew";
    panel->ResumeAllActivity();
    EXPECT_EQ(plate->getGlobalZOrder(), flying);
    runFor(0.5f);
    EXPECT_EQ(plate->getGlobalZOrder(), 0) << "landed";
}

TEST_F(DonutKitchenTest, CustomersNeverLoseTheirPatience) {
    build(10, 1);
    runFor(90);
    PATopPanel* panel = kitchen->getTopPanel();
    EXPECT_EQ(panel->getCustomersDone(), 0);
    EXPECT_GE(waitingFor(panel).size(), 3u);
    EXPECT_EQ(kitchen->getChildByTag(kTagResultPopup), nullptr);
}

// A fresh install: Play on the title goes straight into level 1 of the
// donut truck, which welcomes the player and seats its first customer.
class DonutNewPlayerTest : public hubtest::HubTest {};

TEST_F(DonutNewPlayerTest, PlayGoesIntoLevelOneWithTheWelcomeAndCustomers) {
    runScene(MainScreen::createScene());
    auto* title = dynamic_cast<MainScreen*>(find("class=MainScreen"));
    ASSERT_NE(title, nullptr);
    runFor(1.3f);
    ASSERT_TRUE(tap(title->getPlayButton()));
    runFor(3.5f);
    auto* kitchen = dynamic_cast<T1_Donut*>(scene()->getChildren().at(0));
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(WhichLevel, 1);
    EXPECT_NE(find("text=Welcome Chef! Let's make Donuts."), nullptr);
    for (int i = 0; i < 20 * 60 && !kitchen->isLevelStarted(); ++i) {
        if (find("text=Welcome Chef! Let's make Donuts.")) tapAt(engine::Vec2(568, 320));
        step(10);
    }
    ASSERT_TRUE(kitchen->isLevelStarted());
    EXPECT_EQ(SelectedHintActivity, 501);
    EXPECT_EQ(waitingFor(kitchen->getTopPanel()), std::vector<int>{501});
}

}  // namespace
