// The salmon kitchen's own rules on the fake clock: the fries boxes the
// fryer fills by its level, the shake mixer's rising fill bar, the cendol
// bowls that stay unseen until a run fills them, and the plate orders. What
// every kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "engine/director.h"
#include "game/trucks/kitchen_fixture.h"
#include "level/pa_top_panel.h"
#include "level/walkthrough.h"
#include "levelselect/truck_scene_registry.h"
#include "screen_check/screen_check.h"
#include "support/screen_usable.h"
#include "trucks/t14_salmonfish/t14_item_ids.h"
#include "trucks/t14_salmonfish/t14_salmon_fish.h"
#include "trucks/t14_salmonfish/t14_station_ids.h"

namespace {

class SalmonFishKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(14, 30, {501, 502, 509});
    }

    // Level 30 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT14_SalmonFish* build() {
        return kitchen = KitchenTest::build<QorT14_SalmonFish>(getLevelNumPref(14) + 30, 2, 3);
    }
    // Grills a salmon (level 1: 7 s) and moves it to the first free plate.
    void grillOntoPlate() {
        tap(station(t14station::kRawSalmonStorage));
        runFor(7.1f);
        tap(station(t14station::kGriller1));
        runFor(0.5f);
    }
    int boxesShown() {
        int n = 0;
        for (int k = 0; k < 3; ++k) n += kitchen->getFriesBox(k)->isVisible();
        return n;
    }

    QorT14_SalmonFish* kitchen = nullptr;
};

TEST_F(SalmonFishKitchenTest, AFryingFillsOnlyTheEmptyBoxesOfItsLevel) {
    setItemLevel(14, t14item::kFryer, 2);  // 4 s a frying, two boxes; the third never fills
    setItemLevel(14, t14item::kSalmonFishPlate, 2);
    build();
    EXPECT_EQ(kitchen->getFriesBox(2)->getOpacity(), 254);
    tap(station(t14station::kFryer));
    EXPECT_TRUE(station(t14station::kFryer)->getIsBusy());
    tap(station(t14station::kFryer));  // one frying at a time
    runFor(4.1f);
    EXPECT_FALSE(station(t14station::kFryer)->getIsBusy());
    EXPECT_EQ(kitchen->getFriesStock().stocked(), 2);
    EXPECT_EQ(boxesShown(), 2);

    MSSprite* plate = station(t14station::kSalmonPlate1);
    tap(station(t14station::kFriesStorage));  // fries need a salmon first
    EXPECT_EQ(kitchen->getFriesStock().stocked(), 2);
    tap(station(t14station::kBeansStorage));  // beans need salmon and fries
    EXPECT_EQ(plate->getActionStep(), 0);
    grillOntoPlate();
    EXPECT_EQ(plate->getReceipe(), 501);
    tap(station(t14station::kBeansStorage));
    EXPECT_EQ(plate->getReceipe(), 501) << "no beans before the fries";
    tap(station(t14station::kFriesStorage));
    EXPECT_EQ(plate->getReceipe(), 502);
    EXPECT_EQ(kitchen->getFriesStock().stocked(), 1);
    EXPECT_FALSE(kitchen->getFriesBox(0)->isVisible()) << "the first full box is taken";
    tap(station(t14station::kBeansStorage));
    EXPECT_EQ(plate->getReceipe(), 503);
    EXPECT_EQ(plate->getActionStep(), 3);

    // A frying while box 2 is still full fills box 1 only.
    tap(station(t14station::kFryer));
    runFor(4.1f);
    EXPECT_EQ(kitchen->getFriesStock().stocked(), 2);
    EXPECT_TRUE(kitchen->getFriesBox(0)->isVisible());
    EXPECT_FALSE(kitchen->getFriesBox(2)->isVisible());
}

TEST_F(SalmonFishKitchenTest, TheShakeRisesInTheMixerWhileItRunsAndFillsEveryFreeGlass) {
    setItemLevel(14, t14item::kMixture, 2);  // two glasses, 5 s a run
    build();
    engine::ProgressTimer* bar = kitchen->getJuiceProgress();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::BAR);
    EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0.7f, 0));
    EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(0, 1));
    runFor(2.5f);  // the run that started with the level is over
    MSSprite* g0 = station(t14station::kGlass1);
    MSSprite* g1 = station(t14station::kGlass2);
    EXPECT_EQ(g0->getReceipe(), 504);
    EXPECT_EQ(g1->getReceipe(), 504);
    EXPECT_EQ(station(t14station::kGlass3)->getOpacity(), 254);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);

    kitchen->resetItem(g1);
    EXPECT_TRUE(station(t14station::kJuiceMixer)->getIsBusy()) << "an emptied glass starts a run";
    runFor(2.5f);
    EXPECT_GT(bar->getPercentage(), 30);
    EXPECT_LT(bar->getPercentage(), 70);
    kitchen->resetItem(g0);  // joins the running batch
    runFor(2.6f);
    EXPECT_EQ(g0->getReceipe(), 504);
    EXPECT_EQ(g1->getReceipe(), 504);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    EXPECT_FALSE(station(t14station::kJuiceMixer)->getIsBusy());
}

// The reset of the first glass as the kitchen is built starts the mixer's
// first run: its shake rises and it sounds while the goal popup still shows.
TEST_F(SalmonFishKitchenTest, TheMixersFirstRunStartsWhileTheKitchenIsBuilt) {
    setItemLevel(14, t14item::kMixture, 2);  // 5 s a run
    enterLevel(getLevelNumPref(14) + 30, 2);
    sound().clearRequests();
    runScene(createTruckScene(truck));
    layer = dynamic_cast<TruckLayer*>(scene()->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    for (int i = 0; i < 600 && !station(t14station::kJuiceMixer); ++i) step();  // built in parts
    ASSERT_NE(station(t14station::kJuiceMixer), nullptr);
    EXPECT_TRUE(station(t14station::kJuiceMixer)->getIsBusy());
    runFor(0.5f);
    ASSERT_FALSE(layer->isLevelStarted());
    EXPECT_GT(static_cast<QorT14_SalmonFish*>(layer)->getJuiceProgress()->getPercentage(), 5);
    bool sounding = false;
    for (const std::string& r : sound().requests())
        sounding = sounding || r.find("mixer run_truck 1.mp3") != std::string::npos;
    EXPECT_TRUE(sounding);
}

// The fryer stands on the screen's bottom edge, its lower part below it:
// what shows of it is large enough to press and carries its name, so the
// screen check takes it as a tap target.
TEST_F(SalmonFishKitchenTest, TheFryerOnTheBottomEdgePassesTheScreenCheck) {
    setItemLevel(14, t14item::kFryer, 1);
    build();
    MSSprite* fryer = station(t14station::kFryer);
    EXPECT_EQ(fryer->getPosition(), engine::Vec2(461, 14));
    EXPECT_LT(fryer->getBoundingBox().getMinY(), 0) << "partly below the screen";
    screen_check::ScreenCheckOptions options;
    options.uncoveredIn = {"name=kitchen"};
    test_support::expectScreenUsable(options, {"QorT14_SFFryer"});
}

// A full dish shows each of its layers as a piece of its own: the shake
// with its straw, cream, foam and strawberry; a box of fries, its sticks in
// their cup; the salmon with its fries and beans beside it; the cendol's
// ice, jelly, beans, syrup and spoon in its bowl.
TEST_F(SalmonFishKitchenTest, AFullDishShowsEachOfItsLayersApart) {
    build();
    tap(station(t14station::kFryer));
    tap(station(t14station::kCendolMaker));
    tap(station(t14station::kRawSalmonStorage));
    runFor(7.1f);  // the mixer's first run, started as the kitchen was built, is over too
    ASSERT_EQ(station(t14station::kGlass1)->getReceipe(), 504);
    EXPECT_EQ(expectShownLayersSeenApart(station(t14station::kGlass1)), 5);
    ASSERT_TRUE(kitchen->getFriesBox(0)->isVisible());
    EXPECT_EQ(expectShownLayersSeenApart(kitchen->getFriesBox(0)), 5);
    ASSERT_EQ(station(t14station::kBowl1)->getReceipe(), 509);
    EXPECT_EQ(expectShownLayersSeenApart(station(t14station::kBowl1)), 6);

    tap(station(t14station::kGriller1));
    runFor(0.5f);
    tap(station(t14station::kFriesStorage));
    tap(station(t14station::kBeansStorage));
    runFor(0.5f);
    ASSERT_EQ(station(t14station::kSalmonPlate1)->getReceipe(), 503);
    EXPECT_EQ(expectShownLayersSeenApart(station(t14station::kSalmonPlate1)), 5);
}

TEST_F(SalmonFishKitchenTest, AnEmptyBowlIsUnseenUntilARunFillsIt) {
    setItemLevel(14, t14item::kIce, 2);  // two bowls, 5 s a run; the third is locked
    build();
    MSSprite* locked = station(t14station::kBowl3);
    EXPECT_EQ(locked->getOpacity(), 254);
    for (int k : {0, 1}) {
        MSSprite* bowl = station(t14station::kBowl1 + k);
        EXPECT_FALSE(bowl->isVisible()) << k;
        EXPECT_EQ(bowl->getOpacity(), 255) << k;
        EXPECT_EQ(bowl->getScaleX(), 1) << "hidden at its own scale " << k;
    }
    tap(station(t14station::kCendolMaker));
    runFor(5.2f);
    for (int k : {0, 1}) {
        MSSprite* bowl = station(t14station::kBowl1 + k);
        EXPECT_EQ(bowl->getReceipe(), 509) << k;
        EXPECT_TRUE(bowl->isVisible()) << k;
    }
    runFor(0.5f);  // the filled bowls' tap effect is over
    for (int k : {0, 1}) EXPECT_FLOAT_EQ(station(t14station::kBowl1 + k)->getScaleX(), 1) << k;
    EXPECT_EQ(locked->getActionStep(), 0);
    EXPECT_FALSE(locked->isVisible());
    kitchen->resetItem(station(t14station::kBowl1));
    EXPECT_FALSE(station(t14station::kBowl1)->isVisible()) << "a served bowl is hidden again";
    EXPECT_EQ(station(t14station::kBowl1)->getScaleX(), 1);
}

TEST_F(SalmonFishKitchenTest, RiceAndDipGoOnTheChickenInEitherOrder) {
    setItemLevel(14, t14item::kNasiKandarPlate, 2);
    build();
    tap(station(t14station::kChickenRiceStorage));  // rice needs the chicken first
    EXPECT_EQ(station(t14station::kNasiKandarPlate1)->getActionStep(), 0);
    for (int chicken = 0; chicken < 2; ++chicken) {
        tap(station(t14station::kRawChickenStorage));
        runFor(7.1f);
        tap(station(t14station::kPan1));
        runFor(0.5f);
    }
    MSSprite* first = station(t14station::kNasiKandarPlate1);
    MSSprite* second = station(t14station::kNasiKandarPlate2);
    ASSERT_EQ(first->getReceipe(), 505);
    ASSERT_EQ(second->getReceipe(), 505);
    tap(station(t14station::kChickenRiceStorage));
    EXPECT_EQ(first->getReceipe(), 508);
    tap(station(t14station::kChickenDipStorage));
    EXPECT_EQ(first->getReceipe(), 507);
    tap(station(
        t14station::kChickenDipStorage));  // the first plate has its dip: the second gets it
    EXPECT_EQ(second->getReceipe(), 506);
    tap(station(t14station::kChickenRiceStorage));
    EXPECT_EQ(second->getReceipe(), 507);
}

// The storages restart their pieces' hops, 25 high over 0.11 s, each at its
// own step, when a tap takes from them; the sides come after the chicken.
TEST_F(SalmonFishKitchenTest, StoragesHopAtTheirOwnSteps) {
    build();
    const struct {
        int storage;
        float stagger;
    } direct[] = {{t14station::kRawChickenStorage, 0.1f}, {t14station::kRawSalmonStorage, 0.02f}};
    for (const auto& c : direct) expectRestartHop(station(c.storage), c.stagger);
    runFor(7.1f);                     // the chicken and the salmon cook
    tap(station(t14station::kPan1));  // the first pan
    runFor(0.5f);
    expectRestartHop(station(t14station::kChickenRiceStorage), 0.1f);  // rice
    runFor(0.5f);
    expectRestartHop(station(t14station::kChickenDipStorage), 0.1f);  // dip
}

// The fries lesson's circle on the fries storage stands (40, 40) from it in
// the storage's own parent, so a squeezed kitchen squeezes the offset too.
TEST_F(SalmonFishKitchenTest, TheFriesLessonRingsTheStorageByAnOffsetInItsParent) {
    store::setInt("Level14Hint502", 0);
    kitchen = KitchenTest::build<QorT14_SalmonFish>(getLevelNumPref(14) + 3, 1);
    auto* overlay = dynamic_cast<Walkthrough*>(kitchen->getChildByTag(kTagWalkthrough));
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(SelectedHintActivity, 502);
    MSSprite* fries = station(t14station::kFriesStorage);
    fries->getParent()->setScaleY(0.75f);  // a tablet's kitchen height
    // Plays the lesson's taps until it asks for the fries storage.
    const int taps[] = {t14station::kRawSalmonStorage, t14station::kGriller1, t14station::kFryer};
    for (int identity : taps) {
        for (int k = 0; k < 60 && HintIdentity != identity; ++k) runFor(0.1f);
        ASSERT_EQ(HintIdentity, identity);
        tap(station(identity));
    }
    for (int k = 0; k < 60 && HintIdentity != t14station::kFriesStorage; ++k) runFor(0.1f);
    ASSERT_EQ(HintIdentity, t14station::kFriesStorage);
    const engine::Vec2 want =
        fries->getParent()->convertToWorldSpace(fries->getPosition() + engine::Vec2(40, 40));
    const engine::Vec2 at = overlay->convertToWorldSpace(overlay->getStencil(0)->getPosition());
    EXPECT_NEAR(at.x, want.x, 0.01f);
    EXPECT_NEAR(at.y, want.y, 0.01f);
}

// A run's glass, read frame by frame: the shake layers grow from 0 to full
// size, eased back-out, in 0.1 s while they hop 30 high onto the glass's
// centre over 0.2 s, each 0.02 s after the one before; the glass's other
// layers show at full size at once; the glass answers with the tap effect,
// counts one step more and names its dish.
TEST_F(SalmonFishKitchenTest, ARunsShakeHopsOntoTheGlassCentreOneAfterAnother) {
    setItemLevel(14, t14item::kMixture, 2);  // two glasses, 5 s a run
    build();
    runFor(2.5f);  // the run that started with the level is over
    MSSprite* glass = station(t14station::kGlass2);
    const std::vector<engine::Node*> nodes = refilledHolder(glass, 504);
    ASSERT_EQ(glass->getReceipe(), 504);
    EXPECT_EQ(glass->getActionStep(), 1);
    EXPECT_EQ(posesOver(nodes, 24, 2),
              "173.00,217.00 0.950,1.050 | 25.00,30.00 1.000,1.000 | 25.00,46.67 0.956,0.956 | "
              "25.00,30.00 1.000,1.000 | 25.00,37.47 0.519,0.519 | 25.00,30.00 0.000,0.000\n"
              "173.00,217.00 0.900,1.100 | 25.00,30.00 1.000,1.000 | 25.00,56.67 1.089,1.089 | "
              "25.00,30.00 1.000,1.000 | 25.00,51.47 1.074,1.074 | 25.00,43.87 0.850,0.850\n"
              "173.00,217.00 0.850,1.150 | 25.00,30.00 1.000,1.000 | 25.00,60.00 1.000,1.000 | "
              "25.00,30.00 1.000,1.000 | 25.00,58.80 1.046,1.046 | 25.00,55.20 1.099,1.099\n"
              "173.00,217.00 0.950,1.050 | 25.00,30.00 1.000,1.000 | 25.00,56.67 1.000,1.000 | "
              "25.00,30.00 1.000,1.000 | 25.00,59.47 1.000,1.000 | 25.00,59.87 1.007,1.007\n"
              "173.00,217.00 1.050,0.950 | 25.00,30.00 1.000,1.000 | 25.00,46.67 1.000,1.000 | "
              "25.00,30.00 1.000,1.000 | 25.00,53.47 1.000,1.000 | 25.00,57.87 1.000,1.000\n"
              "173.00,217.00 1.150,0.850 | 25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | "
              "25.00,30.00 1.000,1.000 | 25.00,40.80 1.000,1.000 | 25.00,49.20 1.000,1.000\n"
              "173.00,217.00 1.100,0.900 | 25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | "
              "25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | 25.00,33.87 1.000,1.000\n"
              "173.00,217.00 1.050,0.950 | 25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | "
              "25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000\n"
              "173.00,217.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | "
              "25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000\n"
              "173.00,217.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | "
              "25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000\n"
              "173.00,217.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | "
              "25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000\n"
              "173.00,217.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | "
              "25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000 | 25.00,30.00 1.000,1.000\n");
}

// While the cendol maker runs its lid throbs: to 1.05 and back, 0.25 s each.
TEST_F(SalmonFishKitchenTest, TheCendolLidThrobsWhileTheMakerRuns) {
    setItemLevel(14, t14item::kIce, 2);  // two bowls, 5 s a run
    build();
    MSSprite* maker = station(t14station::kCendolMaker);
    engine::Node* lid = maker->getChildByName("Lid");
    ASSERT_NE(lid, nullptr);
    tap(maker);
    ASSERT_TRUE(maker->getIsBusy());
    EXPECT_EQ(posesOver({lid}, 36, 3),
              "70.00,55.00 1.010,1.010\n"
              "70.00,55.00 1.020,1.020\n"
              "70.00,55.00 1.030,1.030\n"
              "70.00,55.00 1.040,1.040\n"
              "70.00,55.00 1.050,1.050\n"
              "70.00,55.00 1.040,1.040\n"
              "70.00,55.00 1.030,1.030\n"
              "70.00,55.00 1.020,1.020\n"
              "70.00,55.00 1.010,1.010\n"
              "70.00,55.00 1.000,1.000\n"
              "70.00,55.00 1.010,1.010\n"
              "70.00,55.00 1.020,1.020\n");
}

}  // namespace
